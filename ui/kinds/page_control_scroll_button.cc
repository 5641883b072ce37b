/*
 * A small push button window for scrolling a tab strip: made 17 by 17 under a parent with a hint
 * text and a press callback, it paints a raised or sunken face with an optional centred image,
 * runs the callback on a left press and pops back up on release or when capture is lost. A tooltip
 * carrying the hint is made once the window exists and dropped when it is destroyed.
 */
#include "ui/kinds/page_control_scroll_button.h"

#include "base/check.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/edge.h"

namespace evap::ui {

using platform::WindowId;
using platform::WindowSystem;

Result<WindowId> PageScrollButton::Create(WindowSystem& windows, WindowId parent,
                                          std::string hint_gbk, std::function<void()> on_press) {
  // The class is registered by the first Create only; a failed registration stops at the check.
  if (!windows.IsClassRegistered(kClassName)) {
    platform::WindowClass button;
    button.name = kClassName;
    EVAP_CHECK(windows.RegisterClass(std::move(button)).ok());
  }
  platform::WindowParams params;
  params.class_name = kClassName;
  params.parent = parent;
  params.rect = platform::Rect::Sized(0, 0, 17, 17);
  return windows.Create(
      params, std::make_unique<PageScrollButton>(std::move(hint_gbk), std::move(on_press)));
}

PageScrollButton* PageScrollButton::Find(const WindowSystem& windows, WindowId id) {
  // The class name is checked before the cast, so windows of other classes give null.
  if (windows.ClassName(id) != kClassName) return nullptr;
  return static_cast<PageScrollButton*>(windows.HandlerOf(id));
}

PageScrollButton::PageScrollButton(std::string hint_gbk, std::function<void()> on_press)
    : hint_text_(std::move(hint_gbk)), on_press_(std::move(on_press)) {}

void PageScrollButton::SetImage(const platform::Surface* image) {
  // Keeps its own copy of the image; null clears it.
  image_ = image != nullptr ? *image : platform::Surface();
  System().Invalidate(Self());
}

void PageScrollButton::OnCreate() {
  // Made here because the tooltip needs this window's id, which exists only once created.
  hint_ = std::make_unique<platform::Tooltip>(System(), Self(), hint_text_);
}

void PageScrollButton::OnPaint(platform::Canvas& canvas) {
  const platform::Rect all = System().ClientRect(Self());
  canvas.FillRect(all, platform::kButtonFace);
  platform::DrawEdge(canvas, all, pressed_ ? platform::Edge::kSunken : platform::Edge::kRaised);
  if (image_.IsEmpty()) return;
  // A pressed button shifts its image one pixel down and right.
  const int shift = pressed_ ? 1 : 0;
  canvas.BlendSurface(
      {(all.Width() - image_.Width()) / 2 + shift, (all.Height() - image_.Height()) / 2 + shift},
      image_);
}

void PageScrollButton::OnMouse(const platform::MouseEvent& event) {
  if (hint_) hint_->Relay(event);
  const bool left = event.button == platform::MouseButton::kLeft;
  if ((event.action == platform::MouseAction::kPress ||
       event.action == platform::MouseAction::kDoubleClick) &&
      left) {
    // Capture makes the release reach this button even when the pointer has left it; the pressed
    // look is set before the callback runs.
    System().SetCapture(Self());
    SetPressed(true);
    // The press may hide or destroy this button: nothing of it is used after.
    if (on_press_) on_press_();
  } else if (event.action == platform::MouseAction::kRelease && left) {
    // Releases capture only when this button still holds it.
    if (System().Capture() == Self()) System().ReleaseCapture();
    SetPressed(false);
  }
}

void PageScrollButton::OnCaptureLost() {
  // Pops the button up when capture goes elsewhere without a release.
  SetPressed(false);
}

void PageScrollButton::OnDestroyed() {
  hint_.reset();
}

void PageScrollButton::SetPressed(bool pressed) {
  // Repaints only when the state actually changes.
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  System().Invalidate(Self());
}

}  // namespace evap::ui
