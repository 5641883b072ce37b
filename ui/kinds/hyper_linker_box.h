#pragma once

// HyperLinkerBox: the component behind CreateHyperLinker (hyper_linker.h),
// for the two files that make it: hyper_linker.cc (creation, the control's
// lifetime, properties) and hyper_linker_behaviour.cc (painting, hover,
// pressing, the outcomes of openings).

#include <memory>
#include <string>

#include "platform/font/font.h"
#include "platform/gfx/canvas.h"
#include "platform/shell/shell.h"
#include "platform/wm/events.h"
#include "platform/wm/window_handler.h"
#include "platform/wm/window_system.h"
#include "ui/form/hyper_linker_data.h"
#include "ui/kinds/component.h"
#include "ui/kinds/link_opener.h"

namespace evap::ui {

class HyperLinkerBox;

// The control's handler: hands everything to its box while attached.  The
// box detaches it before it destroys or replaces the control itself.
class LinkControl final : public platform::WindowHandler {
 public:
  explicit LinkControl(HyperLinkerBox* box) : box_(box) {}
  void Detach() { box_ = nullptr; }

  void OnPaint(platform::Canvas& canvas) override;
  void OnMouse(const platform::MouseEvent& event) override;
  void OnCaptureLost() override;
  void OnPrivateMessage(const platform::PrivateMessage& message) override;
  void OnDestroyed() override;

 private:
  HyperLinkerBox* box_;
};

class HyperLinkerBox final : public Component {
 public:
  HyperLinkerBox(const CreateParams& params, HyperLinkerData data);
  ~HyperLinkerBox() override;
  HyperLinkerBox(const HyperLinkerBox&) = delete;
  HyperLinkerBox& operator=(const HyperLinkerBox&) = delete;

  // Makes the control, hidden, at `rect` in `parent`; false when it cannot
  // be made.
  [[nodiscard]] bool Build(platform::WindowId parent, const platform::Rect& rect);

  platform::WindowId Control() const override { return control_; }
  std::optional<PropertyType> TypeOf(std::uint32_t kind_index) const override;
  PropertyValue Read(std::uint32_t kind_index) const override;
  WriteOutcome Write(std::uint32_t kind_index, const PropertyValue& value) override;
  void Recreate() override;

  // --- From the control (hyper_linker_behaviour.cc) ----------------------------
  void Paint(platform::Canvas& canvas);
  void Mouse(const platform::MouseEvent& event);
  void CaptureLost();
  void ApplyOutcomes();
  void ControlDestroyed();

 private:
  [[nodiscard]] Result<platform::WindowId> MakeControl(platform::WindowId parent,
                                                       const platform::Rect& rect);
  void DetachHandler(platform::WindowId control);
  void Repaint();
  // hyper_linker_behaviour.cc
  void Hover(platform::Point position);
  void Press();
  std::string Target() const;  // GBK; empty: nothing to open
  const std::string& ShownText() const;
  platform::Colour TextColour() const;
  platform::Colour HoverColour() const;

  platform::WindowSystem& windows_;
  Notifications& notifications_;
  std::shared_ptr<platform::Shell> shell_;
  std::shared_ptr<const platform::Cursor> hand_pointer_;
  std::uint32_t window_id_;
  std::uint32_t component_id_;
  bool disabled_;
  HyperLinkerData data_;
  std::shared_ptr<const platform::Font> font_;
  bool hot_ = false;      // the pointer is over the box
  bool visited_ = false;  // the last opening that ended succeeded
  platform::WindowId control_;
  std::shared_ptr<OpeningRelay> relay_;
};

}  // namespace evap::ui
