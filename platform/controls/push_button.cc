/*
 * Implements the push button handler with two pieces of state. press_ records which input started
 * a press (mouse or Space), and pressed_look_ records whether the face is drawn pressed. A mouse
 * press captures the pointer and tracks whether it stays over the button; a Space press completes
 * on key-up. Both routes end in Click, which clears the state and then calls the callback, while a
 * loss of focus or capture cancels a Space press or a mouse press without clicking.
 */
#include "platform/controls/push_button.h"

#include "platform/font/draw_text.h"
#include "platform/wm/window_system.h"

namespace evap::platform {
namespace {

constexpr Colour kFace = Colour::Rgb(225, 225, 225);
constexpr Colour kBorder = Colour::Rgb(173, 173, 173);
constexpr Colour kDefaultBorder = Colour::Rgb(0, 120, 215);
constexpr Colour kPressedFace = Colour::Rgb(204, 228, 247);
constexpr Colour kPressedBorder = Colour::Rgb(0, 84, 153);

// Every other pixel of a one-pixel ring just inside `r`.
void DottedFrame(Canvas& canvas, const Rect& r, Colour colour) {
  for (int x = r.left; x < r.right; ++x) {
    // Dots fall on even offsets from each corner's start: for left = 0, right = 5 the top and
    // bottom rows get x = 0, 2 and 4.
    if ((x - r.left) % 2 == 0) {
      canvas.SetPixel({x, r.top}, colour);
      canvas.SetPixel({x, r.bottom - 1}, colour);
    }
  }
  for (int y = r.top; y < r.bottom; ++y) {
    if ((y - r.top) % 2 == 0) {
      canvas.SetPixel({r.left, y}, colour);
      canvas.SetPixel({r.right - 1, y}, colour);
    }
  }
}

}  // namespace

void PushButton::RegisterClass(WindowSystem& windows) {
  if (windows.IsClassRegistered(kClassName)) return;
  WindowClass button;
  button.name = kClassName;
  EVAP_CHECK(windows.RegisterClass(std::move(button)).ok());
}

PushButton::PushButton(std::string label_gbk, std::function<void()> on_click)
    : label_(std::move(label_gbk)), on_click_(std::move(on_click)), font_(DefaultFont()) {}

void PushButton::OnPaint(Canvas& canvas) {
  const Rect all = System().ClientRect(Self());
  const bool focused = System().Focus() == Self();
  canvas.FillRect(all, pressed_look_ ? kPressedFace : kFace);
  // The pressed look wins over the focus: a focused button shows the blue border only while it is
  // not pressed.
  const Colour border = pressed_look_ ? kPressedBorder : focused ? kDefaultBorder : kBorder;
  canvas.FrameRegion(Region(all), border, 1, 1);
  TextFormat format;
  format.horizontal = HorizontalAlignment::kCentre;
  format.vertical = VerticalAlignment::kMiddle;
  const Colour ink = System().IsEnabled(Self()) ? Colour::Rgb(0, 0, 0) : kGreyText;
  DrawText(canvas, *font_, label_, all, format, ink);
  // The dotted ring lies 3 pixels in from each edge, inside the one-pixel border.
  if (focused) DottedFrame(canvas, all.Inflate(-3, -3), Colour::Rgb(0, 0, 0));
}

void PushButton::SetPressedLook(bool pressed) {
  // The early return keeps the frequent move events from repainting a button whose look has not
  // changed.
  if (pressed == pressed_look_) return;
  pressed_look_ = pressed;
  System().Invalidate(Self());
}

void PushButton::Click() {
  // The state is cleared before the callback, so the button is already idle when on_click_ runs.
  press_ = Press::kNone;
  SetPressedLook(false);
  if (on_click_) on_click_();
}

void PushButton::OnMouse(const MouseEvent& event) {
  const bool over = System().ClientRect(Self()).Contains(event.position);
  // A double-click starts a press just like a single press. Capture lets moves and the release
  // reach the button even outside it.
  if (event.action == MouseAction::kPress || event.action == MouseAction::kDoubleClick) {
    if (event.button != MouseButton::kLeft) return;
    System().SetFocus(Self());
    press_ = Press::kMouse;
    System().SetCapture(Self());
    SetPressedLook(true);
  } else if (press_ == Press::kMouse && event.action == MouseAction::kMove) {
    // The look follows the pointer during a mouse press: raised while outside, pressed again on
    // return.
    SetPressedLook(over);
  } else if (press_ == Press::kMouse && event.action == MouseAction::kRelease &&
             event.button == MouseButton::kLeft) {
    System().ReleaseCapture();
    // Only a release over the button clicks; a release outside cancels the press quietly.
    if (over) {
      Click();
    } else {
      press_ = Press::kNone;
      SetPressedLook(false);
    }
  }
}

KeyResult PushButton::OnKey(const KeyEvent& key) {
  // A Space with any modifier is left for others; every plain Space event is reported as handled,
  // even when it changes nothing.
  if (key.key != Key::kSpace || !key.modifiers.None()) return KeyResult::kNotHandled;
  // Auto-repeated key-downs, and a Space pressed during a mouse press, find press_ already set and
  // change nothing.
  if (key.action == KeyAction::kDown && press_ == Press::kNone) {
    press_ = Press::kSpace;
    SetPressedLook(true);
  } else if (key.action == KeyAction::kUp && press_ == Press::kSpace) {
    Click();
  }
  return KeyResult::kHandled;
}

void PushButton::OnFocusGained(WindowId) {
  System().Invalidate(Self());
}

void PushButton::OnFocusLost(WindowId) {
  // A mouse press survives the loss of focus, because it ends through capture. Only its look is
  // reset here, and the next move restores it.
  if (press_ == Press::kSpace) press_ = Press::kNone;
  SetPressedLook(false);
  System().Invalidate(Self());
}

void PushButton::OnCaptureLost() {
  // Losing capture ends a mouse press without a click.
  if (press_ != Press::kMouse) return;
  press_ = Press::kNone;
  SetPressedLook(false);
}

}  // namespace evap::platform
