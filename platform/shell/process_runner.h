#pragma once

// Running other programs directly (fork and exec), never through a shell.
// Each argument reaches the program exactly as given.  A program name without
// a slash is looked up on PATH.  A program starts with SIGCHLD at its default
// action and unblocked, and its exit status is known even when the caller
// ignores SIGCHLD (a setting that a parent can hand down through exec).

#include <string>
#include <vector>

#include "base/result.h"

namespace evap::platform {

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  // Runs argv[0] with the arguments, waits for it to end and answers its
  // exit status.  With `output`, its standard output (up to 64 KiB) is
  // collected there.  Fails when it cannot be started or ends by a signal.
  [[nodiscard]] virtual Result<int> RunAndWait(const std::vector<std::string>& argv,
                                               std::string* output) = 0;
  // Starts argv[0] and returns once it runs, without waiting for its end;
  // fails when it cannot be started.
  [[nodiscard]] virtual Status Start(const std::vector<std::string>& argv) = 0;
};

class PosixProcessRunner final : public ProcessRunner {
 public:
  Result<int> RunAndWait(const std::vector<std::string>& argv, std::string* output) override;
  Status Start(const std::vector<std::string>& argv) override;
};

}  // namespace evap::platform
