// The frame of top-level windows: size, close button, title drag, the
// system menu's close, window states.
#include <gtest/gtest.h>

#include "platform/gfx/golden.h"
#include "platform/text/gbk.h"
#include "platform/wm/title_text.h"
#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

// A desk holding one white "Form" window with a Probe handler writing to the desk's log. It is
// activated and run before each test, and the log is emptied so each test starts from a quiet
// window.
struct FrameDesk : Desk {
  FrameDesk() {
    EXPECT_TRUE(windows.RegisterClass(ClassNamed("Form", {}, kWhite)).ok());
    auto handler = std::make_unique<Probe>("form", kWhite, &log);
    // The handler's ownership moves into the window system below, so probe stays usable only while
    // the form exists.
    probe = handler.get();
    // Centred on the 1024 x 768 screen as the program's window is.
    form = *windows.Create(Params("Form", Rect::Sized((1024 - 420) / 2, (768 - 374) / 2, 420, 374)),
                           std::move(handler));
    // Activating before Run gives the form the active frame colours that the pixel checks below
    // expect.
    windows.Activate(form);
    Run();
    TakeLog();
  }
  // The form's outer top-left corner on the screen; the pixel and drag checks measure from here.
  Point Origin() const { return windows.WindowRect(form).Origin(); }

  WindowId form;
  Probe* probe = nullptr;
};

// The outer rectangle is (302, 197), 420 by 374, just as created. The client is 6 pixels narrower
// and 29 lower, a 3-pixel border each side and 26 pixels at the top, so client (0, 0) sits at (302
// + 3, 197 + 26) = (305, 223).
TEST(FrameTest, OuterSizeIsExactlyAsCreated) {
  FrameDesk desk;
  EXPECT_EQ(desk.windows.ScreenRect(desk.form), Rect::Sized(302, 197, 420, 374));
  EXPECT_EQ(desk.windows.ClientRect(desk.form), Rect::Sized(0, 0, 414, 345));
  EXPECT_EQ(desk.windows.ClientToScreen(desk.form, {0, 0}), (Point{305, 223}));
  // The form is the last and so topmost screen window; its bounds and pixel surface carry the
  // frame, not just the client.
  const Rect shown = desk.screen.WindowBounds(desk.screen.Stacking().back());
  EXPECT_EQ(shown, Rect::Sized(302, 197, 420, 374)) << "the screen shows the full outer size";
  EXPECT_EQ(desk.screen.WindowPixels(desk.screen.Stacking().back())->GetSize(), (Size{420, 374}));
}

TEST(FrameTest, FrameLooksLikeWindows) {
  FrameDesk desk;
  const Point o = desk.Origin();
  EXPECT_EQ(desk.screen.PixelAt(o), Colour::Rgb(24, 131, 215)) << "active border line";
  EXPECT_EQ(desk.screen.PixelAt(o + Point{1, 1}), kWhite) << "title bar";
  // x = 419 - 23 is measured from the right edge of the 420-pixel window, inside the close button.
  EXPECT_EQ(desk.screen.PixelAt(o + Point{419 - 23, 13}), Colour::Rgb(0, 0, 0))
      << "the close glyph's centre";
  // Hovering at x 400 lights the close button, and x 380 is still inside it.
  desk.screen.MovePointer(o + Point{400, 10});
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(o + Point{380, 3}), Colour::Rgb(232, 17, 35)) << "close lights up";
  // Activating no window turns the form's border to the inactive grey.
  desk.windows.Activate({});
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(o), Colour::Rgb(170, 170, 170)) << "inactive border line";
}

