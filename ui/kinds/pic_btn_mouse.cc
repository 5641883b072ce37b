// The picture button and the mouse.  A push button tracks the pointer with
// the mouse capture: hot while the pointer is over it, pressed while the left
// button is held over it (wherever the press began), and it clicks on any
// release inside its rectangle.  A toggle button flips on a release inside
// it.  A disabled button only lets go of the capture.  No key does anything.

#include "ui/kinds/pic_btn_component.h"

namespace evap::ui {

using platform::MouseAction;
using platform::MouseButton;
using platform::MouseEvent;

void PicBtnComponent::Mouse(const MouseEvent& event) {
  if (Enabled() == platform::Enablement::kDisabled) {
    if (event.action == MouseAction::kMove) ReleaseOwnCapture();
    return;
  }
  if (toggle_) {
    ToggleButtonMouse(event);
  } else {
    PushButtonMouse(event);
  }
}

void PicBtnComponent::PushButtonMouse(const MouseEvent& event) {
  const bool left = event.button == MouseButton::kLeft;
  switch (event.action) {
    case MouseAction::kPress:
      if (!left || !InsideClient(event.position)) return;
      SetVisualState(ButtonState::kPressed);
      windows_.SetCapture(control_);
      return;
    case MouseAction::kDoubleClick:
      // The second press of a double click shows nothing; its release clicks.
      return;
    case MouseAction::kMove:
      if (PointerOverButton(event.position)) {
        if (windows_.Capture() != control_) windows_.SetCapture(control_);
        SetVisualState(event.held.left ? ButtonState::kPressed : ButtonState::kHot);
      } else {
        if (!event.held.left) ReleaseOwnCapture();
        SetVisualState(ButtonState::kNormal);
      }
      return;
    case MouseAction::kRelease:
      if (!left) return;
      ReleaseOwnCapture();
      if (!InsideClient(event.position)) return;
      SetVisualState(ButtonState::kNormal);
      RaiseClick();
      return;
  }
}

void PicBtnComponent::ToggleButtonMouse(const MouseEvent& event) {
  if (event.action == MouseAction::kMove) {
    ReleaseOwnCapture();
    return;
  }
  if (event.action != MouseAction::kRelease || event.button != MouseButton::kLeft) return;
  ReleaseOwnCapture();
  if (!InsideClient(event.position)) return;
  selected_ = !selected_;
  SetVisualState(RestingState());
  RaiseClick();
}

// The pointer is over the button when the window under it is the button
// (the cut-away corners belong to what lies beneath), or when no window is
// there and the point is inside the button's rectangle.
bool PicBtnComponent::PointerOverButton(platform::Point client) const {
  const platform::WindowId under =
      windows_.WindowFromPoint(windows_.ClientToScreen(control_, client));
  if (under) return under == control_;
  return InsideClient(client);
}

// Releases count by the rectangle, corners included.
bool PicBtnComponent::InsideClient(platform::Point client) const {
  return windows_.ClientRect(control_).Contains(client);
}

void PicBtnComponent::ReleaseOwnCapture() {
  if (windows_.Capture() == control_ && control_) windows_.ReleaseCapture();
}

// A push button that loses the capture to anything else (another window
// taking it, being hidden or disabled) is no longer pressed or hot.
void PicBtnComponent::CaptureLost() {
  if (!toggle_) SetVisualState(ButtonState::kNormal);
}

void PicBtnComponent::RaiseClick() {
  EventRecord click{.window_id = window_id_, .component_id = component_id_, .event = 0};
  (void)notifications_.RaiseEvent(click);
}

}  // namespace evap::ui
