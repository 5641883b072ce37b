#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include "cli/fd_stream.h"

// The Windows C runtime's descriptors.  Paths are the bytes of the command
// line, in the system's ANSI code page, which is what _open expects.

namespace evap::cli {

void PrepareStandardStreams() {
  // Without this, the runtime would turn "\n" into "\r\n" on output and a
  // Ctrl-Z into the end of the input: the bytes must equal the Linux ones.
  (void)_setmode(0, _O_BINARY);
  (void)_setmode(1, _O_BINARY);
  (void)_setmode(2, _O_BINARY);
}

FdReader::FdReader(int fd, Ownership ownership, std::string name)
    : fd_(fd), ownership_(ownership), name_(std::move(name)) {}

FdReader FdReader::StandardInput() {
  return FdReader(0, Ownership::kBorrowed, "standard input");
}

Result<FdReader> FdReader::Open(const std::string& path) {
  const int fd = ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) return Error{"cannot open " + path + ": " + std::strerror(errno)};
  return FdReader(fd, Ownership::kOwned, path);
}

FdReader::FdReader(FdReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      ownership_(other.ownership_),
      name_(std::move(other.name_)) {}

FdReader::~FdReader() {
  if (ownership_ == Ownership::kOwned && fd_ >= 0) ::_close(fd_);
}

Result<std::size_t> FdReader::Read(std::span<char> buffer) {
  // _read takes an unsigned int count.
  const auto count =
      static_cast<unsigned>(std::min<std::size_t>(buffer.size(), std::numeric_limits<int>::max()));
  const int n = ::_read(fd_, buffer.data(), count);
  if (n >= 0) return static_cast<std::size_t>(n);
  return Error{"cannot read " + name_ + ": " + std::strerror(errno)};
}

Status FdWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto count =
        static_cast<unsigned>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
    const int n = ::_write(fd_, bytes.data(), count);
    if (n < 0) {
      reader_gone_ = errno == EPIPE;
      return Error{"cannot write " + name_ + ": " + std::strerror(errno)};
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace evap::cli