TEST(FrameTest, CloseButtonAsksToCloseOnRelease) {
  FrameDesk desk;
  // 400 across and 10 down from the origin lies on the close button.
  const Point close = desk.Origin() + Point{400, 10};
  // With kKeep the probe logs the request but does not destroy, so the same form can be tried
  // again.
  desk.probe->close_action = CloseAction::kKeep;
  desk.screen.PressButton(close);
  desk.Run();
  EXPECT_TRUE(desk.TakeLog().empty()) << "a press alone does nothing";
  desk.screen.ReleaseButton(close);
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"form close request"}));
  EXPECT_TRUE(desk.windows.Exists(desk.form)) << "the handler chose to keep it";

  // Pressing, leaving and releasing elsewhere is a change of mind.
  desk.screen.PressButton(close);
  desk.Run();
  desk.screen.MovePointer(close + Point{-100, 0});
  desk.Run();
  desk.screen.ReleaseButton(close + Point{-100, 0});
  desk.Run();
  EXPECT_TRUE(desk.TakeLog().empty());

  // With kDestroy a click logs the request and then the deactivation, the focus loss and the
  // destruction, in that order. The screen is then left with no windows.
  desk.probe->close_action = CloseAction::kDestroy;
  desk.screen.Click(close);
  desk.Run();
  EXPECT_EQ(desk.TakeLog(),
            (Log{"form close request", "form deactivated", "form focus lost", "form destroyed"}));
  EXPECT_FALSE(desk.windows.Exists(desk.form));
  EXPECT_TRUE(desk.screen.Stacking().empty());
}

TEST(FrameTest, OtherWaysToClose) {
  struct Row {
    std::function<void(FrameDesk&)> act;
    const char* why;
  };
  // Each row acts on a fresh desk whose form keeps itself. It only needs a close request somewhere
  // in the log, whatever else is logged.
  const Row rows[] = {
      {[](FrameDesk& d) { d.screen.TypeKey(Key::kF4, kWithAlt); }, "Alt+F4"},
      {[](FrameDesk& d) {
         // (12, 12) from the origin lies on the title-bar icon, the same point the system-menu
         // tests click to open the menu.
         d.screen.DoubleClick(d.Origin() + Point{12, 12});
       },
       "double click on the icon"},
      {[](FrameDesk& d) { d.screen.RequestClose(d.screen.Stacking().back()); },
       "the desktop's own close"},
      {[](FrameDesk& d) { d.windows.PostClose(d.form); }, "a posted close request"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    FrameDesk desk;
    desk.probe->close_action = CloseAction::kKeep;
    row.act(desk);
    desk.Run();
    const Log log = desk.TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "form close request"), log.end());
  }
  // F4 alone and Ctrl+F4 must not be taken as Alt+F4.
  FrameDesk desk;
  desk.screen.TypeKey(Key::kF4);
  desk.screen.TypeKey(Key::kF4, kWithCtrl);
  desk.Run();
  for (const std::string& line : desk.TakeLog())
    EXPECT_NE(line, "form close request");
}

TEST(FrameTest, DraggingTheTitleBarMovesTheWindow) {
  FrameDesk desk;
  // 200 across and 12 down is on the title bar, clear of the icon and the buttons.
  const Point start = desk.Origin() + Point{200, 12};
  desk.screen.PressButton(start);
  desk.Run();
  desk.screen.MovePointer(start + Point{-150, 40});
  desk.Run();
  desk.screen.MovePointer(start + Point{-400, -300});  // partly off the screen is fine
  desk.Run();
  desk.screen.ReleaseButton(start + Point{-400, -300});
  desk.Run();
  // The window moves by the last pointer offset, (-400, -300), to (-98, -103). Only the final
  // place counts, and a negative origin is kept as is.
  EXPECT_EQ(desk.windows.ScreenRect(desk.form), Rect::Sized(302 - 400, 197 - 300, 420, 374));
  EXPECT_EQ(desk.screen.WindowBounds(desk.screen.Stacking().back()),
            Rect::Sized(302 - 400, 197 - 300, 420, 374));
  EXPECT_FALSE(desk.screen.PointerCaptured());
  desk.screen.MovePointer({900, 700});
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(desk.form).Origin(), (Point{302 - 400, 197 - 300}))
      << "moves after the release do not drag";
  // The whole drag is handled by the frame, so the probe logged no moves, presses or releases.
  EXPECT_EQ(desk.TakeLog(), Log{}) << "the client heard nothing of the frame's drag";
  EXPECT_EQ(desk.windows.ActiveWindow(), desk.form);
}

