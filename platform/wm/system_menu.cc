/*
 * A pop-up window handler that lists a top-level window's commands as fixed-height rows inside a
 * padded border. It takes the mouse capture when created, so every press reaches OnMouse, even one
 * outside the menu. Moving the mouse or pressing Up and Down moves a single highlight index, and
 * each change repaints the menu. Choosing an item destroys the menu first and then runs the item's
 * command on the owner. Escape, a press outside the menu or losing the capture destroys the menu
 * without running anything.
 */
#include "platform/wm/system_menu.h"

#include "platform/text/gbk.h"
#include "platform/wm/window_system.h"

namespace evap::platform {
namespace {

constexpr int kItemHeight = 22;
constexpr int kMenuWidth = 180;
constexpr int kPadding = 3;  // border and space above the first and below the last item
constexpr Colour kMenuBackground = Colour::Rgb(242, 242, 242);
constexpr Colour kMenuBorder = Colour::Rgb(204, 204, 204);
constexpr Colour kMenuHighlight = Colour::Rgb(204, 232, 255);
constexpr Colour kMenuHighlightBorder = Colour::Rgb(153, 209, 255);

// The literals below are expected to convert; EVAP_CHECK guards the conversion instead of
// returning an error.
std::string Gbk(std::string_view utf8) {
  Result<std::string> gbk = Utf8ToGbk(utf8);
  EVAP_CHECK(gbk.ok());
  return *gbk;
}

// Row i starts kPadding + i * kItemHeight down. For example, item 1 has left 3, top 25, width 174
// and height 22.
Rect ItemRect(int index) {
  return Rect::Sized(kPadding, kPadding + index * kItemHeight, kMenuWidth - 2 * kPadding,
                     kItemHeight);
}

}  // namespace

std::vector<SystemMenu::Item> SystemMenu::ItemsFor(const FrameStyle& frame) {
  std::vector<Item> items;
  if (frame.movable) items.push_back({Gbk("移动(&M)"), Key::kM, SystemCommand::kMove});
  items.push_back({Gbk("关闭(&C)"), Key::kC, SystemCommand::kClose});
  return items;
}

// Matches ItemRect: two items give a menu 180 wide and 2*3 + 2*22 = 50 high.
Size SystemMenu::SizeFor(std::size_t count) {
  return {kMenuWidth, 2 * kPadding + static_cast<int>(count) * kItemHeight};
}

SystemMenu::SystemMenu(WindowId owner, std::vector<Item> items, Rect owner_icon, Ticks opened,
                       const TitleTextPainter* painter)
    : owner_(owner),
      items_(std::move(items)),
      owner_icon_(owner_icon),
      opened_(opened),
      painter_(painter) {}

void SystemMenu::OnCreate() {
  System().SetCapture(Self());
}

void SystemMenu::OnPaint(Canvas& canvas) {
  const Rect all = System().ClientRect(Self());
  canvas.FillRect(all, kMenuBackground);
  canvas.FrameRegion(Region(all), kMenuBorder, 1, 1);
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const Rect item = ItemRect(i);
    if (i == highlighted_) {
      canvas.FillRect(item, kMenuHighlight);
      canvas.FrameRegion(Region(item), kMenuHighlightBorder, 1, 1);
    }
    if (painter_ != nullptr) {
      // The sub-canvas starts 30 pixels into the row and ends 8 before its right edge, so the text
      // area at its origin is Width() - 38 wide.
      Canvas text = canvas.Sub(Rect{item.left + 30, item.top, item.right - 8, item.bottom});
      painter_->DrawTitle(text, Rect::At({0, 0}, {item.Width() - 38, item.Height()}),
                          items_[static_cast<std::size_t>(i)].text, Colour::Rgb(0, 0, 0),
                          TitleMarks::kAccessKeys);
    }
  }
}

int SystemMenu::ItemAt(Point client) const {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (ItemRect(i).Contains(client)) return i;
  }
  // -1 means no row; passing it to Highlight clears the highlight.
  return -1;
}

void SystemMenu::Highlight(int index) {
  // An unchanged index causes no repaint.
  if (index == highlighted_) return;
  highlighted_ = index;
  System().Invalidate(Self());
}

void SystemMenu::OnMouse(const MouseEvent& event) {
  WindowSystem& windows = System();
  const int item = ItemAt(event.position);
  switch (event.action) {
    case MouseAction::kMove:
      Highlight(item);
      return;
    case MouseAction::kRelease:
      // A release off every item, or with another button, leaves the menu open.
      if (item >= 0 && event.button == MouseButton::kLeft) Choose(item);
      return;
    case MouseAction::kPress:
    case MouseAction::kDoubleClick:
      // Because the menu holds the capture, presses outside it arrive here too; this test
      // separates them.
      if (windows.ClientRect(Self()).Contains(event.position)) {
        Highlight(item);
      } else {
        PressOutside(event);
      }
      return;
  }
}

// A press elsewhere closes the menu; on the owner's icon, soon after the
// press that opened the menu, it is the second press of a double click.
void SystemMenu::PressOutside(const MouseEvent& event) {
  WindowSystem& windows = System();
  const bool on_icon = owner_icon_.Contains(windows.ClientToScreen(Self(), event.position));
  // Measured from the press that opened the menu, against double_click_time (500 ticks by
  // default).
  const bool in_time = windows.GetScreen().Now() - opened_ <= windows.Values().double_click_time;
  // Dismiss destroys this window and then its handler, so the owner id and the window system are
  // read before it and no member is used afterwards.
  const WindowId owner = owner_;
  Dismiss();
  if (on_icon && in_time && event.button == MouseButton::kLeft) {
    windows.RunSystemCommand(owner, SystemCommand::kClose);
  }
}

KeyResult SystemMenu::OnKey(const KeyEvent& key) {
  // Every key, key-ups included, reports kHandled, so while the menu is open the window system
  // applies none of its own keys.
  if (key.action != KeyAction::kDown) return KeyResult::kHandled;
  const int count = static_cast<int>(items_.size());
  switch (key.key) {
    case Key::kUp:
      // Both directions wrap. With two items, Up from -1 or 0 goes to 1, Down from 1 goes to 0,
      // and Down from -1 goes to 0.
      Highlight(highlighted_ <= 0 ? count - 1 : highlighted_ - 1);
      break;
    case Key::kDown:
      Highlight(highlighted_ + 1 >= count ? 0 : highlighted_ + 1);
      break;
    case Key::kEnter:
      if (highlighted_ >= 0) Choose(highlighted_);
      break;
    case Key::kEscape:
      Dismiss();
      break;
    default:
      // A key equal to an item's access key chooses that item, for example M for Move.
      for (int i = 0; i < count; ++i) {
        if (items_[static_cast<std::size_t>(i)].access_key == key.key) Choose(i);
      }
      break;
  }
  return KeyResult::kHandled;
}

void SystemMenu::OnCaptureLost() {
  Dismiss();
}

void SystemMenu::Choose(int index) {
  WindowSystem& windows = System();
  // Copied before Dismiss for the same reason as in PressOutside.
  const WindowId owner = owner_;
  const SystemCommand command = items_[static_cast<std::size_t>(index)].command;
  Dismiss();
  windows.RunSystemCommand(owner, command);
}

void SystemMenu::Dismiss() {
  System().Destroy(Self());
}

}  // namespace evap::platform
