/*
 * Starts a program with fork and execv, its standard output and error going to a truncated log
 * file and its standard input read from /dev/null. The child's exit is learned only by polling
 * waitpid with WNOHANG through PollUntil, and the first status seen is kept in status_, so later
 * calls answer it without waiting again. The destructor ends a program whose status was never
 * seen, first with SIGTERM and then with SIGKILL, waiting up to five seconds after each.
 */
#include "tests/e2e/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace evap::e2e {

void PauseBetweenPolls() {
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

Result<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                         const std::filesystem::path& log, int pass_fd) {
  if (argv.empty()) return Error{"nothing to start"};
  // O_CLOEXEC keeps this descriptor out of the started program; the copies dup2 makes on
  // descriptors 1 and 2 do not carry the flag and stay open.
  const int log_fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (log_fd < 0) return Error{"cannot write " + log.string() + ": " + std::strerror(errno)};
  // execv takes non-const char pointers, so args points into this copy, which must live until
  // execv runs.
  std::vector<std::string> storage = argv;
  std::vector<char*> args;
  for (std::string& s : storage)
    args.push_back(s.data());
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(log_fd);
    return Error{std::string("fork: ") + std::strerror(errno)};
  }
  if (pid == 0) {
    ::dup2(log_fd, STDOUT_FILENO);
    ::dup2(log_fd, STDERR_FILENO);
    const int null_fd = ::open("/dev/null", O_RDONLY);
    if (null_fd >= 0) ::dup2(null_fd, STDIN_FILENO);
    if (pass_fd >= 0) ::dup2(pass_fd, 3);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(log_fd);
  return ChildProcess(pid);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), status_(other.status_) {}

ChildProcess::~ChildProcess() {
  if (pid_ < 0 || status_) return;
  ::kill(pid_, SIGTERM);
  if (!WaitForExit(std::chrono::seconds(5))) {
    ::kill(pid_, SIGKILL);
    (void)WaitForExit(std::chrono::seconds(5));
  }
}

bool ChildProcess::Running() {
  return !WaitForExit(std::chrono::milliseconds(0)).has_value();
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  if (status_ || pid_ < 0) return status_;
  PollUntil(timeout, [&] {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done != pid_) return false;
    // A signal becomes its negated number, so SIGKILL gives -9.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return true;
  });
  return status_;
}

}  // namespace evap::e2e