// A window's frame changes while it is on show: the outer rectangle stays,
// the client area follows the new frame and is painted again in full.
TEST(FrameTest, FrameChangesAfterCreation) {
  FrameDesk desk;
  const Point o = desk.Origin();
  FrameStyle frame = desk.windows.Frame(desk.form);
  // No frame kind and always on top, with a client edge in the EdgeStyle, so the client grows into
  // the space the frame had.
  frame.kind = FrameKind::kNone;
  frame.always_on_top = true;
  EdgeStyle edges;
  edges.client_edge = true;
  // Zeroing the count before SetFrame makes the painted-region check below see only the repaint
  // the frame change causes.
  desk.probe->paints = 0;
  desk.windows.SetFrame(desk.form, frame, edges);
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(desk.form), Rect::Sized(302, 197, 420, 374));
  // 420 - 4 by 374 - 4, so client (0, 0) is at the origin plus (2, 2).
  EXPECT_EQ(desk.windows.ClientRect(desk.form), Rect::Sized(0, 0, 416, 370)) << "2-pixel edge";
  EXPECT_EQ(desk.windows.ClientToScreen(desk.form, {0, 0}), (o + Point{2, 2}));
  EXPECT_EQ(desk.probe->painted, (Region(Rect::Sized(0, 0, 416, 370))));
  EXPECT_EQ(desk.screen.PixelAt(o + Point{2, 2}), kWhite) << "the client area reaches up";
  EXPECT_NE(desk.screen.PixelAt(o), Colour::Rgb(24, 131, 215)) << "no frame line";
  // The desktop's copy of the window's state must follow the frame's always-on-top flag too.
  const ScreenWindowState* shown = desk.screen.ShownState(desk.screen.Stacking().back());
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->always_on_top);
  EXPECT_TRUE(desk.windows.Frame(desk.form).always_on_top);
  EXPECT_TRUE(desk.windows.Edges(desk.form).client_edge);

  // Back to the fixed frame: the old layout again.
  frame.kind = FrameKind::kFixed;
  frame.always_on_top = false;
  desk.windows.SetFrame(desk.form, frame, EdgeStyle{});
  desk.Run();
  EXPECT_EQ(desk.windows.ClientRect(desk.form), Rect::Sized(0, 0, 414, 345));
  EXPECT_EQ(desk.screen.PixelAt(o), Colour::Rgb(24, 131, 215));
  EXPECT_FALSE(desk.screen.ShownState(desk.screen.Stacking().back())->always_on_top);
}

