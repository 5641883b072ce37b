#pragma once

// ByteReader and ByteWriter on memory, for tests, the fuzzer and the
// benchmark.

#include <algorithm>
#include <cstdint>
#include <string>

#include "cli/byte_stream.h"

namespace evap::cli {

// Hands out `bytes` at most `chunk` bytes per read, so that tests can cut the
// input anywhere.  `bytes` must outlive the reader.
class MemoryReader final : public ByteReader {
 public:
  explicit MemoryReader(std::string_view bytes, std::size_t chunk = SIZE_MAX)
      : bytes_(bytes), chunk_(chunk) {}

  Result<std::size_t> Read(std::span<char> buffer) override {
    const std::size_t n = std::min({buffer.size(), chunk_, bytes_.size() - pos_});
    std::copy_n(bytes_.data() + pos_, n, buffer.data());
    pos_ += n;
    return n;
  }

  // Starts again from the first byte.
  void Rewind() { pos_ = 0; }

 private:
  std::string_view bytes_;
  std::size_t chunk_;
  std::size_t pos_ = 0;
};

// Collects everything written.
class StringWriter final : public ByteWriter {
 public:
  Status Write(std::string_view bytes) override {
    text_.append(bytes);
    return {};
  }
  const std::string& text() const { return text_; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

// Counts and drops what is written.
class NullWriter final : public ByteWriter {
 public:
  Status Write(std::string_view bytes) override {
    bytes_ += bytes.size();
    return {};
  }
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

}  // namespace evap::cli
