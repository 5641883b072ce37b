#include "platform/shell/process_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace evap::platform {
namespace {

constexpr std::size_t kOutputLimit = 64 * 1024;

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~Fd() { Close(); }
  int Get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Fd read;
  Fd write;
};

Status OpenPipe(Pipe& pipe) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return Error{std::string("pipe: ") + std::strerror(errno)};
  pipe.read = Fd(fds[0]);
  pipe.write = Fd(fds[1]);
  return {};
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// A name with a slash is taken as it is; any other is looked up on PATH (or
// on the system's default search path when PATH is not set).
Result<std::string> FindProgram(const std::string& name) {
  if (name.empty()) return Error{"no program to start"};
  if (name.find('/') != std::string::npos) {
    if (IsExecutableFile(name)) return name;
    return Error{"cannot start " + name + ": not an executable file"};
  }
  std::string search;
  if (const char* path = std::getenv("PATH")) {
    search = path;
  } else {
    search.resize(::confstr(_CS_PATH, nullptr, 0));
    ::confstr(_CS_PATH, search.data(), search.size());
    search.resize(std::strlen(search.c_str()));
  }
  std::size_t start = 0;
  while (start <= search.size()) {
    std::size_t end = search.find(':', start);
    if (end == std::string::npos) end = search.size();
    const std::string dir = end > start ? search.substr(start, end - start) : ".";
    const std::string candidate = dir + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    start = end + 1;
  }
  return Error{"cannot start " + name + ": not found on PATH"};
}

// Everything execv needs, made before fork: the child may only call
// async-signal-safe functions.
struct Argv {
  explicit Argv(const std::vector<std::string>& arguments) : storage(arguments) {
    for (std::string& s : storage)
      pointers.push_back(s.data());
    pointers.push_back(nullptr);
  }
  std::vector<std::string> storage;
  std::vector<char*> pointers;
};

sigset_t ChildSignal() {
  sigset_t child_signal;
  ::sigemptyset(&child_signal);
  ::sigaddset(&child_signal, SIGCHLD);
  return child_signal;
}

// Gives SIGCHLD its default action, then blocks (SIG_BLOCK) or unblocks
// (SIG_UNBLOCK) it.  An ignored SIGCHLD survives exec, and with it a process
// cannot learn how its children ended.
void SetChildSignal(int how) {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ::sigaction(SIGCHLD, &default_action, nullptr);
  const sigset_t child_signal = ChildSignal();
  ::sigprocmask(how, &child_signal, nullptr);
}

// In a child: tells the parent, through the pipe end `fd`, the errno of a
// start that failed (ReadStartError reads it).
void ReportStartError(int fd, int error) {
  [[maybe_unused]] const auto ignored = ::write(fd, &error, sizeof error);
}

[[noreturn]] void ExecChild(const std::string& path, Argv& argv, int status_fd, int output_fd) {
  SetChildSignal(SIG_UNBLOCK);
  if (output_fd >= 0) ::dup2(output_fd, STDOUT_FILENO);
  ::execv(path.c_str(), argv.pointers.data());
  ReportStartError(status_fd, errno);
  ::_exit(127);
}

// Reads one record that a child wrote with a single write; false when the
// pipe closed without it.
bool ReadRecord(int fd, void* record, std::size_t size) {
  ssize_t got;
  do {
    got = ::read(fd, record, size);
  } while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(size);
}

// The errno a child reported before exec, or 0 once exec closed the pipe.
int ReadStartError(int fd) {
  int error = 0;
  return ReadRecord(fd, &error, sizeof error) ? error : 0;
}

void ReadAll(int fd, std::string& out) {
  char buffer[4096];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    const std::size_t room = kOutputLimit - std::min(out.size(), kOutputLimit);
    out.append(buffer, std::min(static_cast<std::size_t>(got), room));
  }
}

// The wait status of `pid` once it has ended, or nothing when it cannot be
// learned: it is no child of ours, or the system already reaped it because
// SIGCHLD is ignored.
std::optional<int> WaitForEnd(pid_t pid) {
  int status = 0;
  while (true) {
    const pid_t got = ::waitpid(pid, &status, 0);
    if (got == pid) return status;
    if (got < 0 && errno != EINTR) return std::nullopt;
  }
}

// What a middle process tells of the program it runs.
struct Report {
  enum class Kind : int { kEnded, kStillRunning };
  Kind kind = Kind::kEnded;
  int wait_status = 0;  // when it ended
};

