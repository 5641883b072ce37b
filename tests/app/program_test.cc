// The whole program on the headless screen, driven only by injected input:
// the window at start, a calculation for every worked row, the read-only
// result box, and the two ways to end the program.
#include <gtest/gtest.h>

#include <functional>

#include "app/program.h"
#include "platform/wm/frame.h"
#include "resources/main_window_ids.h"
#include "tests/app/program_harness.h"
#include "tests/calc/worked_rows.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;
using platform::Colour;
using platform::Key;
using platform::Point;
using platform::Rect;

constexpr Colour kWhite = Colour::Rgb(255, 255, 255);

TEST(ProgramTest, StartsCentredWithTheCaretInTheOxygenBox) {
  ProgramHarness p;
  p.Start();
  ASSERT_TRUE(p.error_box.shown.empty()) << p.error_box.shown[0].text;
  const platform::WindowId top = p.MainWindow();
  ASSERT_TRUE(top);
  EXPECT_EQ(p.windows.ScreenRect(top), Rect::Sized(302, 197, 420, 374));
  EXPECT_EQ(p.windows.Text(top), "") << "no title text";
  EXPECT_EQ(p.windows.ActiveWindow(), top);
  EXPECT_EQ(p.FocusedUnit(), kOxygenEditBoxId);

  const platform::FrameLayout frame = p.Frame();
  ASSERT_FALSE(frame.close_button.IsEmpty());
  EXPECT_TRUE(frame.minimise_button.IsEmpty());
  EXPECT_TRUE(frame.maximise_button.IsEmpty());
  const Point origin{302, 197};
  // The client area is white where no component covers it: the strip
  // between the title label and the tab control.
  const Point strip = p.windows.ClientToScreen(top, {2, 40});
  EXPECT_EQ(p.screen.PixelAt(strip), kWhite);

  // The title bar shows the 16-pixel image of the application icon: its
  // opaque pixels exactly, the rest blended over the bar.
  const platform::ScreenWindowState* shown = p.screen.ShownState(p.screen.Stacking().back());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->icon, p.application_icon) << "the desktop gets the embedded icon";
  const platform::Surface image = p.application_icon->ImageFor(16);
  int opaque = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const Colour want = image.At({x, y});
      if (want.Alpha() != 255) continue;
      ++opaque;
      EXPECT_TRUE(p.screen.PixelAt(origin + frame.icon.Origin() + Point{x, y}).SameRgb(want))
          << "icon pixel " << x << "," << y;
    }
  }
  EXPECT_GT(opaque, 64) << "the icon has a body";
}

// Binds the result box's change event to a counting handler.
int result_changes = 0;
void CountResultChange(RuntimeServices&) {
  ++result_changes;
}

ProgramOptions CountingResultChanges() {
  result_changes = 0;
  ProgramOptions options;
  options.form = FormWithBindings({{kResultEditBoxId, 0, 1}});
  options.handlers = {HandlerTable()[0], &CountResultChange};
  return options;
}

// Empties the focused box and types `text` into it.
void Retype(ProgramHarness& p, const std::string& text) {
  p.Press(Key::kA, platform::kWithCtrl);
  p.Press(Key::kDelete);
  if (!text.empty()) p.Type(text);
}

TEST(ProgramTest, EveryWorkedRowTypedAndCalculatedShowsItsResult) {
  ProgramHarness p(CountingResultChanges());
  p.Start();
  for (const evap::test::WorkedRow& row : evap::test::kWorkedRows) {
    SCOPED_TRACE(std::string(row.o2) + " | " + row.t10 + " | " + row.t50 + " | " + row.t90);
    ASSERT_EQ(p.FocusedUnit(), kOxygenEditBoxId);
    // Type the four values with Tab between the boxes, as a user does.
    const char* values[] = {row.o2, row.t10, row.t50, row.t90};
    for (const char* value : values) {
      Retype(p, value);
      p.Press(Key::kTab);
    }
    EXPECT_EQ(p.FocusedUnit(), kResultEditBoxId);
    EXPECT_EQ(p.TextOf(kOxygenEditBoxId), row.o2);
    EXPECT_EQ(p.TextOf(kT90EditBoxId), row.t90);
    const int changes_before = result_changes;

    p.ClickComponent(kCalculateButtonId);
    EXPECT_EQ(p.TextOf(kResultEditBoxId), row.result);
    EXPECT_EQ(result_changes - changes_before, 2) << "emptied, then the result";
    p.Pass();
    p.Press(Key::kTab);  // from the result box back to the first box
  }
  EXPECT_TRUE(p.error_box.shown.empty());
}

TEST(ProgramTest, TheResultBoxRefusesTypingButItsTextCanBeCopied) {
  ProgramHarness p;
  p.Start();
  p.TypeInto({"2.5", "55", "100", "170"});
  p.ClickComponent(kCalculateButtonId);
  p.Pass();
  p.Press(Key::kTab);
  ASSERT_EQ(p.FocusedUnit(), kResultEditBoxId) << "read-only, it still takes the focus";

  p.Type("99");
  p.Press(Key::kBackspace);
  p.Press(Key::kDelete);
  p.Press(Key::kV, platform::kWithCtrl);
  EXPECT_EQ(p.TextOf(kResultEditBoxId), "580") << "no key changes it";

  p.Press(Key::kA, platform::kWithCtrl);
  p.Press(Key::kC, platform::kWithCtrl);
  EXPECT_EQ(p.screen.ClipboardText(), "580");

  // A selection made with the mouse copies alike.
  p.screen.SetClipboardText("");
  const Rect box = p.ScreenRectOf(kResultEditBoxId);
  p.screen.DoubleClick({box.left + 8, box.top + box.Height() / 2});
  p.Run();
  p.Press(Key::kC, platform::kWithCtrl);
  EXPECT_EQ(p.screen.ClipboardText(), "580");
}

