#pragma once

// A program the end-to-end tests start and end: Xvfb and the program under
// test.  Its output goes to a file; it is killed when the object goes.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"

namespace evap::e2e {

class ChildProcess {
 public:
  // Starts argv[0] (a path) with the arguments; its standard output and error
  // go to `log`.  `pass_fd`, when given, is handed on as descriptor 3.
  [[nodiscard]] static Result<ChildProcess> Start(const std::vector<std::string>& argv,
                                                  const std::filesystem::path& log,
                                                  int pass_fd = -1);
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills a program still running and waits for it.
  ~ChildProcess();

  // The exit status once the program ends within `timeout`; nothing if it
  // is still running then, or -signal when a signal ended it.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  bool Running();
  pid_t Pid() const { return pid_; }

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// A short pause between two looks at a condition.
void PauseBetweenPolls();

// Calls `done` until it answers true or `timeout` passes; answers its last
// answer.
template <typename Fn>
bool PollUntil(std::chrono::milliseconds timeout, Fn&& done) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    PauseBetweenPolls();
  }
}

}  // namespace evap::e2e
