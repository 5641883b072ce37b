// Golden images of the whole window on each of its three pages, compared
// exactly.  The state that could vary is pinned: the window is active, the
// pointer rests outside it (nothing hot), and the clock has run past the
// caret's blinking, after which the caret rests shown.
#include <gtest/gtest.h>

#include "platform/gfx/golden.h"
#include "resources/main_window_ids.h"
#include "tests/app/program_harness.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;

// The caret blinks every 530 ms for five seconds after the last key, then
// rests shown.  The clock goes on in steps of one blink, so that each blink
// falls due on its own.
void WaitOutTheBlinking(ProgramHarness& p) {
  for (int step = 0; step < 12; ++step)
    p.Pass(530);
}

void MatchWindow(ProgramHarness& p, const char* golden) {
  p.screen.MovePointer({4, 4});  // on the desktop, far from the window
  WaitOutTheBlinking(p);
  ASSERT_EQ(p.windows.ActiveWindow(), p.MainWindow()) << "the frame is drawn active";
  const Status match = platform::MatchGolden(
      p.WindowShot(), std::string(EVAP_GOLDEN_DIR "/") + golden, EVAP_GOLDEN_OUT);
  EXPECT_TRUE(match.ok()) << match.error().message;
}

TEST(ProgramGoldenTest, CalculationPageWithValuesAndAResult) {
  ProgramHarness p;
  p.Start();
  p.TypeInto({"2.7", "53.5", "98.7", "165.3"});
  p.ClickComponent(kCalculateButtonId);
  ASSERT_EQ(p.TextOf(kResultEditBoxId), "571.35");
  ASSERT_EQ(p.FocusedUnit(), kT90EditBoxId) << "the caret stays after 165.3";
  MatchWindow(p, "program_page_calculation.png");
}

TEST(ProgramGoldenTest, DescriptionPage) {
  ProgramHarness p;
  p.Start();
  p.ClickTab(1);
  MatchWindow(p, "program_page_description.png");
}

TEST(ProgramGoldenTest, StatementPage) {
  ProgramHarness p;
  p.Start();
  p.ClickTab(2);
  MatchWindow(p, "program_page_statement.png");
}

}  // namespace
}  // namespace evap::app::testing
