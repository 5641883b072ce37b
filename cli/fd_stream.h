#pragma once

// ByteReader and ByteWriter on operating-system file descriptors: the
// standard streams and opened files.

#include <string>

#include "cli/byte_stream.h"

namespace evap::cli {

// Readies the standard streams of this process for the calculator's bytes:
// a closed output pipe is answered by a failed write, which ends the run
// quietly, rather than by a signal that kills the process; and the bytes
// pass through unchanged (no line-end translation where the system has one).
void PrepareStandardStreams();

class FdReader final : public ByteReader {
 public:
  // The standard input, named "standard input" in messages.
  static FdReader StandardInput();

  // Opens the file at `path` for reading, or says why not:
  // "cannot open data.csv: No such file or directory".
  [[nodiscard]] static Result<FdReader> Open(const std::string& path);

  FdReader(FdReader&& other) noexcept;
  FdReader& operator=(FdReader&& other) = delete;
  FdReader(const FdReader&) = delete;
  FdReader& operator=(const FdReader&) = delete;
  ~FdReader() override;

  Result<std::size_t> Read(std::span<char> buffer) override;

 private:
  enum class Ownership { kBorrowed, kOwned };
  FdReader(int fd, Ownership ownership, std::string name);

  int fd_;
  Ownership ownership_;
  std::string name_;
};

// Writes to a descriptor the program does not own (standard output or error).
class FdWriter final : public ByteWriter {
 public:
  FdWriter(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

  Status Write(std::string_view bytes) override;
  bool ReaderGone() const override { return reader_gone_; }

 private:
  int fd_;
  std::string name_;
  bool reader_gone_ = false;
};

}  // namespace evap::cli
