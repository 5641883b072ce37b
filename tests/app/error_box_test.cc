// The program's error box: the runtime's error in the platform's modal
// message box, which the user dismisses before the process ends.
#include <gtest/gtest.h>

#include "app/message_box_error_box.h"
#include "app/program.h"
#include "tests/app/runtime_harness.h"

namespace evap::app::testing {
namespace {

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

}  // namespace
}  // namespace evap::app::testing