TEST(FrameTest, DragEndsWhenTheWindowIsHiddenDisabledOrDestroyed) {
  struct Case {
    // Captureless lambdas convert to these plain function pointers.
    const char* why;
    void (*end)(WindowSystem&, WindowId);
  };
  const Case cases[] = {
      {"hidden", [](WindowSystem& w, WindowId form) { w.Show(form, Visibility::kHidden); }},
      {"disabled", [](WindowSystem& w, WindowId form) { w.Enable(form, Enablement::kDisabled); }},
      {"destroyed", [](WindowSystem& w, WindowId form) { w.Destroy(form); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FrameDesk desk;
    const Point origin = desk.Origin();
    const Point start = origin + Point{200, 12};
    // A press on the title bar starts a drag, which holds the pointer captured.
    desk.screen.PressButton(start);
    desk.Run();
    ASSERT_TRUE(desk.screen.PointerCaptured());
    c.end(desk.windows, desk.form);
    desk.Run();
    EXPECT_FALSE(desk.screen.PointerCaptured()) << "the screen lets the pointer go at once";
    // Shown and enabled again so that the move and release below would move the window if the drag
    // had survived. Only a window that still exists is checked afterwards.
    desk.windows.Show(desk.form, Visibility::kShown);
    desk.windows.Enable(desk.form, Enablement::kEnabled);
    desk.screen.MovePointer(start + Point{-150, 40});
    desk.screen.ReleaseButton(start + Point{-150, 40});
    desk.Run();
    if (desk.windows.Exists(desk.form)) {
      EXPECT_EQ(desk.windows.ScreenRect(desk.form).Origin(), origin) << "the window stays put";
    }
  }
}

// A window manager or another program moves the window: the window system
// takes the new place, the screen keeps the window there when it is next
// shown, and clicks and drags find the window where it is.
TEST(FrameTest, TheDesktopMovingTheWindowIsAccepted) {
  FrameDesk desk;
  const ScreenWindowId on_screen = desk.screen.Stacking().back();
  // The desktop moves the screen window to (40, 30) by itself; the window system must take this as
  // the form's new place.
  desk.screen.MoveByDesktop(on_screen, {40, 30});
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(desk.form), Rect::Sized(40, 30, 420, 374));
  desk.windows.Invalidate(desk.form);  // shown again, as a blinking caret does
  desk.Run();
  // After a redraw the screen still shows the window at the desktop's place, not back at the old
  // one.
  EXPECT_EQ(desk.screen.WindowBounds(on_screen), Rect::Sized(40, 30, 420, 374));

  // The form's client origin at its new place, 3 pixels in from the left and 26 down from the top.
  const Point client_origin{40 + 3, 30 + 26};
  desk.screen.Click(client_origin + Point{10, 20});
  desk.Run();
  // The click lands at client (10, 20), so hit-testing uses the moved place. The probe hears a
  // move, a press and a release there.
  EXPECT_EQ(desk.TakeLog(),
            (Log{"form move 10,20", "form press left 10,20", "form release left 10,20"}));

  const Point title{40 + 200, 30 + 12};
  desk.screen.PressButton(title);
  desk.screen.MovePointer(title + Point{10, 5});
  desk.screen.ReleaseButton(title + Point{10, 5});
  desk.Run();
  // The 10 by 5 pixel drag starts from the moved place, (40, 30) to (50, 35), on both the window
  // system's and the screen's side.
  EXPECT_EQ(desk.windows.ScreenRect(desk.form).Origin(), (Point{50, 35}));
  EXPECT_EQ(desk.screen.WindowBounds(on_screen).Origin(), (Point{50, 35}));
}

// A bare Desk with one 300 by 200 form at (10, 10) with minimise and maximise buttons, driven
// through the title-bar buttons by screen clicks.
TEST(FrameTest, MinimiseMaximiseAndRestore) {
  Desk desk;
  ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Form")).ok());
  WindowParams params = Params("Form", Rect::Sized(10, 10, 300, 200));
  params.frame.minimise_button = true;
  params.frame.maximise_button = true;
  const WindowId form = *desk.windows.Create(params);
  desk.windows.Activate(form);
  desk.Run();
  // x = 10 + 300 - 1 - 45 - 20 = 244, y = 20. The minimise click below is 45 pixels further left
  // than this.
  desk.screen.Click({10 + 300 - 1 - 45 - 20, 20});  // maximise
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(form), Rect::Sized(0, 0, 1024, 768));
  EXPECT_EQ(desk.windows.GetWindowState(form), WindowState::kMaximised);
  // Maximised, the window's right edge is the screen's, so the same button is now at 1024 - 1 - 45
  // - 20 = 958.
  desk.screen.Click({1024 - 1 - 45 - 20, 10});  // restore
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(form), Rect::Sized(10, 10, 300, 200));
  desk.screen.Click({10 + 300 - 1 - 90 - 20, 20});  // minimise
  desk.Run();
  // The form is the only screen window this desk has made, and its screen id is taken as 1.
  const ScreenWindowId on_screen = ScreenWindowId{1};
  EXPECT_TRUE(desk.screen.IsMinimised(on_screen));
  EXPECT_FALSE(desk.windows.ActiveWindow());
  // A minimised window is not found by hit-testing, even at a point inside its restored rectangle.
  EXPECT_EQ(desk.windows.WindowFromPoint({50, 50}), WindowId{});
  // Giving the minimised screen window the desktop's focus restores it to normal and makes it the
  // active window.
  desk.screen.FocusDesktopWindow(on_screen);
  desk.Run();
  EXPECT_EQ(desk.windows.GetWindowState(form), WindowState::kNormal);
  EXPECT_EQ(desk.windows.ActiveWindow(), form);
  EXPECT_NE(desk.screen.WindowPixels(on_screen), nullptr);
}

