// The whole program's mouse: the tabs switch pages, the picture button
// calculates only inside its shape and once per click, and the link line
// hands its address to the desktop once per press.
#include <gtest/gtest.h>

#include "app/program.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "tests/app/program_harness.h"
#include "ui/form/hyper_linker_data.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;
using platform::Key;

// Page 1's components come first in FirstPageComponents' order, then the two page labels, so one
// comparison checks which page is on show and that nothing from another page is also shown.
std::vector<std::uint32_t> ShownUnits(const ProgramHarness& p) {
  std::vector<std::uint32_t> shown;
  for (const std::uint32_t id : FirstPageComponents()) {
    if (p.windows.IsShown(p.ControlOf(id))) shown.push_back(id);
  }
  for (const std::uint32_t id : {kDescriptionLabelId, kStatementLabelId}) {
    if (p.windows.IsShown(p.ControlOf(id))) shown.push_back(id);
  }
  return shown;
}

TEST(ProgramPagesTest, TheTabsSwitchPagesAndPageOneTakesTheFocusBack) {
  ProgramHarness p;
  p.Start();
  EXPECT_EQ(ShownUnits(p), FirstPageComponents());
  p.TypeInto({"2.5", "55"});

  // Page 2 hides every box of page 1, while the focus may stay on a hidden control; the typing and
  // Backspaces below must then change no box's text.
  p.ClickTab(1);
  EXPECT_EQ(ShownUnits(p), std::vector<std::uint32_t>{kDescriptionLabelId});
  EXPECT_TRUE(p.windows.IsShown(p.ControlOf(kTitleLabelId))) << "the title is on no page";
  // Keys reach no box of the hidden page; Tab finds no candidate.
  p.Type("7");
  p.Press(Key::kBackspace);
  p.Press(Key::kBackspace);
  // Whatever holds the focus now serves as the reference, since only its staying put under Tab and
  // Shift+Tab is required.
  const std::uint32_t focused = p.FocusedUnit();
  p.Press(Key::kTab);
  EXPECT_EQ(p.FocusedUnit(), focused) << "no candidate on page 2";
  p.Press(Key::kTab, platform::kWithShift);
  EXPECT_EQ(p.FocusedUnit(), focused);
  EXPECT_EQ(p.TextOf(kOxygenEditBoxId), "2.5");
  EXPECT_EQ(p.TextOf(kT10EditBoxId), "55");
  EXPECT_EQ(p.TextOf(kT50EditBoxId), "");

  // Pass keeps consecutive tab clicks far enough apart that the second is not taken as a double
  // click.
  p.Pass();
  p.ClickTab(2);
  EXPECT_EQ(ShownUnits(p), std::vector<std::uint32_t>{kStatementLabelId});

  p.Pass();
  p.ClickTab(0);
  EXPECT_EQ(ShownUnits(p), FirstPageComponents());
  EXPECT_EQ(p.FocusedUnit(), kOxygenEditBoxId) << "the caret goes to the first box";
  p.Type("1");
  EXPECT_EQ(p.TextOf(kOxygenEditBoxId), "2.51");
  EXPECT_TRUE(p.error_box.shown.empty());
}

TEST(ProgramPagesTest, APressOnACutAwayCornerOfTheButtonCalculatesNothing) {
  ProgramHarness p;
  p.Start();
  p.TypeInto({"2.5", "55", "100", "170"});
  const platform::Rect button = p.ScreenRectOf(kCalculateButtonId);
  for (const platform::Point corner :
       {platform::Point{0, 0}, platform::Point{button.Width() - 1, 0},
        platform::Point{0, button.Height() - 1},
        platform::Point{button.Width() - 1, button.Height() - 1}}) {
    SCOPED_TRACE(std::to_string(corner.x) + "," + std::to_string(corner.y));
    // Each corner is first checked through WindowFromPoint: the tab control, not the button, owns
    // it, so a click there must reach the page.
    EXPECT_EQ(p.windows.WindowFromPoint(button.Origin() + corner), p.ControlOf(kPageControlId))
        << "the page beneath owns the corner";
    // The click uses the same offset from the button's corner that WindowFromPoint was asked
    // about.
    p.ClickComponent(kCalculateButtonId, corner);
    // Passing time between the corner clicks keeps any two of them from forming a double click.
    p.Pass();
    EXPECT_EQ(p.TextOf(kResultEditBoxId), "");
  }
  p.ClickComponent(kCalculateButtonId);
  EXPECT_EQ(p.TextOf(kResultEditBoxId), "580") << "its middle still clicks";
}

// Counts each entry to the calculate handler and then runs the program's first handler, so the
// result is still computed while the count grows.
int calculations = 0;
void CountedCalculation(RuntimeServices& runtime) {
  ++calculations;
  HandlerTable()[0](runtime);
}

TEST(ProgramPagesTest, ADoubleClickOnTheButtonCalculatesTwice) {
  calculations = 0;
  ProgramOptions options;
  options.handlers = {&CountedCalculation};
  ProgramHarness p(std::move(options));
  p.Start();
  p.TypeInto({"2.7", "53.5", "98.7", "165.3"});
  const platform::Rect button = p.ScreenRectOf(kCalculateButtonId);
  // Both presses of the double click must reach the button and each must run the handler, so the
  // count is two while the result stays that of one calculation.
  p.screen.DoubleClick({button.left + button.Width() / 2, button.top + button.Height() / 2});
  p.Run();
  EXPECT_EQ(calculations, 2);
  EXPECT_EQ(p.TextOf(kResultEditBoxId), "571.35");
}

TEST(ProgramPagesTest, APressOnTheLinkHandsItsAddressToTheDesktopOnce) {
  // The address is read from the form's own link data, so the test follows whatever the form
  // holds; it is GBK and is converted to UTF-8 for the comparison.
  const ui::FormDescription form = ProgramForm();
  const ui::WindowTemplate& window = form.windows.at(0);
  const ui::HyperLinkerData link =
      ui::HyperLinkerData::Decode(window.UnitAt(*window.FindUnit(kShopLinkId)).kind_data).value();
  ASSERT_FALSE(link.web_address.empty());

  ProgramHarness p;
  p.Start();
  const platform::Rect box = p.ScreenRectOf(kShopLinkId);
  // The pointer rests over the link before any press, so the hand cursor is checked without a
  // click.
  p.screen.MovePointer({box.left + box.Width() / 2, box.top + box.Height() / 2});
  p.Run();
  EXPECT_EQ(p.screen.CurrentCursor(), p.hand_pointer) << "the hand over the link";
  p.ClickComponent(kShopLinkId);
  // Waits until the shell has recorded one call, so the checks below do not run ahead of it; the
  // Pass gives a further call time to be recorded, which the one-element comparison would catch.
  p.shell->WaitForCalls(1);
  p.Pass();
  EXPECT_EQ(p.shell->opened, std::vector<std::string>{platform::GbkToUtf8(link.web_address)});
  // The address is opened, never started as a program.
  EXPECT_TRUE(p.shell->started.empty());
  EXPECT_EQ(p.TextOf(kResultEditBoxId), "") << "the link calculates nothing";
  EXPECT_EQ(p.FocusedUnit(), kOxygenEditBoxId) << "the link takes no focus";
}

}  // namespace
}  // namespace evap::app::testing
