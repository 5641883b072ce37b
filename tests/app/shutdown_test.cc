// The message loop's end, the normal shutdown, ExitProgram from another
// thread, the fatal error's shutdown and the process exit statuses.
#include <gtest/gtest.h>

#include <thread>

#include "app/application.h"
#include "app/program.h"
#include "platform/shell/process.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;

// The end routine is a plain routine; what it did is written here.
struct EndRoutineRuns {
  // How many times the end routine has run since the last SetUp.
  int count = 0;
  // The thread on which the end routine last ran.
  std::thread::id thread;
};
// The end routine is a plain function with no context, so its record has to live in a global.
// SetUp clears it before each test.
EndRoutineRuns end_routine_runs;

// Counts each run and records the thread it ran on.
void CountingEndRoutine(RuntimeServices& runtime) {
  (void)runtime;
  ++end_routine_runs.count;
  end_routine_runs.thread = std::this_thread::get_id();
}

struct ShutdownTest : ::testing::Test {
  void SetUp() override { end_routine_runs = {}; }
};

// Drains the queue without waiting and answers true at the first quit request. Every other message
// fetched along the way is discarded.
bool QuitIsQueued(platform::WindowSystem& windows) {
  while (std::optional<platform::Message> message = windows.Fetch(platform::Wait::kNo)) {
    if (std::holds_alternative<platform::QuitRequest>(message->body)) return true;
  }
  return false;
}

TEST_F(ShutdownTest, ClosingTheWindowEndsTheLoopThenTheProgramWithStatusZero) {
  RuntimeHarness h;
  h.Start();
  h.runtime.RegisterEndRoutine(&CountingEndRoutine);
  h.TakeTrace();
  // TakeTrace just before this clears the load trace. Only the shutdown's lines are left for the
  // later check.
  h.windows.PostClose(h.world.Get(ui::kWindowItself).Control());

  // The loop returns once the window closes. The components and the window are gone, but the end
  // routine has not run: that belongs to ApplicationExit.
  h.runtime.RunMessageLoop();
  EXPECT_TRUE(h.world.live.empty()) << "the components went with their controls";
  EXPECT_FALSE(h.runtime.IsLoaded(kMainWindowId));
  EXPECT_EQ(end_routine_runs.count, 0);

  // ApplicationExit runs the end routine, ends core and then extended, destroys the message window
  // and returns 0 without exiting the process. A second call still returns 0 and does not run the
  // routine again.
  EXPECT_EQ(h.runtime.ApplicationExit(), 0);
  EXPECT_EQ(end_routine_runs.count, 1);
  EXPECT_EQ(h.TakeTrace(), (Trace{"end core", "end extended"}));
  EXPECT_FALSE(h.windows.Exists(h.runtime.MessageWindow()));
  EXPECT_FALSE(h.process.exit_status.has_value()) << "the status is returned, not exited with";
  EXPECT_TRUE(h.error_box.shown.empty());
  EXPECT_EQ(h.runtime.ApplicationExit(), 0);
  EXPECT_EQ(end_routine_runs.count, 1) << "the end routine runs once";
}

TEST_F(ShutdownTest, AClosedWindowCanBeLoadedAgainFromItsStoredDesign) {
  RuntimeHarness h;
  h.Start();
  h.runtime.WriteProperty(kMainWindowId, kT10EditBoxId, kLeftProperty, kWholeValue, 7);
  // Destroying the window before the loop was entered must not queue a quit.
  h.windows.Destroy(h.world.Get(ui::kWindowItself).Control());
  EXPECT_FALSE(QuitIsQueued(h.windows)) << "no quit before the loop was entered";

  h.runtime.LoadWindow(kMainWindowId);
  EXPECT_TRUE(h.runtime.IsLoaded(kMainWindowId));
  // The reload builds from the stored design, so the left is 221 and not the 7 written before the
  // close. Two loads of 17 components each make 34 creations.
  EXPECT_EQ(h.runtime.ReadProperty(kMainWindowId, kT10EditBoxId, kLeftProperty, kWholeValue), 221u);
  EXPECT_EQ(h.world.created.size(), 34u);
}

TEST_F(ShutdownTest, TheLoopReturnsAtOnceWithoutALiveWindow) {
  RuntimeHarness h;
  h.runtime.InitializeRuntime();
  // With no window loaded, and later with the window destroyed, the loop returns at once instead
  // of waiting.
  h.runtime.RunMessageLoop();
  h.Start();
  h.windows.Destroy(h.world.Get(ui::kWindowItself).Control());
  h.runtime.RunMessageLoop();
  EXPECT_EQ(h.runtime.ApplicationExit(), 0);
}

TEST_F(ShutdownTest, ExitProgramFromAnotherThreadExitsOnTheUserInterfaceThread) {
  RuntimeHarness h;
  h.Start();
  h.runtime.RegisterEndRoutine(&CountingEndRoutine);
  // The request made on another thread is handled inside the loop on this thread. The process
  // exits with status 3 after one end-routine run on the test thread, and suppression is left
  // raised.
  std::thread other([&] { h.runtime.ExitProgram(3); });
  h.runtime.RunMessageLoop();  // handles the exit request, then ends
  other.join();

  EXPECT_EQ(h.process.exit_status, 3);
  EXPECT_EQ(end_routine_runs.count, 1);
  EXPECT_EQ(end_routine_runs.thread, std::this_thread::get_id());
  EXPECT_TRUE(h.world.live.empty());
  EXPECT_GT(h.runtime.SuppressionCount(), 0);
}

TEST_F(ShutdownTest, ARuntimeErrorShowsTheBoxAndEndsWithoutTheEndRoutine) {
  RuntimeHarness h;
  h.Start();
  h.runtime.RegisterEndRoutine(&CountingEndRoutine);
  h.TakeTrace();
  // The box carries the caption and a text with both the code and the message. The status is -1.
  // The end routine is skipped, but the libraries are still ended and the components destroyed.
  h.runtime.ReportRuntimeError(platform::Utf8ToGbk("磁盘已满").value(), -42);

  ASSERT_EQ(h.error_box.shown.size(), 1u);
  EXPECT_EQ(h.error_box.shown[0].caption, platform::Utf8ToGbk("错误").value());
  EXPECT_EQ(h.ErrorBoxText(), "运行时出错!\r\n\r\n错误代码：-42\r\n\r\n错误信息：磁盘已满\r\n");
  EXPECT_EQ(h.process.exit_status, -1);
  EXPECT_EQ(end_routine_runs.count, 0);
  EXPECT_EQ(h.TakeTrace(), (Trace{"end core", "end extended"})) << "the rest of the shutdown runs";
  EXPECT_TRUE(h.world.live.empty());
}

TEST_F(ShutdownTest, TheApplicationRunsTheProgramUntilItsWindowIsClosed) {
  RuntimeHarness h;
  // close_after_load makes the fake world close the window right after it loads, so RunApplication
  // returns. A second runtime is built from the program's real descriptor and reuses the harness's
  // window system, process and error box.
  h.world.close_after_load = true;
  Runtime runtime(MakeProgramDescriptor(h.libraries),
                  {.windows = h.windows, .process = h.process, .error_box = h.error_box});
  EXPECT_EQ(RunApplication(runtime), 0);
  EXPECT_EQ(h.world.created.size(), 17u);
  EXPECT_TRUE(h.world.live.empty());
  // The current directory became the directory of the program path set in the harness.
  EXPECT_EQ(h.process.current, "/opt/evap/bin");
  EXPECT_TRUE(h.error_box.shown.empty());
}

}  // namespace
}  // namespace evap::app::testing