// The pipe ends a middle process writes to; -1 for none.
struct ChildFds {
  int start = -1;   // the errno of a failed start
  int report = -1;  // a Report
  int output = -1;  // the program's standard output
};

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// In the middle process, with SIGCHLD blocked so that the program's end stays
// pending for sigtimedwait: waits for `program` until `limit` is over (with
// none, until it ends).  Nothing when its end cannot be learned.
std::optional<Report> AwaitProgram(pid_t program, std::optional<std::chrono::nanoseconds> limit) {
  const sigset_t child_signal = ChildSignal();
  const std::int64_t deadline = limit ? MonotonicNanoseconds() + limit->count() : 0;
  while (true) {
    int status = 0;
    const pid_t got = ::waitpid(program, &status, limit ? WNOHANG : 0);
    if (got == program) return Report{Report::Kind::kEnded, status};
    if (got < 0 && errno != EINTR) return std::nullopt;
    if (!limit) continue;
    const std::int64_t left = deadline - MonotonicNanoseconds();
    if (left <= 0) return Report{Report::Kind::kStillRunning, 0};
    const timespec wait{static_cast<time_t>(left / 1'000'000'000),
                        static_cast<long>(left % 1'000'000'000)};
    ::sigtimedwait(&child_signal, nullptr, &wait);
  }
}

// The middle process: starts the program, waits for it (see AwaitProgram)
// and writes a Report to fds.report; when the program's end cannot be
// learned nothing is written.  It sets SIGCHLD itself, so the caller's
// settings do not matter.  When it ends before the program, the program is
// no longer a child of the caller, and the system reaps it.
[[noreturn]] void RunMiddle(const std::string& path, Argv& argv, const ChildFds& fds,
                            std::optional<std::chrono::nanoseconds> limit) {
  SetChildSignal(SIG_BLOCK);
  const pid_t program = ::fork();
  if (program == 0) ExecChild(path, argv, fds.start, fds.output);
  if (program < 0) {
    ReportStartError(fds.start, errno);
    ::_exit(1);
  }
  ::close(fds.start);
  if (fds.output >= 0) ::close(fds.output);
  if (const std::optional<Report> report = AwaitProgram(program, limit)) {
    [[maybe_unused]] const auto ignored = ::write(fds.report, &*report, sizeof *report);
  }
  ::_exit(0);
}

Error StartFailure(const std::string& name, int error) {
  return Error{"cannot start " + name + ": " + std::strerror(error)};
}

// Runs argv[0] from a middle process (RunMiddle) and waits for its end, or at
// most `limit` when there is one.
Result<LimitedWait> Run(const std::vector<std::string>& argv, std::string* output,
                        std::optional<std::chrono::nanoseconds> limit) {
  if (argv.empty()) return Error{"no program to start"};
  auto path = FindProgram(argv[0]);
  if (!path) return path.error();
  Argv args(argv);
  Pipe start, reports, out;
  if (auto opened = OpenPipe(start); !opened) return opened.error();
  if (auto opened = OpenPipe(reports); !opened) return opened.error();
  if (output != nullptr) {
    if (auto opened = OpenPipe(out); !opened) return opened.error();
  }
  const pid_t middle = ::fork();
  if (middle < 0) return StartFailure(argv[0], errno);
  if (middle == 0) {
    RunMiddle(*path, args, {start.write.Get(), reports.write.Get(), out.write.Get()}, limit);
  }
  start.write.Close();
  reports.write.Close();
  out.write.Close();
  const int start_error = ReadStartError(start.read.Get());
  if (output != nullptr) ReadAll(out.read.Get(), *output);
  Report report;
  const bool reported = ReadRecord(reports.read.Get(), &report, sizeof report);
  (void)WaitForEnd(middle);  // only reaped: it tells nothing of the program
  if (start_error != 0) return StartFailure(argv[0], start_error);
  if (!reported) return Error{"cannot learn how " + argv[0] + " ended"};
  if (report.kind == Report::Kind::kStillRunning) {
    return LimitedWait{LimitedWait::Outcome::kStillRunning, 0};
  }
  const int wait_status = report.wait_status;
  if (WIFEXITED(wait_status)) {
    return LimitedWait{LimitedWait::Outcome::kEnded, WEXITSTATUS(wait_status)};
  }
  return Error{argv[0] + " ended by signal " + std::to_string(WTERMSIG(wait_status))};
}

}  // namespace

Result<int> PosixProcessRunner::RunAndWait(const std::vector<std::string>& argv,
                                           std::string* output) {
  auto ended = Run(argv, output, std::nullopt);
  if (!ended) return ended.error();
  return ended->exit_status;
}

Result<LimitedWait> PosixProcessRunner::RunAndWaitAtMost(const std::vector<std::string>& argv,
                                                         std::chrono::milliseconds limit) {
  return Run(argv, nullptr, limit);
}

// The program is started from a short-lived middle process, so that it is
// not our child and leaves nothing to wait for when it ends; it also gets a
// session of its own.
Status PosixProcessRunner::Start(const std::vector<std::string>& argv) {
  if (argv.empty()) return Error{"no program to start"};
  auto path = FindProgram(argv[0]);
  if (!path) return path.error();
  Argv args(argv);
  Pipe status;
  if (auto opened = OpenPipe(status); !opened) return opened.error();
  const pid_t pid = ::fork();
  if (pid < 0) return StartFailure(argv[0], errno);
  if (pid == 0) {
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::setsid();
      ExecChild(*path, args, status.write.Get(), -1);
    }
    if (grandchild < 0) ReportStartError(status.write.Get(), errno);
    ::_exit(0);
  }
  status.write.Close();
  (void)WaitForEnd(pid);
  const int start_error = ReadStartError(status.read.Get());
  if (start_error != 0) return StartFailure(argv[0], start_error);
  return {};
}

}  // namespace evap::platform
