// The frame's interaction on its own, against a host that records what it
// is asked to do: caption buttons, the title-bar drag, the move mode, the
// system menu's hold on the keys and the lit button.
#include "platform/wm/frame_interaction.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/wm/window_tree.h"
#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

// A FrameHost that keeps its windows in a real WindowTree and writes each action it is asked for
// as a short string in log, so a test can compare the whole sequence of requests with an expected
// list.
class RecordingHost final : public FrameHost {
 public:
  // Builds a record with just the rectangle and frame style and adds it to the tree. AddWindow
  // also uses this, so menus the frame opens become ordinary top-level windows here.
  WindowId AddTopLevel(Rect rect, FrameStyle frame = {}) {
    WindowRecord record;
    record.rect = rect;
    record.frame = frame;
    return tree.Add(std::move(record));
  }
  // Returns everything logged so far and leaves the log empty, so each check sees only what
  // happened since the previous take.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  const WindowRecord* FindWindow(WindowId id) const override { return tree.Find(id); }
  WindowId ActiveTopLevel() const override { return active; }
  void ActivateOnPress(WindowId top) override { active = top; }
  void RedrawFrame(WindowId top) override {
    // Only windows still in the tree log a redraw, so a redraw asked for a removed window leaves
    // no trace.
    if (tree.Exists(top)) log.push_back("redraw");
  }
  void PointerHoldChanged() override { log.push_back("hold"); }
  Point Pointer() const override { return pointer; }
  // The clock never advances, so anything in the frame that depends on time always sees zero
  // ticks.
  Ticks Now() const override { return Ticks{0}; }
  void MoveTo(WindowId top, Point origin) override {
    WindowRecord& w = tree.Get(top);
    // Only the origin changes and the size is kept. The log line carries the new origin, e.g.
    // "move 140,125".
    w.rect = Rect::At(origin, w.rect.GetSize());
    log.push_back("move " + std::to_string(origin.x) + "," + std::to_string(origin.y));
  }
  void AskToClose(WindowId) override { log.push_back("close"); }
  void ChangeState(WindowId top, WindowState state) override {
    tree.Get(top).state = state;
    // Any state other than maximised or minimised is logged as "restore".
    log.push_back(state == WindowState::kMaximised   ? "maximise"
                  : state == WindowState::kMinimised ? "minimise"
                                                     : "restore");
  }
  // The handler is dropped. The parameters are kept in last_params so a test can check the
  // rectangle and frame the frame asked for, and the log names the class, e.g. "open #SystemMenu".
  Result<WindowId> AddWindow(WindowParams params, std::unique_ptr<WindowHandler>) override {
    log.push_back("open " + params.class_name);
    last_params = params;
    return AddTopLevel(params.rect, params.frame);
  }
  // The result of the removal is ignored; the log line is written even for an id the tree does not
  // hold.
  void RemoveWindow(WindowId id) override {
    log.push_back("remove");
    (void)tree.Remove(id);
  }
  // No title painter is offered, so the frame draws no title text against this host.
  const TitleTextPainter* TitlePainter() const override { return nullptr; }

  WindowTree tree;
  // Set only by ActivateOnPress; tests read it to see which window a press activated.
  WindowId active;
  // What Pointer() returns; a test sets it before a move to say where the pointer is now.
  Point pointer;
  WindowParams last_params;
  std::vector<std::string> log;
};

// Builds a frame mouse event from an action and the hit area it falls on; the position defaults to
// {} and the button to the left one.
FrameMouse Mouse(MouseAction action, HitArea area, Point position = {},
                 MouseButton button = MouseButton::kLeft) {
  MouseEvent event;
  event.action = action;
  event.button = button;
  event.position = position;
  return {event, area};
}

// A key-down with no modifiers.
KeyEvent Down(Key key) {
  return {KeyAction::kDown, key, {}};
}

// One top-level window at (100, 100), 420 by 374, with minimise and maximise buttons. Members are
// built in declaration order, so style is set before the constructor body uses it and host exists
// before frame is built on it.
struct Fixture {
  Fixture() { top = host.AddTopLevel(Rect::Sized(100, 100, 420, 374), style); }
  FrameStyle style{.minimise_button = true, .maximise_button = true};
  RecordingHost host;
  FrameInteraction frame{host};
  WindowId top;
};

