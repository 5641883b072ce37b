// Mouse routing: capture, double clicks, coalesced moves, pointers and
// disabled windows.
#include <gtest/gtest.h>

#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

// top is placed so that its client origin is screen (100,100); a sits at (110,110) and b at
// (200,110) on the screen. Activation, a run and a cleared log give each test a quiet start.
struct MouseDesk : Desk {
  MouseDesk() {
    top = Add("top", {}, Rect::Sized(100, 100, 200, 100), kWhite);
    a = Add("a", top, Rect::Sized(10, 10, 50, 30), kRed, &probe_a, "Clicks");
    b = Add("b", top, Rect::Sized(100, 10, 50, 30), kGreen, &probe_b);
    windows.Activate(top);
    Run();
    TakeLog();
  }
  WindowId top, a, b;
  Probe* probe_a = nullptr;
  Probe* probe_b = nullptr;
};

TEST(MouseTest, CaptureKeepsPressDragAndReleaseAtTheCapturingWindow) {
  MouseDesk desk;
  // With capture on press, a keeps every pointer event until the button is released.
  desk.probe_a->capture_on_press = true;
  // The loop runs after each step, so that no move is coalesced away.
  const auto step = [&](auto inject) {
    inject();
    desk.Run();
  };
  step([&] { desk.screen.PressButton({120, 120}); });    // a's client (10, 10)
  step([&] { desk.screen.MovePointer({230, 120}); });    // over b
  step([&] { desk.screen.MovePointer({20, 500}); });     // off the window, left of it
  step([&] { desk.screen.ReleaseButton({-30, 700}); });  // off the screen
  step([&] { desk.screen.MovePointer({230, 121}); });    // capture is gone: b again
  // All coordinates are relative to a's client origin at screen (110,110): 230,120 gives 120,10;
  // 20,500 gives -90,390; -30,700 gives -140,590. After the release a loses the capture, and the
  // last move goes to b at 230-200, 121-110.
  EXPECT_EQ(desk.TakeLog(),
            (Log{"a move 10,10", "a press left 10,10", "a move 120,10", "a move -90,390",
                 "a move -140,590", "a release left -140,590", "a capture lost", "b move 30,11"}));
  EXPECT_FALSE(desk.screen.PointerCaptured());
}

// Taking the capture for another window or hiding the holder must tell the holder, and destroying
// the holder reports the loss before its destroyed notice.
TEST(MouseTest, CaptureLostWhenAnotherTakesItOrTheWindowGoes) {
  MouseDesk desk;
  desk.windows.SetCapture(desk.a);
  EXPECT_TRUE(desk.screen.PointerCaptured()) << "the screen keeps reporting outside our windows";
  desk.windows.SetCapture(desk.b);
  desk.windows.Show(desk.b, Visibility::kHidden);
  EXPECT_EQ(desk.TakeLog(), (Log{"a capture lost", "b capture lost"}));
  EXPECT_FALSE(desk.windows.Capture());
  desk.windows.SetCapture(desk.a);
  desk.windows.Destroy(desk.a);
  EXPECT_EQ(desk.TakeLog(), (Log{"a capture lost", "a destroyed"}));
  EXPECT_FALSE(desk.windows.Capture());
}

// A window that holds the capture while the pointer is over it (a link, a
// hot tab) lets it go on the first move outside; the window now under the
// pointer hears of the pointer before the press that follows in the same
// batch of input.
TEST(MouseTest, ReleasingTheCaptureTellsTheWindowUnderThePointer) {
  MouseDesk desk;
  desk.probe_a->capture_while_over = true;
  // The move over a makes it take the capture, so the next move outside is still reported to a
  // first.
  desk.screen.MovePointer({120, 120});
  desk.Run();
  desk.screen.Click({230, 120});  // over b, straight from a
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"a move 10,10", "a move 120,10", "a capture lost", "b move 30,10",
                                 "b press left 30,10", "b release left 30,10"}));
}