// The key as its decimal enum value, the form the probe's key lines use, e.g. "form key down N+A".
std::string Number(Key key) {
  return std::to_string(static_cast<int>(key));
}

// Keeps only the key-down lines of a log, so other notices do not disturb a check of which keys
// reached the window.
Log KeyDowns(const Log& log) {
  Log downs;
  for (const std::string& line : log) {
    if (line.find("key down") != std::string::npos) downs.push_back(line);
  }
  return downs;
}

// The system menu opens below the icon: its items are 22 pixels high after a
// 3-pixel border, Move first, then Close.
struct MenuDesk : FrameDesk {
  // Where the menu's top-left corner lands, 8 across and 22 down from the form's origin.
  Point MenuOrigin() const { return Origin() + Point{8, 22}; }
  // 90 pixels into the menu and at the middle of the item: 3 + 22 * index + 11. For Close (index
  // 1) that is 36 below the menu's top, or Origin + (98, 58).
  Point Item(int index) const { return MenuOrigin() + Point{90, 3 + 22 * index + 11}; }
  // True only while exactly the form and one menu are top-level windows.
  bool MenuOpen() const { return windows.TopLevelWindows().size() == 2; }
};

TEST(SystemMenuTest, IconOpensTheMenuAndCloseAsksToClose) {
  MenuDesk desk;
  desk.probe->close_action = CloseAction::kKeep;
  desk.screen.Click(desk.Origin() + Point{12, 12});
  desk.Run();
  ASSERT_TRUE(desk.MenuOpen());
  // The menu opens without taking the activation, so the form keeps its active frame.
  EXPECT_EQ(desk.windows.ActiveWindow(), desk.form) << "the menu never takes the activation";
  EXPECT_EQ(desk.screen.PixelAt(desk.MenuOrigin()), Colour::Rgb(204, 204, 204)) << "its border";
  desk.screen.MovePointer(desk.Item(1));
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(desk.Item(1)), Colour::Rgb(204, 232, 255)) << "Close lights up";
  desk.screen.Click(desk.Item(1));
  desk.Run();
  // Item(1) is Origin + (98, 58). Less the client offset (3, 26) that is client (95, 32), where
  // the form hears the pointer once the menu is gone.
  EXPECT_EQ(desk.TakeLog(), (Log{"form close request", "form move 95,32"}))
      << "the closed menu lets the capture go: the form hears of the pointer over it";
  EXPECT_FALSE(desk.MenuOpen());
}