TEST(FrameInteractionTest, CaptionButtonActsOnlyWhenReleasedOverItself) {
  struct Case {
    HitArea pressed;
    HitArea released;
    std::vector<std::string> expected;
    const char* why;
  };
  // Each case presses on one area and moves and releases over another. The action happens only
  // when both areas are the same button.
  const Case cases[] = {
      {HitArea::kCloseButton, HitArea::kCloseButton, {"close"}, "close asks to close"},
      {HitArea::kCloseButton, HitArea::kCaption, {}, "released off the button: nothing"},
      {HitArea::kCloseButton, HitArea::kMinimiseButton, {}, "released over another button"},
      {HitArea::kMinimiseButton, HitArea::kMinimiseButton, {"minimise"}, "minimise"},
      {HitArea::kMaximiseButton, HitArea::kMaximiseButton, {"maximise"}, "maximise"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Fixture f;
    f.frame.HandleMouse(f.top, Mouse(MouseAction::kPress, c.pressed));
    EXPECT_EQ(f.host.active, f.top) << "a press activates the window";
    EXPECT_EQ(f.frame.TrackedWindow(), f.top);
    EXPECT_EQ(f.frame.LookOf(f.top).pressed, c.pressed);
    // Moving off the pressed button clears its pressed look, and staying over it keeps it. This is
    // how a change of mind shows before the release.
    f.frame.HandleMouse(f.top, Mouse(MouseAction::kMove, c.released));
    const bool still_over = c.released == c.pressed;
    EXPECT_EQ(f.frame.LookOf(f.top).pressed, still_over ? c.pressed : HitArea::kNowhere);
    // Empties the log so the expectation below covers only the release.
    f.host.TakeLog();
    f.frame.HandleMouse(f.top, Mouse(MouseAction::kRelease, c.released));
    // Every release first lets the pointer hold go and redraws the frame, and only then is the
    // button's own action logged.
    std::vector<std::string> expected = {"hold", "redraw"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(f.host.TakeLog(), expected);
    EXPECT_FALSE(f.frame.TrackedWindow());
  }
}

TEST(FrameInteractionTest, MaximiseButtonRestoresAMaximisedWindow) {
  Fixture f;
  // The state is set straight in the tree, so the maximise button sees an already maximised
  // window.
  f.host.tree.Get(f.top).state = WindowState::kMaximised;
  f.frame.HandleMouse(f.top, Mouse(MouseAction::kPress, HitArea::kMaximiseButton));
  f.frame.HandleMouse(f.top, Mouse(MouseAction::kRelease, HitArea::kMaximiseButton));
  EXPECT_EQ(f.host.TakeLog().back(), "restore");
}

TEST(FrameInteractionTest, TitleBarDragKeepsThePointersGrab) {
  Fixture f;
  // The press is 10 by 5 pixels into the window. That offset is kept as the grab point.
  f.frame.HandleMouse(f.top, Mouse(MouseAction::kPress, HitArea::kCaption, {10, 5}));
  EXPECT_EQ(f.frame.TrackedWindow(), f.top);
  f.host.TakeLog();
  f.host.pointer = {150, 130};
  // The new origin comes from the host's pointer, not from the event, and it is the pointer less
  // the grab point: (150 - 10, 130 - 5) = (140, 125).
  f.frame.HandleMouse(f.top, Mouse(MouseAction::kMove, HitArea::kNowhere));
  EXPECT_EQ(f.host.TakeLog(), std::vector<std::string>{"move 140,125"});
  f.frame.HandleMouse(f.top, Mouse(MouseAction::kRelease, HitArea::kNowhere));
  EXPECT_FALSE(f.frame.TrackedWindow());

  Fixture fixed;
  // A window whose frame says it may not move gets no drag at all from a caption press.
  fixed.host.tree.Get(fixed.top).frame.movable = false;
  fixed.frame.HandleMouse(fixed.top, Mouse(MouseAction::kPress, HitArea::kCaption, {10, 5}));
  EXPECT_FALSE(fixed.frame.TrackedWindow()) << "a window that may not move is not dragged";
}

TEST(FrameInteractionTest, MoveModeTakesTheKeysAndEscapePutsTheWindowBack) {
  Fixture f;
  // A second top-level window that would otherwise take the keys; while move mode lasts KeyTarget
  // answers with the moving window instead.
  const WindowId elsewhere = f.host.AddTopLevel(Rect::Sized(0, 0, 50, 50));
  f.frame.RunSystemCommand(f.top, SystemCommand::kMove);
  ASSERT_TRUE(f.frame.InMoveMode());
  EXPECT_EQ(f.frame.KeyTarget(elsewhere), f.top);
  f.host.TakeLog();
  // Right and Down each step the window by 8 pixels, (100, 100) to (108, 100) to (108, 108). The
  // letter key and the key-up move nothing. The log then shows one hold change and the move back
  // to the starting origin (100, 100).
  f.frame.MoveModeKey(Down(Key::kRight));
  f.frame.MoveModeKey(Down(Key::kDown));
  f.frame.MoveModeKey(Down(Key::kA));
  f.frame.MoveModeKey({KeyAction::kUp, Key::kLeft, {}});
  f.frame.MoveModeKey(Down(Key::kEscape));
  EXPECT_EQ(f.host.TakeLog(),
            (std::vector<std::string>{"move 108,100", "move 108,108", "hold", "move 100,100"}));
  EXPECT_FALSE(f.frame.InMoveMode());
  EXPECT_EQ(f.frame.KeyTarget(elsewhere), elsewhere);

  // Move mode is entered again, this time from a mouse choice, to check how the next release and
  // press are treated.
  f.frame.RunSystemCommand(f.top, SystemCommand::kMove);
  f.frame.HandleMouse(f.top, Mouse(MouseAction::kRelease, HitArea::kCaption));
  EXPECT_TRUE(f.frame.InMoveMode()) << "the release of the choosing click is passed over";
  f.frame.HandleMouse(f.top, Mouse(MouseAction::kPress, HitArea::kClient));
  EXPECT_FALSE(f.frame.InMoveMode()) << "a click ends the move where the window is";
}

TEST(FrameInteractionTest, OpenSystemMenuHoldsTheKeysAndReplacesAnOpenOne) {
  Fixture f;
  // Another top-level window stands in for the window with the focus; while the menu is open
  // KeyTarget answers with the menu instead.
  const WindowId focus = f.host.AddTopLevel(Rect::Sized(0, 0, 50, 50));
  // The menu opens at the given screen point, always on top and never taking the activation, so
  // the framed window stays active under it.
  f.frame.OpenSystemMenu(f.top, {5, 6});
  EXPECT_EQ(f.host.TakeLog(), std::vector<std::string>{"open #SystemMenu"});
  EXPECT_EQ(f.host.last_params.rect.Origin(), (Point{5, 6}));
  EXPECT_TRUE(f.host.last_params.frame.always_on_top);
  EXPECT_FALSE(f.host.last_params.frame.takes_activation);
  const WindowId menu = f.frame.KeyTarget(focus);
  EXPECT_NE(menu, focus);

  // Opening a menu while one is open removes the old one first, so there is never more than one.
  f.frame.OpenSystemMenuAtIcon(f.top);
  EXPECT_EQ(f.host.TakeLog(), (std::vector<std::string>{"remove", "open #SystemMenu"}));
  // The icon rectangle from the window's layout is in window coordinates. Offsetting it by the
  // origin (100, 100) gives screen coordinates, and the menu opens at the icon's bottom-left
  // corner.
  const Rect icon = f.host.tree.Get(f.top).Layout().icon.Offset({100, 100});
  EXPECT_EQ(f.host.last_params.rect.Origin(), (Point{icon.left, icon.bottom}));

  // Removing the menu window through the host, as any close would, is enough for KeyTarget to fall
  // back to the focused window.
  f.host.RemoveWindow(f.frame.KeyTarget(focus));
  EXPECT_EQ(f.frame.KeyTarget(focus), focus) << "a closed menu no longer takes the keys";
}

TEST(FrameInteractionTest, OnlyCaptionButtonsLightUp) {
  Fixture f;
  f.host.TakeLog();
  // The caption is not a button, so it does not light up, and with no change nothing is redrawn.
  f.frame.SetHot(f.top, HitArea::kCaption);
  EXPECT_EQ(f.frame.LookOf(f.top).hot, HitArea::kNowhere);
  EXPECT_TRUE(f.host.TakeLog().empty()) << "nothing to redraw";
  f.frame.SetHot(f.top, HitArea::kCloseButton);
  EXPECT_EQ(f.frame.LookOf(f.top).hot, HitArea::kCloseButton);
  // Setting the same lit button twice redraws once; only a change of the lit area asks for a
  // redraw.
  f.frame.SetHot(f.top, HitArea::kCloseButton);
  EXPECT_EQ(f.host.TakeLog(), std::vector<std::string>{"redraw"}) << "only a change redraws";
  // An empty window id clears the lit button wherever it is and redraws the window that had it.
  f.frame.SetHot({}, HitArea::kNowhere);
  EXPECT_EQ(f.frame.LookOf(f.top).hot, HitArea::kNowhere);
  EXPECT_EQ(f.host.TakeLog(), std::vector<std::string>{"redraw"});
}

}  // namespace
}  // namespace evap::platform
