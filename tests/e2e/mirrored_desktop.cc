/*
 * Drives the real program with xdotool and the headless model with the same calls, so every action
 * lands on both. The model then answers the questions: focus, box text and screen rectangles. Its
 * frames are what the desktop's pixels must match. StartDesktop must come first, because it sets
 * work_, the X server and PATH. Move, Click, Type and Press send to xdotool first, then feed the
 * model's screen and run it. The scenario methods are built from these and check the screen with
 * ExpectOnScreenAsModelled.
 */
#include "tests/e2e/mirrored_desktop.h"

#include <cstdlib>

#include "resources/main_window_ids.h"
#include "resources/main_window_texts.h"
#include "tests/e2e/desktop_tools.h"
#include "tests/e2e/typed_rows.h"
#include "tests/e2e/window_match.h"

namespace evap::e2e {

using platform::Colour;
using platform::Key;
using platform::Point;
using platform::Rect;
namespace fs = std::filesystem;
namespace ids = evap::resources;

namespace {

// Where the three tabs are, inside the tab control.
constexpr Point kTabs[] = {{40, 10}, {125, 10}, {190, 10}};

// The pointer's place between actions: a corner of the desktop, away from
// the window, so that nothing in it shows the pointer's hover.
constexpr Point kAway{4, 4};

// Integer division rounds down: left 10 and right 21 give x 15.
Point Middle(const Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Right and bottom are exclusive, so an empty area finds nothing and returns false.
bool HasPixel(const platform::Surface& picture, const Rect& area, Colour colour) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (picture.At({x, y}) == colour) return true;
    }
  }
  return false;
}

}  // namespace

void MirroredDesktop::StartDesktop(const std::string& name) {
  work_ = fs::current_path() / "e2e-work" / name;
  Result<std::unique_ptr<XServer>> server = XServer::StartIn(work_);
  ASSERT_TRUE(server.ok()) << server.error().message;
  server_ = std::move(*server);
  fs::create_directories(work_ / "bin");
  const char* path = std::getenv("PATH");
  // Putting work_/bin before the inherited PATH makes the recording opener the one that is found.
  setenv("PATH", ((work_ / "bin").string() + ":" + (path != nullptr ? path : "")).c_str(), 1);
  const Status opener = WriteRecordingOpener(work_ / "bin", work_ / "opened", 0);
  ASSERT_TRUE(opener.ok()) << opener.error().message;
}

void MirroredDesktop::Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  Result<std::string> done = RunTool(arguments);
  ASSERT_TRUE(done.ok()) << done.error().message;
}

void MirroredDesktop::Move(platform::Point to) {
  Xdotool({"mousemove", std::to_string(to.x), std::to_string(to.y)});
  if (nudge_after_move_) {
    // One pixel right and back gives a net move of zero, so the model is told only of `to`.
    Xdotool({"mousemove_relative", "--", "1", "0"});
    Xdotool({"mousemove_relative", "--", "-1", "0"});
  }
  // The model follows the desktop only after xdotool has returned; a failed xdotool run stops the
  // test here through its ASSERT.
  model_.Screen().MovePointer(to);
  model_.Run();
}

void MirroredDesktop::Click(platform::Point at) {
  Move(at);
  Xdotool({"click", "1"});
  model_.Screen().Click(at);
  model_.Run();
}

void MirroredDesktop::Type(const std::string& utf8) {
  Xdotool({"type", "--delay", "30", "--", utf8});
  model_.Screen().TypeText(utf8);
  model_.Run();
}

void MirroredDesktop::Press(const std::string& xdotool_keys, Key key,
                            platform::Modifiers modifiers) {
  Xdotool({"key", xdotool_keys});
  platform::HeadlessScreen& screen = model_.Screen();
  // Ctrl goes down before Shift and comes up after it. While Shift is released, Ctrl is still
  // reported as held.
  if (modifiers.ctrl) screen.PressKey(Key::kControl, modifiers);
  if (modifiers.shift) screen.PressKey(Key::kShift, modifiers);
  screen.TypeKey(key, modifiers);
  if (modifiers.shift) screen.ReleaseKey(Key::kShift, {.ctrl = modifiers.ctrl});
  if (modifiers.ctrl) screen.ReleaseKey(Key::kControl);
  model_.Run();
}

void MirroredDesktop::Retype(const std::string& utf8) {
  Press("ctrl+a", Key::kA, platform::kWithCtrl);
  // With empty text, typing nothing would leave the selected text in place, so Backspace deletes
  // the selection instead.
  if (utf8.empty()) {
    Press("BackSpace", Key::kBackspace);
  } else {
    Type(utf8);
  }
}

