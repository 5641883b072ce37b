#pragma once

// Where the calculator's bytes come from and go to: the standard streams and
// files in the program, memory in tests, the fuzzer and the benchmark.

#include <cstddef>
#include <span>
#include <string_view>

#include "base/result.h"

namespace evap::cli {

class ByteReader {
 public:
  virtual ~ByteReader() = default;

  // Fills the front of `buffer` (not empty) with the next bytes and says how
  // many; 0 only at the end of the input.  The error names the input.
  [[nodiscard]] virtual Result<std::size_t> Read(std::span<char> buffer) = 0;
};

class ByteWriter {
 public:
  virtual ~ByteWriter() = default;

  // Writes all of `bytes` or fails; the error names the output.
  [[nodiscard]] virtual Status Write(std::string_view bytes) = 0;

  // True once a write has failed because nobody reads the output any more
  // (the reading end of a pipe was closed, as `| head` does).  Such a failure
  // ends the run quietly.
  virtual bool ReaderGone() const { return false; }
};

}  // namespace evap::cli