TEST(SystemMenuTest, TheDesktopLearnsTitlesIconsAndWhichWindowsTakeTheFocus) {
  MenuDesk desk;
  auto icon = std::make_shared<Icon>();
  icon->AddImage(Surface({16, 16}, kGreen));
  // A green 16 by 16 icon, checked below to reach the desktop as the very same object.
  desk.windows.SetIcon(desk.form, icon);
  desk.windows.SetText(desk.form, *Utf8ToGbk("\xE4\xB8\xAD\xE6\x96\x87 1"));  // 中文 1
  desk.Run();
  const ScreenWindowState* form = desk.screen.ShownState(desk.screen.Stacking().back());
  ASSERT_NE(form, nullptr);
  // The title was set in GBK but reaches the desktop in UTF-8.
  EXPECT_EQ(form->title_utf8, "\xE4\xB8\xAD\xE6\x96\x87 1") << "UTF-8 for the desktop";
  EXPECT_EQ(form->icon, icon);
  // The form takes the desktop's activation and shows in the taskbar; the menu checked below does
  // neither.
  EXPECT_TRUE(form->takes_activation);
  EXPECT_TRUE(form->in_taskbar);

  desk.screen.Click(desk.Origin() + Point{12, 12});
  desk.Run();
  ASSERT_TRUE(desk.MenuOpen());
  const ScreenWindowState* menu = desk.screen.ShownState(desk.screen.Stacking().back());
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->takes_activation) << "a pop-up never takes the desktop's focus";
  EXPECT_FALSE(menu->in_taskbar);
}

