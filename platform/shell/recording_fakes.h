#pragma once

// Recording fakes of the shell and process services, for tests of the code
// that uses them: each call is written down, each answer is set beforehand.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell/process.h"
#include "platform/shell/shell.h"

namespace evap::platform {

// Writes each call down and answers with the result set for it.  It can also
// answer late, as a desktop's opener may: after HoldAnswers() each call,
// once written down, waits until the test lets it answer, so a test can
// check that a window stays responsive meanwhile without any clock:
//
//     shell->HoldAnswers();
//     ...press the link...
//     shell->WaitForCalls(1);           // the opening has reached the shell
//     ...the window still answers...
//     shell->ReleaseAnswers(1);         // now it answers with open_result
//
// The calls may come from any thread.  Set the results before the calls (or,
// for held calls, before releasing them); read the records once the calls
// are known to have happened (WaitForCalls, or their outcome arrived).
class RecordingShell final : public Shell {
 public:
  Status OpenTarget(std::string_view target) override {
    std::unique_lock lock(mutex_);
    opened.emplace_back(target);
    AwaitRelease(lock);
    return open_result;
  }
  Result<ProgramCommand> DefaultHandlerCommand(std::string_view mime_type) override {
    std::unique_lock lock(mutex_);
    queried.emplace_back(mime_type);
    AwaitRelease(lock);
    return handler_result;
  }
  Status StartProgram(const ProgramCommand& command, std::string_view target) override {
    std::unique_lock lock(mutex_);
    started.push_back(ArgumentsWithTarget(command, target));
    AwaitRelease(lock);
    return start_result;
  }

  // From now on every call waits for a release before it answers.
  void HoldAnswers() {
    std::lock_guard lock(mutex_);
    holding_ = true;
  }
  // Lets `count` more held calls answer, in the order they are woken.
  void ReleaseAnswers(std::size_t count) {
    {
      std::lock_guard lock(mutex_);
      released_ += count;
    }
    changed_.notify_all();
  }
  // Stops holding: every waiting call and every later one answers at once.
  void ReleaseAll() {
    {
      std::lock_guard lock(mutex_);
      holding_ = false;
    }
    changed_.notify_all();
  }
  // Waits until `count` calls in all have been written down.
  void WaitForCalls(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return calls_ >= count; });
  }

  std::vector<std::string> opened;
  std::vector<std::string> queried;
  // The arguments of each program started, the program first and the
  // target at its place.
  std::vector<std::vector<std::string>> started;
  Status open_result;
  Result<ProgramCommand> handler_result = Error{"no default handler"};
  Status start_result;

 private:
  void AwaitRelease(std::unique_lock<std::mutex>& lock) {
    ++calls_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !holding_ || released_ > 0; });
    if (holding_) --released_;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  std::size_t released_ = 0;
  std::size_t calls_ = 0;
};

class RecordingProcess final : public Process {
 public:
  Result<std::string> ProgramPath() const override { return program_path; }
  Status ChangeDirectory(const std::string& folder) override {
    directory_changes.push_back(folder);
    if (change_fails) return Error{"cannot change to " + folder};
    current = folder;
    return {};
  }
  std::string CurrentDirectory() const override { return current; }
  void Exit(int status) override { exit_status = status; }

  std::string program_path;
  std::string current = "/";
  bool change_fails = false;
  std::vector<std::string> directory_changes;
  std::optional<int> exit_status;
};

}  // namespace evap::platform
