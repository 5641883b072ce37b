/*
 * Runs a private Xvfb for the desktop tests and finds programs on PATH. Start passes the write end
 * of a pipe to Xvfb and tells it, with -displayfd 3, to write its display number there once it
 * takes connections. It then reads that number back. StartIn empties the work folder, starts the
 * server with its log there, and points DISPLAY at it for this process and every program it starts
 * later.
 */
#include "tests/e2e/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace evap::e2e {
namespace {

// The timeout applies to each byte in turn, because poll restarts for every character read.
constexpr int kStartTimeoutMs = 15000;

// Reads the display number Xvfb writes to the pipe once it is ready.
Result<std::string> ReadDisplayNumber(int fd) {
  std::string number;
  // Bytes are read one at a time up to the newline, so nothing after it is consumed. For example,
  // "1\n" yields ":1".
  while (number.empty() || number.back() != '\n') {
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, kStartTimeoutMs);
    // A poll interrupted by a signal is retried rather than taken as a timeout.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return Error{"Xvfb did not say its display number in time"};
    char c = 0;
    // read returns 0 only once every write end is closed, which is why the parent closes its own
    // copy right after starting the child. This way an Xvfb that exits early ends the wait at
    // once.
    if (::read(fd, &c, 1) != 1) return Error{"Xvfb ended before it was ready"};
    number += c;
  }
  number.pop_back();
  return ":" + number;
}

}  // namespace

std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  // An unset PATH searches nothing. Empty entries are skipped rather than meaning the current
  // folder.
  std::stringstream folders(path != nullptr ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

Result<std::unique_ptr<XServer>> XServer::Start(const std::filesystem::path& log) {
  const auto xvfb = FindOnPath("Xvfb");
  if (!xvfb) return Error{"Xvfb is not on PATH"};
  int fds[2];
  // O_CLOEXEC keeps both ends of the pipe out of any other program this process starts.
  if (::pipe2(fds, O_CLOEXEC) != 0) return Error{std::string("pipe: ") + std::strerror(errno)};
  // -noreset keeps the server running when its last client disconnects, and -nolisten tcp leaves
  // it reachable only locally.
  auto process = ChildProcess::Start({xvfb->string(), "-displayfd", "3", "-screen", "0",
                                      "1024x768x24", "-nolisten", "tcp", "-noreset"},
                                     log, fds[1]);
  ::close(fds[1]);
  if (!process) {
    ::close(fds[0]);
    return process.error();
  }
  Result<std::string> display = ReadDisplayNumber(fds[0]);
  ::close(fds[0]);
  if (!display) return display.error();
  return std::make_unique<XServer>(std::move(*process), std::move(*display));
}

Result<std::unique_ptr<XServer>> XServer::StartIn(const std::filesystem::path& work) {
  std::error_code error;
  std::filesystem::remove_all(work, error);
  // create_directories returning false without an error is not a failure. Only a real error stops
  // the start.
  if (!std::filesystem::create_directories(work, error) && error) {
    return Error{"cannot make " + work.string() + ": " + error.message()};
  }
  Result<std::unique_ptr<XServer>> server = Start(work / "xvfb.log");
  if (!server) return server.error();
  ::setenv("DISPLAY", (*server)->Display().c_str(), 1);
  ::unsetenv("WAYLAND_DISPLAY");
  return server;
}

}  // namespace evap::e2e
