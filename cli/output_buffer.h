#pragma once

// OutputBuffer: gathers small pieces of output and hands them to a ByteWriter
// in big blocks.  After the first failed write the rest is dropped, so a batch
// can keep going cheaply and look at `failed()` when it suits it.

#include <string>
#include <string_view>

#include "cli/byte_stream.h"

namespace evap::cli {

class OutputBuffer {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

  explicit OutputBuffer(ByteWriter& writer, std::size_t block_size = kBlockSize);

  void Append(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= block_size_) WriteBlock();
  }
  void Append(char byte) {
    buffer_.push_back(byte);
    if (buffer_.size() >= block_size_) WriteBlock();
  }

  // Writes what is gathered; the status of the first failed write, if any.
  [[nodiscard]] Status Flush();

  bool failed() const { return !status_.ok(); }

 private:
  void WriteBlock();

  ByteWriter& writer_;
  std::size_t block_size_;
  std::string buffer_;
  Status status_;
};

}  // namespace evap::cli
