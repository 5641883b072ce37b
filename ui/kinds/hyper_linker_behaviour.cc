// What a hyperlink box does on the screen: painting, following the pointer,
// opening its target on a press and showing how the opening went.
#include <any>

#include "platform/font/draw_text.h"
#include "platform/gfx/colour.h"
#include "platform/text/gbk.h"
#include "ui/kinds/hyper_linker_box.h"

namespace evap::ui {

void LinkControl::OnPaint(platform::Canvas& canvas) {
  if (box_ != nullptr) box_->Paint(canvas);
}

void LinkControl::OnMouse(const platform::MouseEvent& event) {
  if (box_ != nullptr) box_->Mouse(event);
}

void LinkControl::OnCaptureLost() {
  if (box_ != nullptr) box_->CaptureLost();
}

void LinkControl::OnPrivateMessage(const platform::PrivateMessage& message) {
  if (box_ != nullptr && std::any_cast<OutcomesWaiting>(&message.payload) != nullptr) {
    box_->ApplyOutcomes();
  }
}

void LinkControl::OnDestroyed() {
  if (box_ != nullptr) box_->ControlDestroyed();
}

void HyperLinkerBox::Paint(platform::Canvas& canvas) {
  const platform::Rect client = windows_.ClientRect(control_);
  canvas.FillRect(client, platform::ColourFromForm(data_.background_colour));
  const platform::TextFormat one_line{.horizontal = platform::HorizontalAlignment::kCentre,
                                      .vertical = platform::VerticalAlignment::kMiddle,
                                      .lines = platform::LineMode::kSingleLine,
                                      .access_keys = platform::AccessKeys::kLiteral,
                                      .clipping = platform::TextClipping::kNone};
  platform::DrawText(canvas, *font_, ShownText(), client, one_line, TextColour());
}

const std::string& HyperLinkerBox::ShownText() const {
  if (!data_.caption.empty()) return data_.caption;
  return data_.link_kind == 0 ? data_.email_address : data_.web_address;
}

platform::Colour HyperLinkerBox::TextColour() const {
  if (hot_) return HoverColour();
  return platform::ColourFromForm(visited_ ? data_.visited_colour : data_.normal_colour);
}

platform::Colour HyperLinkerBox::HoverColour() const {
  if (data_.hover_colour) return platform::ColourFromForm(*data_.hover_colour);
  return windows_.Values().selection;
}

void HyperLinkerBox::Mouse(const platform::MouseEvent& event) {
  if (event.action == platform::MouseAction::kMove) {
    Hover(event.position);
  } else if (event.action == platform::MouseAction::kPress &&
             event.button == platform::MouseButton::kLeft &&
             windows_.ClientRect(control_).Contains(event.position)) {
    // The second press of a double click arrives as kDoubleClick and opens
    // nothing.
    Press();
  }
}

void HyperLinkerBox::Hover(platform::Point position) {
  const bool inside = windows_.ClientRect(control_).Contains(position);
  // Step 1: the pointer has come over the box: hot, and the box keeps the
  // mouse to learn when it leaves.
  if (!hot_) {
    if (!inside) return;
    hot_ = true;
    Repaint();
    windows_.SetCapture(control_);
    return;
  }
  // Step 2: the pointer has left: no longer hot, the mouse let go.
  if (!inside) {
    hot_ = false;
    if (windows_.Capture() == control_) windows_.ReleaseCapture();
    Repaint();
    return;
  }
  // Step 3: still over the box, but another window took the mouse: take it
  // back.
  if (windows_.Capture() != control_) windows_.SetCapture(control_);
}

void HyperLinkerBox::CaptureLost() {
  // Another window took the mouse, or the box was hidden or disabled: with
  // the pointer no longer over the box nothing would tell it the pointer
  // left, so it stops being hot now.
  if (!hot_) return;
  if (windows_.IsShown(control_) &&
      windows_.WindowFromPoint(windows_.PointerPosition()) == control_) {
    return;
  }
  hot_ = false;
  Repaint();
}

std::string HyperLinkerBox::Target() const {
  if (data_.link_kind != 0) return data_.web_address;
  if (data_.email_address.empty()) return {};
  return "mailto:" + data_.email_address;
}

void HyperLinkerBox::Press() {
  const std::string target = Target();
  // Nothing to open, or no way to open it: the opening failed at once.  The
  // colour changes at the next repaint.
  if (target.empty() || !StartOpening(shell_, platform::GbkToUtf8(target), relay_).ok()) {
    visited_ = false;
  }
}

void HyperLinkerBox::ApplyOutcomes() {
  for (const Opening outcome : relay_->TakeOutcomes()) {
    visited_ = outcome == Opening::kOpened;
    if (visited_) Repaint();
  }
}

}  // namespace evap::ui
