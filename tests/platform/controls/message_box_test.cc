// The modal message box: its layout, what dismisses it, its loop and look.
#include "platform/controls/message_box.h"

#include <gtest/gtest.h>

#include "platform/gfx/golden.h"
#include "tests/platform/font/text_samples.h"
#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

// The text has three lines: the break after the first line and the blank line between them, with a
// final break that ends the last line.
MessageBoxRequest RuntimeError() {
  return {Gbk("错误"), Gbk("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"),
          MessageBoxIcon::kStop};
}

TEST(MessageBoxTest, SizedToItsTextAndCentred) {
  const MessageBoxLayout layout = LayOutMessageBox(RuntimeError(), {1024, 768});
  // The widest line, 错误信息：载入启动窗口失败, has 13 two-byte characters, and each is 12 pixels wide here.
  EXPECT_EQ(layout.text.Width(), 13 * 12) << "the widest line";
  EXPECT_EQ(layout.text.Height(), 3 * 12) << "three lines: the break at the end starts none";
  EXPECT_EQ(layout.icon, Rect::Sized(24, 24, 32, 32));
  // The text sits 12 pixels right of the icon, and the client area reaches 24 pixels past the
  // text.
  EXPECT_EQ(layout.text.left, layout.icon.right + 12);
  EXPECT_EQ(layout.client.width, layout.text.right + 24);
  EXPECT_EQ(layout.button.right, layout.client.width - 11) << "the button at the right";
  EXPECT_TRUE(layout.strip.Contains(layout.button.Origin()));
  // Centred on the 1024 by 768 screen: a window W wide starts at (1024 - W) / 2.
  EXPECT_EQ(layout.window.left, (1024 - layout.window.Width()) / 2);
  EXPECT_EQ(layout.window.top, (768 - layout.window.Height()) / 2);
  EXPECT_EQ(layout.window.Width(), layout.client.width + 6) << "a fixed frame";

  const MessageBoxLayout wide =
      LayOutMessageBox({"", std::string(400, 'x'), MessageBoxIcon::kNone}, {1024, 768});
  // 400 characters on one line would be far wider, so the window is held to three fifths of the
  // screen width plus the 6-pixel frame, 620 pixels here.
  EXPECT_LE(wide.window.Width(), 1024 * 3 / 5 + 6) << "long lines wrap";
  EXPECT_EQ(wide.text.left, 24) << "no icon, no room for one";
}

using Script = std::function<void(HeadlessScreen&, const MessageBoxLayout&)>;

// Maps the button's centre from client to screen coordinates by adding the window origin, the
// 3-pixel frame on the left and 26 pixels above the client area.
Point ButtonCentre(const MessageBoxLayout& layout) {
  const Rect b = layout.button;
  return Point{layout.window.left + 3 + (b.left + b.right) / 2,
               layout.window.top + 26 + (b.top + b.bottom) / 2};
}