void MirroredDesktop::ExpectOnScreenAsModelled(const std::string& what) {
  // The frames are worked out from the model's state at this moment. Control 0 is the main window,
  // as in WindowBounds.
  const std::vector<platform::Surface> frames =
      FramesToCome(model_.Screen(), model_.Windows(), model_.ControlOf(0));
  const Status shown = WaitUntilShownAs(window_, WindowBounds(), frames, work_, what);
  EXPECT_TRUE(shown.ok()) << shown.error().message;
}

void MirroredDesktop::CalculateTypedRowsAndCopyEach() {
  ExpectOnScreenAsModelled("first frame");
  const Rect button = model_.ScreenRectOf(ids::kCalculateButtonId);
  for (const TypedRow& row : kTypedRows) {
    SCOPED_TRACE(row.why);
    ASSERT_TRUE(Focused(ids::kOxygenEditBoxId));
    // Box 0 already has the focus, so Tab comes only before boxes 1 to 3.
    for (int box = 0; box < 4; ++box) {
      if (box > 0) Press("Tab", Key::kTab);
      Retype(row.values[box]);
    }
    Click(Middle(button));
    Move(kAway);
    // The result is checked on the model here; the desktop's result is checked later, through the
    // clipboard and the screenshot.
    ASSERT_EQ(model_.TextOf(ids::kResultEditBoxId), row.result);
    Press("Tab", Key::kTab);
    ASSERT_TRUE(Focused(ids::kResultEditBoxId));
    Press("ctrl+a", Key::kA, platform::kWithCtrl);
    Press("ctrl+c", Key::kC, platform::kWithCtrl);
    Result<std::string> clipboard = Error{"not read"};
    // The program may publish the copy after xclip has already read, so the clipboard is polled.
    // On failure the message shows the last text read or the read's error.
    EXPECT_TRUE(PollUntil(settle_, [&] {
      clipboard = ReadClipboard();
      return clipboard.ok() && *clipboard == row.result;
    })) << (clipboard.ok() ? *clipboard : clipboard.error().message);
    ExpectOnScreenAsModelled(std::string("copied ") + row.result);
    // The assertion on the oxygen box's focus at the top of the next row depends on this Tab.
    Press("Tab", Key::kTab);  // round to the oxygen box for the next row
  }
}

void MirroredDesktop::ShowEachPageThenTypeOnTheFirst() {
  const Rect tabs = model_.ScreenRectOf(ids::kPageControlId);
  struct Page {
    int tab;
    std::uint32_t shown;
    const char* why;
  };
  for (const Page& page : {Page{1, ids::kDescriptionLabelId, "the description page"},
                           Page{2, ids::kStatementLabelId, "the statement page"},
                           Page{0, ids::kOxygenEditBoxId, "the calculation page again"}}) {
    SCOPED_TRACE(page.why);
    // kTabs holds offsets from the tab control's origin, not screen points.
    Click(tabs.Origin() + kTabs[page.tab]);
    Move(kAway);
    EXPECT_TRUE(model_.Windows().IsShown(model_.ControlOf(page.shown)));
    ExpectOnScreenAsModelled(page.why);
  }
  EXPECT_TRUE(Focused(ids::kOxygenEditBoxId));
  Type("7");
  EXPECT_EQ(model_.TextOf(ids::kOxygenEditBoxId), "7");
  ExpectOnScreenAsModelled("typed after the page change");
}

void MirroredDesktop::FollowTheLinkAndSeeItVisited() {
  const Rect link = model_.ScreenRectOf(ids::kShopLinkId);
  Click(Middle(link));
  // The opener runs apart from the test, so its record file is polled for.
  ASSERT_TRUE(PollUntil(settle_, [&] { return fs::exists(work_ / "opened"); }));
  EXPECT_EQ(FileText(work_ / "opened"), "1\n" + std::string(ids::kShopAddress) + "\n");

  Move(kAway);
  // The model's opening runs on a worker too: its outcome arrives later.
  const Rect in_window = Rect::At(link.Origin() - WindowBounds().Origin(), link.GetSize());
  const Colour dark_red = Colour::Rgb(128, 0, 0);
  EXPECT_TRUE(PollUntil(settle_, [&] {
    // Running the model inside the poll lets the worker's outcome reach it.
    model_.Run();
    return HasPixel(model_.WindowPicture(), in_window, dark_red);
  }));
  ExpectOnScreenAsModelled("visited link");
}

void MirroredDesktop::EndWithEsc() {
  ExpectOnScreenAsModelled("first frame");
  // Escape goes only to the desktop: the model is not checked again. The exit status is waited for
  // for up to settle_.
  Xdotool({"key", "Escape"});
  ASSERT_TRUE(calculator_.has_value());
  EXPECT_EQ(calculator_->WaitForExit(settle_), 0);
}

}  // namespace evap::e2e
