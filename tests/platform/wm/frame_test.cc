// The frame of top-level windows: size, close button, title drag, the
// system menu's close, window states.
#include <gtest/gtest.h>

#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

struct FrameDesk : Desk {
  FrameDesk() {
    EXPECT_TRUE(windows.RegisterClass(ClassNamed("Form", {}, kWhite)).ok());
    auto handler = std::make_unique<Probe>("form", kWhite, &log);
    probe = handler.get();
    // Centred on the 1024 x 768 screen as the program's window is.
    form = *windows.Create(Params("Form", Rect::Sized((1024 - 420) / 2, (768 - 374) / 2, 420, 374)),
                           std::move(handler));
    windows.Activate(form);
    Run();
    TakeLog();
  }
  Point Origin() const { return windows.WindowRect(form).Origin(); }

  WindowId form;
  Probe* probe = nullptr;
};

TEST(FrameTest, OuterSizeIsExactlyAsCreated) {
  FrameDesk desk;
  EXPECT_EQ(desk.windows.ScreenRect(desk.form), Rect::Sized(302, 197, 420, 374));
  EXPECT_EQ(desk.windows.ClientRect(desk.form), Rect::Sized(0, 0, 414, 345));
  EXPECT_EQ(desk.windows.ClientToScreen(desk.form, {0, 0}), (Point{305, 223}));
  const Rect shown = desk.screen.WindowBounds(desk.screen.Stacking().back());
  EXPECT_EQ(shown, Rect::Sized(302, 197, 420, 374)) << "the screen shows the full outer size";
  EXPECT_EQ(desk.screen.WindowPixels(desk.screen.Stacking().back())->GetSize(), (Size{420, 374}));
}

TEST(FrameTest, FrameLooksLikeWindows) {
  FrameDesk desk;
  const Point o = desk.Origin();
  EXPECT_EQ(desk.screen.PixelAt(o), Colour::Rgb(24, 131, 215)) << "active border line";
  EXPECT_EQ(desk.screen.PixelAt(o + Point{1, 1}), kWhite) << "title bar";
  EXPECT_EQ(desk.screen.PixelAt(o + Point{419 - 23, 13}), Colour::Rgb(0, 0, 0))
      << "the close glyph's centre";
  desk.screen.MovePointer(o + Point{400, 10});
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(o + Point{380, 3}), Colour::Rgb(232, 17, 35)) << "close lights up";
  desk.windows.Activate({});
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(o), Colour::Rgb(170, 170, 170)) << "inactive border line";
}

TEST(FrameTest, CloseButtonAsksToCloseOnRelease) {
  FrameDesk desk;
  const Point close = desk.Origin() + Point{400, 10};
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
  const Row rows[] = {
      {[](FrameDesk& d) { d.screen.TypeKey(Key::kF4, kWithAlt); }, "Alt+F4"},
      {[](FrameDesk& d) {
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
  FrameDesk desk;
  desk.screen.TypeKey(Key::kF4);
  desk.screen.TypeKey(Key::kF4, kWithCtrl);
  desk.Run();
  for (const std::string& line : desk.TakeLog())
    EXPECT_NE(line, "form close request");
}

TEST(FrameTest, DraggingTheTitleBarMovesTheWindow) {
  FrameDesk desk;
  const Point start = desk.Origin() + Point{200, 12};
  desk.screen.PressButton(start);
  desk.Run();
  desk.screen.MovePointer(start + Point{-150, 40});
  desk.Run();
  desk.screen.MovePointer(start + Point{-400, -300});  // partly off the screen is fine
  desk.Run();
  desk.screen.ReleaseButton(start + Point{-400, -300});
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(desk.form), Rect::Sized(302 - 400, 197 - 300, 420, 374));
  EXPECT_EQ(desk.screen.WindowBounds(desk.screen.Stacking().back()),
            Rect::Sized(302 - 400, 197 - 300, 420, 374));
  EXPECT_FALSE(desk.screen.PointerCaptured());
  desk.screen.MovePointer({900, 700});
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(desk.form).Origin(), (Point{302 - 400, 197 - 300}))
      << "moves after the release do not drag";
  EXPECT_EQ(desk.TakeLog(), Log{}) << "the client heard nothing of the frame's drag";
  EXPECT_EQ(desk.windows.ActiveWindow(), desk.form);
}

TEST(FrameTest, MinimiseMaximiseAndRestore) {
  Desk desk;
  ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Form")).ok());
  WindowParams params = Params("Form", Rect::Sized(10, 10, 300, 200));
  params.frame.minimise_button = true;
  params.frame.maximise_button = true;
  const WindowId form = *desk.windows.Create(params);
  desk.windows.Activate(form);
  desk.Run();
  desk.screen.Click({10 + 300 - 1 - 45 - 20, 20});  // maximise
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(form), Rect::Sized(0, 0, 1024, 768));
  EXPECT_EQ(desk.windows.GetWindowState(form), WindowState::kMaximised);
  desk.screen.Click({1024 - 1 - 45 - 20, 10});  // restore
  desk.Run();
  EXPECT_EQ(desk.windows.ScreenRect(form), Rect::Sized(10, 10, 300, 200));
  desk.screen.Click({10 + 300 - 1 - 90 - 20, 20});  // minimise
  desk.Run();
  const ScreenWindowId on_screen = ScreenWindowId{1};
  EXPECT_TRUE(desk.screen.IsMinimised(on_screen));
  EXPECT_FALSE(desk.windows.ActiveWindow());
  EXPECT_EQ(desk.windows.WindowFromPoint({50, 50}), WindowId{});
  desk.screen.FocusDesktopWindow(on_screen);
  desk.Run();
  EXPECT_EQ(desk.windows.GetWindowState(form), WindowState::kNormal);
  EXPECT_EQ(desk.windows.ActiveWindow(), form);
  EXPECT_NE(desk.screen.WindowPixels(on_screen), nullptr);
}

}  // namespace
}  // namespace evap::platform
