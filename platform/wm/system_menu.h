#pragma once

// SystemMenu: the small menu of a top-level window's icon (also Alt+Space,
// or a right click on the title bar).  It is a window of its own, always on
// top and never active; while open it holds the mouse and the keys.  Choosing
// an item (a release over it, Enter, or its access key) carries out its
// command on the owner; Esc, a press elsewhere or losing the mouse closes
// it.  A second press on the owner's icon in double-click time closes the
// owner, as a double click on the icon does.

#include <string>
#include <string_view>
#include <vector>

#include "platform/wm/frame.h"
#include "platform/wm/window_handler.h"

namespace evap::platform {

enum class SystemCommand { kMove, kClose };

// The window class of the menu's window; the window system registers it.
inline constexpr std::string_view kSystemMenuClass = "#SystemMenu";

class SystemMenu final : public WindowHandler {
 public:
  struct Item {
    std::string text;  // GBK, with "&" before the access key
    Key access_key = Key::kUnknown;
    SystemCommand command = SystemCommand::kClose;
  };

  // The items of `owner`'s menu: Move when it may move, then Close.
  static std::vector<Item> ItemsFor(const FrameStyle& frame);
  // The outer size of a menu with `count` items.
  static Size SizeFor(std::size_t count);

  SystemMenu(WindowId owner, std::vector<Item> items, Rect owner_icon, Ticks opened,
             const TitleTextPainter* painter);

  void OnCreate() override;
  void OnPaint(Canvas& canvas) override;
  void OnMouse(const MouseEvent& event) override;
  KeyResult OnKey(const KeyEvent& key) override;
  void OnCaptureLost() override;

 private:
  int ItemAt(Point client) const;
  void PressOutside(const MouseEvent& event);
  void Highlight(int index);
  void Choose(int index);
  void Dismiss();

  WindowId owner_;
  std::vector<Item> items_;
  Rect owner_icon_;  // on the screen
  Ticks opened_;
  const TitleTextPainter* painter_;
  int highlighted_ = -1;
};

}  // namespace evap::platform