TEST(MessageBoxTest, EachWayOfDismissingItReturns) {
  struct Row {
    Script script;
    const char* why;
  };
  const Row rows[] = {
      {[](HeadlessScreen& s, const MessageBoxLayout&) { s.TypeKey(Key::kEnter); }, "Enter"},
      {[](HeadlessScreen& s, const MessageBoxLayout&) { s.TypeKey(Key::kEscape); }, "Esc"},
      {[](HeadlessScreen& s, const MessageBoxLayout&) { s.TypeKey(Key::kSpace); }, "Space on OK"},
      {[](HeadlessScreen& s, const MessageBoxLayout& l) { s.Click(ButtonCentre(l)); }, "click OK"},
      {[](HeadlessScreen& s, const MessageBoxLayout& l) {
         // A point 20 pixels in from the right edge and 12 below the top is expected to hit the
         // title bar's close button.
         s.Click({l.window.right - 20, l.window.top + 12});
       },
       "its close button"},
      {[](HeadlessScreen& s, const MessageBoxLayout&) { s.TypeKey(Key::kF4, kWithAlt); }, "Alt+F4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Desk desk;
    const WindowId main = desk.Add("main", {}, Rect::Sized(0, 0, 200, 100), kGrey);
    desk.windows.Activate(main);
    desk.Run();
    ModalMessageBox box(desk.windows, RuntimeError());
    desk.Run();
    // The script gets a layout recomputed from the same request and screen size, which is expected
    // to match the box on the screen.
    row.script(desk.screen, LayOutMessageBox(RuntimeError(), desk.screen.ScreenSize()));
    desk.Run();
    // Checked before the box's own loop, which would wait for ever.
    EXPECT_TRUE(box.Dismissed());
    if (!box.Dismissed()) continue;
    EXPECT_TRUE(box.RunUntilDismissed().ok());
    EXPECT_EQ(desk.windows.TopLevelWindows(), std::vector<WindowId>{main}) << "the box is gone";
  }
}

TEST(MessageBoxTest, OtherKeysAndPressesDoNotDismissIt) {
  Desk desk;
  const WindowId main = desk.Add("main", {}, Rect::Sized(0, 0, 200, 100), kGrey);
  desk.Run();
  // Clears the log so that the later search sees only events from this point on.
  desk.TakeLog();
  ModalMessageBox box(desk.windows, RuntimeError());
  const MessageBoxLayout layout = LayOutMessageBox(RuntimeError(), desk.screen.ScreenSize());
  desk.screen.TypeKey(Key::kA);
  desk.screen.TypeKey(Key::kEnter, kWithCtrl);
  // Pressing on OK and releasing away from it must not count as a click.
  desk.screen.PressButton(ButtonCentre(layout));
  desk.screen.ReleaseButton({layout.window.left + 5, layout.window.top + 40});  // off the button
  desk.screen.Click({50, 50});  // the main window still takes the mouse
  desk.Run();
  EXPECT_FALSE(box.Dismissed());
  const Log log = desk.TakeLog();
  // The log entry shows the click at 50,50 reached the main window while the box was up.
  EXPECT_NE(std::find(log.begin(), log.end(), "main press left 50,50"), log.end());
  desk.screen.Click(ButtonCentre(layout));
  desk.Run();
  ASSERT_TRUE(box.Dismissed()) << "a click on OK still does";
  EXPECT_TRUE(box.RunUntilDismissed().ok());
  EXPECT_EQ(desk.windows.TopLevelWindows(), std::vector<WindowId>{main});
}

TEST(MessageBoxTest, AQuitRequestEndsItAndReachesTheOuterLoop) {
  Desk desk;
  // The quit request is posted before the box is shown: the box still returns ok, and the code 7
  // is left for the outer Run to return.
  desk.windows.PostQuit(7);
  EXPECT_TRUE(ShowMessageBox(desk.windows, RuntimeError()).ok());
  EXPECT_TRUE(desk.windows.TopLevelWindows().empty());
  EXPECT_EQ(desk.windows.Run(), 7);
}

// Nobody could dismiss a box the screen does not show: it does not wait.
TEST(MessageBoxTest, ABoxTheScreenRefusesEndsAtOnceWithTheReason) {
  Desk desk;
  // From here on the screen refuses to present windows, with this message as the reason.
  desk.screen.RefusePresents("desktop window: no more windows");
  const Status shown = ShowMessageBox(desk.windows, RuntimeError());
  ASSERT_FALSE(shown.ok());
  // The screen's reason is returned unchanged.
  EXPECT_EQ(shown.error().message, "desktop window: no more windows");
  EXPECT_TRUE(desk.windows.TopLevelWindows().empty()) << "the box is gone";
}

TEST(MessageBoxTest, LooksLikeAWindowsErrorBox) {
  Desk desk;
  ModalMessageBox box(desk.windows, RuntimeError());
  desk.Run();
  EXPECT_FALSE(box.Dismissed());
  // The box's window is captured as drawn and compared with the stored image.
  const Surface shot = desk.windows.Snapshot(box.Window());
  // One-bit glyphs and an icon drawn by our own arithmetic: exact.
  const Status golden =
      MatchGolden(shot, EVAP_GOLDEN_DIR "/message_box_error.png", EVAP_GOLDEN_OUT);
  EXPECT_TRUE(golden.ok()) << golden.error().message;
}

}  // namespace
}  // namespace evap::platform
