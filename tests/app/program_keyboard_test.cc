// The whole program's keyboard: Tab and Shift+Tab through the boxes in the
// form's order, Esc only without modifiers, Enter and F1 doing nothing, and
// the focus coming back after another window was active.
#include <gtest/gtest.h>

#include "resources/main_window_ids.h"
#include "tests/app/program_harness.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;
using platform::Key;
using platform::Modifiers;

// Moves the focus into `unit`: a box by clicking it.  The tab control takes
// no focus from a click and holds it only while page 1 is hidden (the focus
// of a box being hidden falls to it); with page 1 on show only the window
// system can put it there.
void FocusOn(ProgramHarness& p, std::uint32_t unit) {
  if (unit == kPageControlId) {
    ASSERT_TRUE(p.windows.SetFocus(p.ControlOf(unit)));
  } else {
    p.ClickComponent(unit);
  }
  p.Pass();
}

TEST(ProgramKeyboardTest, TabAndShiftTabFollowTheFormsOrder) {
  struct Row {
    std::uint32_t from;
    Modifiers modifiers;
    std::uint32_t to;
    const char* why;
  };
  const Row rows[] = {
      {kOxygenEditBoxId, platform::kNoModifiers, kT10EditBoxId, "the first to the second"},
      {kT10EditBoxId, platform::kNoModifiers, kT50EditBoxId,
       "温度50编辑框 comes before 温度90编辑框, which lies earlier in the table"},
      {kT50EditBoxId, platform::kNoModifiers, kT90EditBoxId, "on to 温度90编辑框"},
      {kT90EditBoxId, platform::kNoModifiers, kResultEditBoxId, "the read-only box takes it"},
      {kResultEditBoxId, platform::kNoModifiers, kOxygenEditBoxId, "the last wraps"},
      {kOxygenEditBoxId, platform::kWithShift, kResultEditBoxId, "backward, the first wraps"},
      {kT50EditBoxId, platform::kWithShift, kT10EditBoxId, "backward"},
      {kPageControlId, platform::kNoModifiers, kOxygenEditBoxId, "from the tab control"},
      {kPageControlId, platform::kWithShift, kResultEditBoxId, "backward from the tab control"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    ProgramHarness p;
    p.Start();
    FocusOn(p, row.from);
    ASSERT_EQ(p.FocusedUnit(), row.from);
    p.Press(Key::kTab, row.modifiers);
    EXPECT_EQ(p.FocusedUnit(), row.to);
    EXPECT_EQ(p.TextOf(row.from == kPageControlId ? kOxygenEditBoxId : row.from), "")
        << "no box takes the Tab as a character";
  }
}

TEST(ProgramKeyboardTest, EscWithAModifierDoesNotClose) {
  const Modifiers modifiers[] = {platform::kWithCtrl, platform::kWithShift, platform::kWithAlt};
  ProgramHarness p;
  p.Start();
  p.Type("2.5");
  for (const Modifiers modifier : modifiers) {
    p.Press(Key::kEscape, modifier);
    EXPECT_TRUE(p.runtime->IsLoaded(kMainWindowId));
  }
  EXPECT_EQ(p.FocusedUnit(), kOxygenEditBoxId);
  EXPECT_EQ(p.TextOf(kOxygenEditBoxId), "2.5");
  // Plain Esc from a box closes.
  p.Press(Key::kEscape);
  EXPECT_FALSE(p.runtime->IsLoaded(kMainWindowId));
  EXPECT_EQ(p.RunToEnd(), 0);
  EXPECT_EQ(p.EndRoutineRuns(), 1);
}

TEST(ProgramKeyboardTest, EnterAndF1DoNothing) {
  ProgramHarness p;
  p.Start();
  p.TypeInto({"2.5", "55"});
  for (const Key key : {Key::kEnter, Key::kF1}) {
    p.Press(key);
    EXPECT_EQ(p.FocusedUnit(), kT10EditBoxId);
    EXPECT_EQ(p.TextOf(kOxygenEditBoxId), "2.5");
    EXPECT_EQ(p.TextOf(kT10EditBoxId), "55");
    EXPECT_EQ(p.TextOf(kResultEditBoxId), "") << "no calculation";
  }
  EXPECT_TRUE(p.shell->opened.empty()) << "no help file, no link";
  EXPECT_TRUE(p.runtime->IsLoaded(kMainWindowId));
}

TEST(ProgramKeyboardTest, TheFocusComesBackAfterAnotherProgramWasActive) {
  ProgramHarness p;
  p.Start();
  p.TypeInto({"1", "2", "3"});
  ASSERT_EQ(p.FocusedUnit(), kT50EditBoxId);

  // Another program's window comes to the front, then the user clicks the
  // calculator's title bar.
  p.screen.FocusDesktopWindow(platform::ScreenWindowId::kNone);
  p.Run();
  EXPECT_NE(p.windows.ActiveWindow(), p.MainWindow());
  EXPECT_EQ(p.FocusedUnit(), 0u);
  const platform::Rect title = p.Frame().title_bar;
  const platform::Rect window = p.ScreenRectOf(ui::kWindowItself);
  p.screen.Click({window.left + title.left + 60, window.top + (title.top + title.bottom) / 2});
  p.Run();
  EXPECT_EQ(p.windows.ActiveWindow(), p.MainWindow());
  EXPECT_EQ(p.FocusedUnit(), kT50EditBoxId);
  p.Type("4");
  EXPECT_EQ(p.TextOf(kT50EditBoxId), "34");
}

}  // namespace
}  // namespace evap::app::testing
