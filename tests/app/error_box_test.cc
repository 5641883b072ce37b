// The program's error box: the runtime's error in the platform's modal
// message box, which the user dismisses before the process ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/message_box_error_box.h"
#include "app/program.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"

namespace evap::app::testing {
namespace {

using resources::kMainWindowId;

TEST(ProgramErrorBoxTest, ShowsTheErrorUntilDismissedThenTheProgramEnds) {
  RuntimeHarness h;
  MessageBoxErrorBox box(h.windows);
  Runtime runtime(MakeProgramDescriptor(h.libraries),
                  {.windows = h.windows, .process = h.process, .error_box = box});
  runtime.InitializeRuntime();
  h.screen.TypeKey(platform::Key::kEnter);  // the box's button has the focus
  runtime.LoadWindow(0x52010002);           // no such window

  // Without the key the box would wait for the user for ever.
  EXPECT_TRUE(h.windows.TopLevelWindows().empty()) << "the box is gone";
  EXPECT_EQ(h.process.exit_status, -1);
}

// What a stream got, read back from the start.
std::string ContentOf(std::FILE* stream) {
  std::rewind(stream);
  std::string text;
  for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
    text += static_cast<char>(c);
  return text;
}

// A screen that cannot show the main window cannot show the box either:
// the load fails as for a window that cannot be built, the error goes to
// the stream as one line, and the program ends with -1 (seen as 255)
// instead of waiting for a box nobody sees.
TEST(ProgramErrorBoxTest, AMainWindowTheScreenRefusesEndsTheProgramAsAFailedLoad) {
  RuntimeHarness h;
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::tmpfile(), &std::fclose);
  ASSERT_NE(stream, nullptr);
  MessageBoxErrorBox box(h.windows, {.stream = stream.get(), .program = "evapcalc"});
  Runtime runtime(MakeProgramDescriptor(h.libraries),
                  {.windows = h.windows, .process = h.process, .error_box = box});
  runtime.InitializeRuntime();
  h.screen.RefusePresents("desktop window: no more windows");
  runtime.LoadWindow(kMainWindowId);

  EXPECT_EQ(h.process.exit_status, -1);
  EXPECT_EQ(ContentOf(stream.get()),
            "evapcalc: 错误: 运行时出错! 错误信息：载入启动窗口失败 "
            "(no error box: desktop window: no more windows)\n");
  EXPECT_EQ(runtime.ControlOf(kMainWindowId, 0), platform::WindowId{})
      << "nothing of the window stays";
  // Only the runtime's hidden message window is left.
  EXPECT_LE(h.windows.TopLevelWindows().size(), 1u);
}

}  // namespace
}  // namespace evap::app::testing