TEST(SystemMenuTest, KeysGoToTheOpenMenu) {
  struct Row {
    std::vector<Key> keys;
    bool closes;
    const char* why;
  };
  // Move is item 0 and Close item 1. The rows show that Down twice reaches Close, that Up from the
  // start wraps to Close, and that Escape closes only the menu.
  const Row rows[] = {
      {{Key::kC}, true, "the access key of Close"},
      {{Key::kDown, Key::kDown, Key::kEnter}, true, "down twice to Close, Enter"},
      {{Key::kUp, Key::kEnter}, true, "up wraps round to the last item"},
      {{Key::kEscape}, false, "Esc only closes the menu"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    MenuDesk desk;
    desk.probe->close_action = CloseAction::kKeep;
    desk.probe->takes_key = Key::kEscape;  // the window's own Esc must not see the menu's
    // Alt+Space opens the menu; its key-down also reaches the form, which is why every row expects
    // exactly that key-down.
    desk.screen.TypeKey(Key::kSpace, kWithAlt);
    desk.Run();
    ASSERT_TRUE(desk.MenuOpen());
    for (Key key : row.keys)
      desk.screen.TypeKey(key);
    desk.Run();
    const Log log = desk.TakeLog();
    const bool closed = std::find(log.begin(), log.end(), "form close request") != log.end();
    EXPECT_EQ(closed, row.closes);
    EXPECT_EQ(KeyDowns(log), Log{"form key down " + Number(Key::kSpace) + "+A"})
        << "only Alt+Space, which opened the menu, reached the window";
    // No key the menu handled came to the probe's own handling, not even the Escape it is set to
    // take.
    EXPECT_EQ(std::count(log.begin(), log.end(), "form takes key"), 0);
    EXPECT_FALSE(desk.MenuOpen());
  }
}

TEST(SystemMenuTest, PressElsewhereDismissesWithoutClosing) {
  MenuDesk desk;
  // A right click on the title bar opens the system menu too.
  desk.screen.Click(desk.Origin() + Point{200, 12}, MouseButton::kRight);  // on the title bar
  desk.Run();
  ASSERT_TRUE(desk.MenuOpen());
  // The clock is moved on so that the next click is far apart in time from the earlier one.
  desk.screen.AdvanceClock(Ticks{1000});
  desk.screen.Click(desk.Origin() + Point{12, 12});  // on the icon, but long after
  desk.Run();
  EXPECT_FALSE(desk.MenuOpen());
  EXPECT_TRUE(desk.windows.Exists(desk.form));
  // Clicking off the menu only closes it: the form gets no close request and hears nothing.
  EXPECT_EQ(desk.TakeLog(), Log{});
}

TEST(SystemMenuTest, MoveFollowsPointerAndArrowsUntilEnterOrEsc) {
  MenuDesk desk;
  const Point start = desk.Origin();
  desk.screen.TypeKey(Key::kSpace, kWithAlt);
  // M chooses Move from the menu; from then on the window follows the pointer and the arrow keys.
  desk.screen.TypeKey(Key::kM);
  desk.Run();
  desk.screen.MovePointer(desk.screen.PointerPosition() + Point{30, 20});
  desk.Run();
  // The window moves by the pointer's own offset, (30, 20).
  EXPECT_EQ(desk.Origin(), (start + Point{30, 20}));
  desk.screen.TypeKey(Key::kLeft);
  desk.Run();
  // Left steps 8 pixels, from (30, 20) to (22, 20).
  EXPECT_EQ(desk.Origin(), (start + Point{22, 20}));
  desk.screen.TypeKey(Key::kEscape);
  desk.Run();
  EXPECT_EQ(desk.Origin(), start) << "Esc puts it back";

  desk.screen.TypeKey(Key::kSpace, kWithAlt);
  desk.screen.TypeKey(Key::kM);
  // Down moves the window 8 pixels and Enter keeps that place, so the final origin is (0, 8) from
  // the start.
  desk.screen.TypeKey(Key::kDown);
  desk.screen.TypeKey(Key::kEnter);
  desk.screen.TypeKey(Key::kDown);  // after Enter the window's own again
  desk.Run();
  EXPECT_EQ(desk.Origin(), (start + Point{0, 8}));
  const std::string alt_space = "form key down " + Number(Key::kSpace) + "+A";
  // Each Alt+Space reached the window, but of the keys typed in the menu or in move mode only the
  // Down after Enter did.
  EXPECT_EQ(KeyDowns(desk.TakeLog()),
            (Log{alt_space, alt_space, "form key down " + Number(Key::kDown)}))
      << "of the keys after Alt+Space the window saw only the last Down";
}

// Converts UTF-8 to GBK and takes the value without checking it, so a text that cannot be
// converted fails the test here.
std::string Gbk(std::string_view utf8) {
  return *Utf8ToGbk(utf8);
}

TEST(TitleTextTest, TitleBarAndSystemMenuShowTheirTexts) {
  MenuDesk desk;
  desk.windows.SetText(desk.form, Gbk("蒸发指数计算"));
  desk.screen.TypeKey(Key::kSpace, kWithAlt);
  desk.Run();
  ASSERT_TRUE(desk.MenuOpen());
  const Surface screen = desk.screen.Screenshot();
  // A 240 by 80 crop taken at the form's origin, covering the title bar and the menu opened below
  // the icon.
  Surface top({240, 80});
  Canvas(top).DrawSurface({0, 0}, screen, Rect::At(desk.Origin(), top.GetSize()));
  // The default font's one-bit glyphs: exact.
  const Status golden = MatchGolden(top, EVAP_GOLDEN_DIR "/wm_title_and_menu.png", EVAP_GOLDEN_OUT);
  EXPECT_TRUE(golden.ok()) << golden.error().message;
}

// TitleThatFits is given the text, a pixel width and the default font, and returns the text or a
// cut version ending in "...".
TEST(TitleTextTest, LongTitlesEndInAnEllipsis) {
  struct Row {
    std::string text;
    int width;
    std::string shown;
    const char* why;
  };
  // The four ideographs fit in exactly 48 pixels but not in 47. In 47 two ideographs and the dots
  // fit. At 20 pixels no letter fits before the dots.
  const Row rows[] = {
      {Gbk("蒸发指数"), 48, Gbk("蒸发指数"), "fits exactly"},
      {Gbk("蒸发指数"), 47, Gbk("蒸发") + "...", "two ideographs and the dots"},
      {"abcdef", 20, "...", "nothing fits but the dots"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(TitleThatFits(*DefaultFont(), row.text, row.width), row.shown);
  }
}

}  // namespace
}  // namespace evap::platform
