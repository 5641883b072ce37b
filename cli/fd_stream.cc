/*
 * Reads and writes raw bytes on file descriptors, retrying reads and writes interrupted by a
 * signal and carrying on after partial writes. A reader closes only descriptors it opened itself.
 * A writer records when its reader has gone, so callers can end quietly.
 */
#include "cli/fd_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace evap::cli {

void PrepareStandardStreams() {
  // With SIGPIPE ignored, a write to a closed pipe fails with EPIPE instead of killing the
  // process.
  std::signal(SIGPIPE, SIG_IGN);
}

FdReader::FdReader(int fd, Ownership ownership, std::string name)
    : fd_(fd), ownership_(ownership), name_(std::move(name)) {}

FdReader FdReader::StandardInput() {
  return FdReader(STDIN_FILENO, Ownership::kBorrowed, "standard input");
}

Result<FdReader> FdReader::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Error{"cannot open " + path + ": " + std::strerror(errno)};
  return FdReader(fd, Ownership::kOwned, path);
}

// The moved-from reader is left with -1, so its destructor closes nothing.
FdReader::FdReader(FdReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      ownership_(other.ownership_),
      name_(std::move(other.name_)) {}

FdReader::~FdReader() {
  if (ownership_ == Ownership::kOwned && fd_ >= 0) ::close(fd_);
}

Result<std::size_t> FdReader::Read(std::span<char> buffer) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    // A count of 0 means the end of the input.
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return Error{"cannot read " + name_ + ": " + std::strerror(errno)};
  }
}

Status FdWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    // Partial writes are continued from where they stopped.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // An EPIPE error marks the reader as gone.
      reader_gone_ = errno == EPIPE;
      return Error{"cannot write " + name_ + ": " + std::strerror(errno)};
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace evap::cli
