#pragma once

// PicBtnComponent: the picture button behind CreatePicBtn (pic_btn.h).  Its
// control is a child window whose handler hands everything to it; the mouse
// rules are in pic_btn_mouse.cc, the pictures and the shape in PicBtnLook.

#include <cstdint>
#include <optional>

#include "platform/wm/events.h"
#include "platform/wm/window_system.h"
#include "ui/form/pic_btn_data.h"
#include "ui/kinds/component.h"
#include "ui/kinds/pic_btn_look.h"

namespace evap::ui {

class PicBtnComponent final : public Component {
 public:
  // Makes the control (hidden); Control() finds nothing when it cannot be
  // made.
  PicBtnComponent(const CreateParams& params, const PicBtnData& data);
  ~PicBtnComponent() override;
  PicBtnComponent(const PicBtnComponent&) = delete;
  PicBtnComponent& operator=(const PicBtnComponent&) = delete;

  // Component
  platform::WindowId Control() const override { return control_; }
  std::optional<PropertyType> TypeOf(std::uint32_t kind_index) const override;
  PropertyValue Read(std::uint32_t kind_index) const override;
  WriteOutcome Write(std::uint32_t kind_index, const PropertyValue& value) override;
  void Recreate() override;

  // What the control's handler passes on.
  void Paint(platform::Canvas& canvas);
  void Mouse(const platform::MouseEvent& event);
  void EnabledChanged();
  void CaptureLost();
  void ControlDestroyed();

 private:
  class Handler;

  [[nodiscard]] std::optional<platform::WindowId> MakeControl(platform::WindowId parent,
                                                              const platform::Rect& rect);
  platform::Enablement Enabled() const;
  // Stores the state; when it changed, rebuilds the shape and repaints now.
  void SetVisualState(ButtonState state);
  void RebuildShapeAndRepaint();
  // The state a button of this type shows while nothing happens to it.
  ButtonState RestingState() const;

  // Properties.
  void SetButtonType(std::int32_t value);
  void SetSelected(bool selected);
  void SetPicture(PictureSlot slot, std::span<const std::uint8_t> bytes);
  void SetTransparentColour(FormColour colour);

  // The mouse table (pic_btn_mouse.cc).
  void PushButtonMouse(const platform::MouseEvent& event);
  void ToggleButtonMouse(const platform::MouseEvent& event);
  bool PointerOverButton(platform::Point client) const;
  bool InsideClient(platform::Point client) const;
  void ReleaseOwnCapture();
  // The handler may destroy anything, this button's control included: the
  // caller does nothing with the control after it.
  void RaiseClick();

  platform::WindowSystem& windows_;
  Notifications& notifications_;
  std::uint32_t window_id_;
  std::uint32_t component_id_;
  bool tab_stop_;

  std::uint32_t button_type_;  // as stored or last written
  bool toggle_;                // ButtonType is 1
  bool selected_;
  PicBtnLook look_;
  ButtonState state_ = ButtonState::kNormal;

  platform::WindowId control_;
  Handler* handler_ = nullptr;  // owned by the window system; detached before we go
};

}  // namespace evap::ui
