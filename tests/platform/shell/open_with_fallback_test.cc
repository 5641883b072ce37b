// The link line's way of opening a target, against the recording shell, and
// the detached workers it runs on.
#include "platform/shell/open_with_fallback.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/shell/desktop_entry.h"
#include "platform/shell/detached_work.h"
#include "platform/shell/recording_fakes.h"

namespace evap::platform {
namespace {

using Args = std::vector<std::string>;

// The command is built through the real desktop-entry parser so that rows can be written as Exec
// lines. EVAP_CHECK stops at once if a line does not parse.
ProgramCommand EntryCommand(const std::string& exec) {
  auto command = CommandOfDesktopEntry("[Desktop Entry]\nExec=" + exec + "\n");
  EVAP_CHECK(command.ok());
  return *command;
}

TEST(OpenWithFallbackTest, TheOpenerFirstThenTheWebBrowser) {
  const std::string target = "http://shop.example/?q=\"a b\";$(reboot)";
  struct Row {
    bool opener_works;
    std::string exec;  // of the default text/html handler; empty: there is none
    bool start_works;
    bool opened;
    std::vector<Args> started;
    const char* why;
  };
  const Row rows[] = {
      {true, "browser %u", true, true, {}, "the opener took it: no fallback"},
      {false, "browser %u", true, true, {{"browser", target}}, "%u"},
      {false,
       "browser --new %U --private",
       true,
       true,
       {{"browser", "--new", target, "--private"}},
       "arguments after the field code"},
      {false, "browser --new", true, true, {{"browser", "--new", target}}, "no field code"},
      {false, "browser %u", false, false, {{"browser", target}}, "the browser cannot start"},
      {false, "", true, false, {}, "no default browser"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // RecordingShell keeps every target it was asked to open, every type it was queried for and
    // every argument list it started. Its results are preset per row.
    RecordingShell shell;
    if (!row.opener_works) shell.open_result = Error{"xdg-open ended with status 3"};
    if (!row.exec.empty()) shell.handler_result = EntryCommand(row.exec);
    if (!row.start_works) shell.start_result = Error{"cannot start browser"};
    // The opener is always tried once with the target. Only if it fails is the text/html handler
    // queried and started, with the target at its field-code place. With no handler, nothing
    // starts and the call fails.
    EXPECT_EQ(OpenWithFallback(shell, target).ok(), row.opened);
    EXPECT_EQ(shell.opened, Args{target});
    EXPECT_EQ(shell.queried, row.opener_works ? Args{} : Args{"text/html"});
    EXPECT_EQ(shell.started, row.started);
  }
}

TEST(OpenWithFallbackTest, RefusedTargetsRunNothing) {
  // An empty target, or one starting with '-', is refused before the shell is touched, so it never
  // reaches the opener or a browser as an option.
  for (const char* target : {"", "-", "--new-window=http://a.example/", "-oProxyCommand=x"}) {
    SCOPED_TRACE(target);
    RecordingShell shell;
    shell.open_result = Error{"fails"};
    shell.handler_result = EntryCommand("browser %u");
    EXPECT_FALSE(OpenWithFallback(shell, target).ok());
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(shell.queried.empty());
    EXPECT_TRUE(shell.started.empty());
  }
}

TEST(DetachedWorkTest, RunsOnAThreadOfItsOwn) {
  std::mutex mutex;
  std::condition_variable done;
  std::optional<std::thread::id> ran_on;
  // The work records its thread id under the mutex and wakes the waiter.
  ASSERT_TRUE(RunDetached([&] {
                std::lock_guard lock(mutex);
                ran_on = std::this_thread::get_id();
                done.notify_all();
              }).ok());
  std::unique_lock lock(mutex);
  // The predicate makes the wait correct even if the notify came before the wait began, or if the
  // wakeup is spurious.
  done.wait(lock, [&] { return ran_on.has_value(); });
  EXPECT_NE(*ran_on, std::this_thread::get_id());
}

}  // namespace
}  // namespace evap::platform