TEST(ProgramTest, TypingIntoAnInputBoxAfterAClickChangesNothingUntilTheNext) {
  ProgramHarness p;
  p.Start();
  p.TypeInto({"2.5", "55", "100", "170"});
  p.ClickComponent(kCalculateButtonId);
  p.Pass();
  p.Press(Key::kBackspace);  // 温度90编辑框 now holds 17
  EXPECT_EQ(p.TextOf(kResultEditBoxId), "580");
  p.ClickComponent(kCalculateButtonId);
  EXPECT_EQ(p.TextOf(kResultEditBoxId), "427");
}

// --- The end ------------------------------------------------------------------------

TEST(ProgramTest, EscEndsTheProgramWithStatusZero) {
  ProgramHarness p;
  p.Start();
  p.screen.TypeKey(Key::kEscape);
  EXPECT_EQ(p.RunToEnd(), 0);
  EXPECT_FALSE(p.runtime->IsLoaded(kMainWindowId));
  EXPECT_EQ(p.EndRoutineRuns(), 1);
  EXPECT_FALSE(p.process.exit_status.has_value()) << "the status is returned";
  EXPECT_TRUE(p.error_box.shown.empty());
  EXPECT_TRUE(p.screen.Stacking().empty()) << "nothing left on show";
}

TEST(ProgramTest, TheCloseButtonEndsTheProgramWithStatusZero) {
  ProgramHarness p;
  p.Start();
  p.ClickCloseButton();
  EXPECT_EQ(p.RunToEnd(), 0);
  EXPECT_FALSE(p.runtime->IsLoaded(kMainWindowId));
  EXPECT_EQ(p.EndRoutineRuns(), 1);
  EXPECT_TRUE(p.error_box.shown.empty());
}

// The runtime as ProgramEntry sees it, with the user's input put on the
// screen just before the message loop starts: input that comes earlier,
// while no window is on show yet, reaches nothing.
class InputBeforeTheLoop final : public RuntimeServices {
 public:
  InputBeforeTheLoop(Runtime& runtime, std::function<void()> input)
      : runtime_(runtime), input_(std::move(input)) {}

  void InitializeRuntime() override { runtime_.InitializeRuntime(); }
  void LoadWindow(std::uint32_t window_id) override { runtime_.LoadWindow(window_id); }
  void RunMessageLoop() override {
    input_();
    runtime_.RunMessageLoop();
  }
  std::uint64_t ReadProperty(std::uint32_t window_id, std::uint32_t component_id,
                             std::uint32_t index, std::int32_t part) override {
    return runtime_.ReadProperty(window_id, component_id, index, part);
  }
  void WriteProperty(std::uint32_t window_id, std::uint32_t component_id, std::uint32_t index,
                     std::int32_t part, std::uint64_t value) override {
    runtime_.WriteProperty(window_id, component_id, index, part, value);
  }
  TaggedValue CallLibraryCommand(LibraryCommand command,
                                 std::span<const TaggedValue> arguments) override {
    return runtime_.CallLibraryCommand(command, arguments);
  }
  void* AllocateValue(std::size_t bytes) override { return runtime_.AllocateValue(bytes); }
  void FreeValue(const void* block) override { runtime_.FreeValue(block); }
  void RegisterEndRoutine(ProgramRoutine routine) override { runtime_.RegisterEndRoutine(routine); }
  void ExitProgram(int code) override { runtime_.ExitProgram(code); }
  void DeliverEventResult(std::uint32_t result) override { runtime_.DeliverEventResult(result); }

 private:
  Runtime& runtime_;
  std::function<void()> input_;
};

// The real ProgramEntry and the application's exit: the values typed, the
// button clicked, the result selected and copied, Esc.
TEST(ProgramTest, TheProgramRunsFromItsEntryToItsExitOnTheUsersInput) {
  Point button;
  {
    ProgramHarness look;  // where the button will be: the same form, the same screen
    look.Start();
    const Rect rect = look.ScreenRectOf(kCalculateButtonId);
    button = {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
  }
  ProgramHarness p;
  InputBeforeTheLoop entry(*p.runtime, [&] {
    for (const char* value : {"2.7", "53.5", "98.7"}) {
      p.screen.TypeText(value);
      p.screen.TypeKey(Key::kTab);
    }
    p.screen.TypeText("165.3");
    p.screen.Click(button);
    p.screen.TypeKey(Key::kTab);
    p.screen.TypeKey(Key::kA, platform::kWithCtrl);
    p.screen.TypeKey(Key::kC, platform::kWithCtrl);
    p.screen.TypeKey(Key::kEscape);
  });
  EXPECT_EQ(ProgramEntry(entry), 0);
  EXPECT_EQ(p.runtime->ApplicationExit(), 0);
  EXPECT_EQ(p.screen.ClipboardText(), "571.35");
  EXPECT_TRUE(p.error_box.shown.empty());
  EXPECT_FALSE(p.process.exit_status.has_value());
}

}  // namespace
}  // namespace evap::app::testing
