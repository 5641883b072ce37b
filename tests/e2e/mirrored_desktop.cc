#include "tests/e2e/mirrored_desktop.h"

#include "tests/e2e/desktop_tools.h"
#include "tests/e2e/window_match.h"

namespace evap::e2e {

using platform::Key;

void MirroredDesktop::Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  Result<std::string> done = RunTool(arguments);
  ASSERT_TRUE(done.ok()) << done.error().message;
}

void MirroredDesktop::Move(platform::Point to) {
  Xdotool({"mousemove", std::to_string(to.x), std::to_string(to.y)});
  if (nudge_after_move_) {
    Xdotool({"mousemove_relative", "--", "1", "0"});
    Xdotool({"mousemove_relative", "--", "-1", "0"});
  }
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
  if (modifiers.ctrl) screen.PressKey(Key::kControl, modifiers);
  if (modifiers.shift) screen.PressKey(Key::kShift, modifiers);
  screen.TypeKey(key, modifiers);
  if (modifiers.shift) screen.ReleaseKey(Key::kShift, {.ctrl = modifiers.ctrl});
  if (modifiers.ctrl) screen.ReleaseKey(Key::kControl);
  model_.Run();
}

void MirroredDesktop::Retype(const std::string& utf8) {
  Press("ctrl+a", Key::kA, platform::kWithCtrl);
  if (utf8.empty()) {
    Press("BackSpace", Key::kBackspace);
  } else {
    Type(utf8);
  }
}

void MirroredDesktop::ExpectOnScreenAsModelled(const std::string& what) {
  const std::vector<platform::Surface> frames =
      FramesToCome(model_.Screen(), model_.Windows(), model_.ControlOf(0));
  const Status shown = WaitUntilShownAs(window_, WindowBounds(), frames, work_, what);
  EXPECT_TRUE(shown.ok()) << shown.error().message;
}

}  // namespace evap::e2e
