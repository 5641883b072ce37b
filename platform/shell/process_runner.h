#pragma once

// Running other programs directly (fork and exec), never through a shell.
// Each argument reaches the program exactly as given.  A program name without
// a slash is looked up on PATH.  A program starts with SIGCHLD at its default
// action and unblocked, and its exit status is known even when the caller
// ignores SIGCHLD (a setting that a parent can hand down through exec).

#include <chrono>
#include <string>
#include <vector>

#include "base/result.h"

namespace evap::platform {

// How a program stood when a wait of limited length for it was over.
struct LimitedWait {
  enum class Outcome { kEnded, kStillRunning };
  Outcome outcome = Outcome::kEnded;
  int exit_status = 0;  // when it ended
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  // Runs argv[0] with the arguments, waits for it to end and answers its
  // exit status.  With `output`, its standard output (up to 64 KiB) is
  // collected there.  Fails when it cannot be started or ends by a signal.
  [[nodiscard]] virtual Result<int> RunAndWait(const std::vector<std::string>& argv,
                                               std::string* output) = 0;
  // Runs argv[0] and waits at most `limit` for its end.  Answers its exit
  // status when it ended in time; otherwise kStillRunning, and the program
  // goes on alone: it is no child of this process, so nothing is left to wait
  // for and it leaves no zombie behind.  Fails when it cannot be started or
  // ends by a signal within the limit.
  //
  //     RunAndWaitAtMost({"false"}, 2s)        -> {kEnded, 1}
  //     RunAndWaitAtMost({"sleep", "9"}, 2s)  -> {kStillRunning} after 2 s
  [[nodiscard]] virtual Result<LimitedWait> RunAndWaitAtMost(const std::vector<std::string>& argv,
                                                             std::chrono::milliseconds limit) = 0;
  // Starts argv[0] and returns once it runs, without waiting for its end;
  // fails when it cannot be started.
  [[nodiscard]] virtual Status Start(const std::vector<std::string>& argv) = 0;
};

class PosixProcessRunner final : public ProcessRunner {
 public:
  Result<int> RunAndWait(const std::vector<std::string>& argv, std::string* output) override;
  Result<LimitedWait> RunAndWaitAtMost(const std::vector<std::string>& argv,
                                       std::chrono::milliseconds limit) override;
  Status Start(const std::vector<std::string>& argv) override;
};

}  // namespace evap::platform