// Each row clicks once, waits, presses again and checks only the second press: up to 500 ticks and
// 2 pixels away is a double click, 501 ticks or 3 pixels is a plain press.
TEST(MouseTest, SecondPressInTimeAndPlaceIsADoubleClick) {
  struct Row {
    bool class_allows;
    int wait_ms;
    Point second;
    const char* expected_second;
    const char* why;
  };
  const Row rows[] = {
      {true, 0, {120, 120}, "a double left 10,10", "same place at once"},
      {true, 500, {122, 118}, "a double left 12,8", "at the limits of time and distance"},
      {true, 501, {120, 120}, "a press left 10,10", "too late"},
      {true, 0, {123, 120}, "a press left 13,10", "too far to the right"},
      {true, 0, {120, 117}, "a press left 10,7", "too far up"},
      {false, 0, {220, 120}, "b press left 20,10", "b's class reports no double clicks"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    MouseDesk desk;
    // The last row uses b at screen (220,120) for both presses, which is b's client 20,10.
    const Point first = row.class_allows ? Point{120, 120} : Point{220, 120};
    desk.screen.Click(first);
    desk.Run();
    desk.screen.AdvanceClock(Ticks{row.wait_ms});
    desk.screen.PressButton(row.second);
    desk.Run();
    const Log log = desk.TakeLog();
    // Only the final entry is checked, since the first click's entries are the same in every row.
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(log.back(), row.expected_second);
  }
}

// After a double click the next press is plain again, and a right press after left clicks is a
// plain right press, not a double.
TEST(MouseTest, ThirdPressStartsOverAndRightButtonCountsApart) {
  MouseDesk desk;
  desk.screen.DoubleClick({120, 120});
  desk.screen.Click({120, 120});
  desk.screen.Click({120, 120}, MouseButton::kRight);
  desk.Run();
  EXPECT_EQ(desk.TakeLog(),
            (Log{"a move 10,10", "a press left 10,10", "a release left 10,10",
                 "a double left 10,10", "a release left 10,10", "a press left 10,10",
                 "a release left 10,10", "a press right 10,10", "a release right 10,10"}));
}

// Moves in a row become one move at the last position, but the press splits them: 113 gives 3,3
// and 115 gives 5,5 relative to a at (110,110).
TEST(MouseTest, ConsecutiveMovesAreCoalesced) {
  MouseDesk desk;
  desk.screen.MovePointer({111, 111});
  desk.screen.MovePointer({112, 112});
  desk.screen.MovePointer({113, 113});
  desk.screen.PressButton({113, 113});
  desk.screen.MovePointer({114, 114});
  desk.screen.MovePointer({115, 115});
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"a move 3,3", "a press left 3,3", "a move 5,5"}));
}

// The Beam window lies at screen 110..130, 150..170; inside it the class cursor applies, over b
// the window's own cursor, and over a the arrow is expected.
TEST(MouseTest, PointerFollowsWindowThenClass) {
  MouseDesk desk;
  auto hand = std::make_shared<const Cursor>(Cursor{CursorShape::kCustom, Surface({2, 2}), {1, 1}});
  ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Beam", {}, std::nullopt, IBeamCursor())).ok());
  ASSERT_TRUE(desk.windows.Create(Params("Beam", Rect::Sized(10, 50, 20, 20), desk.top)).ok());
  desk.windows.SetCursor(desk.b, hand);

  desk.screen.MovePointer({120, 155});
  desk.Run();
  EXPECT_EQ(desk.screen.CurrentCursor(), IBeamCursor());
  desk.screen.MovePointer({220, 120});
  desk.Run();
  EXPECT_EQ(desk.screen.CurrentCursor(), hand);
  desk.screen.MovePointer({120, 120});
  desk.Run();
  EXPECT_EQ(desk.screen.CurrentCursor(), ArrowCursor());
}

// A disabled a reports its disabling and lets the click fall through to top at 120-100, 120-100;
// once enabled again, a receives the click itself.
TEST(MouseTest, DisabledChildPassesClicksToItsParent) {
  MouseDesk desk;
  desk.windows.Enable(desk.a, Enablement::kDisabled);
  EXPECT_FALSE(desk.windows.IsEnabled(desk.a));
  desk.screen.Click({120, 120});
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"a disabled", "top move 20,20", "top press left 20,20",
                                 "top release left 20,20"}));
  desk.windows.Enable(desk.a, Enablement::kEnabled);
  desk.screen.Click({121, 120});
  desk.Run();
  EXPECT_EQ(desk.TakeLog(),
            (Log{"a enabled", "a move 11,10", "a press left 11,10", "a release left 11,10"}));
}

// The window lies at screen 100..120, 160..180; its press destroys it, so the release at 105,165
// goes to top at client 5,65.
TEST(MouseTest, HandlerMayDestroyItsOwnWindowWhileHandlingAClick) {
  MouseDesk desk;
  struct SelfDestroying : WindowHandler {
    void OnMouse(const MouseEvent& e) override {
      if (e.action != MouseAction::kPress) return;
      System().Destroy(Self());
      // Still running inside a handler whose window is gone: members stay valid.
      presses_seen = presses_seen + 1;
    }
    int presses_seen = 0;
  };
  auto handler = std::make_unique<SelfDestroying>();
  const WindowId id = *desk.windows.Create(Params("Plain", Rect::Sized(0, 60, 20, 20), desk.top),
                                           std::move(handler));
  desk.screen.Click({105, 165});
  desk.Run();
  EXPECT_FALSE(desk.windows.Exists(id));
  EXPECT_EQ(desk.TakeLog(), (Log{"top release left 5,65"}))
      << "the release goes to what lies beneath once the window is gone";
}

}  // namespace
}  // namespace evap::platform
