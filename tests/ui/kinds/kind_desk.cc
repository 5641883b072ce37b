/*
 * Builds the desk's parent window and turns a kind's bytes and a rectangle into the creation
 * parameters a component expects. The constructor registers the white parent class only if the
 * window system lacks it, creates and activates a frameless shown window, then runs pending
 * messages so the parent is painted before any test looks at the screen. Params points every
 * component at the desk's own window system, notification recorder and services.
 */
#include "tests/ui/kinds/kind_desk.h"

#include <gtest/gtest.h>

namespace evap::ui::testing {

namespace {
constexpr const char* kDeskClass = "KindDeskParent";
}

KindDesk::KindDesk() {
  if (!windows.IsClassRegistered(kDeskClass)) {
    platform::WindowClass parent_class;
    parent_class.name = kDeskClass;
    parent_class.background = platform::Colour::Rgb(255, 255, 255);
    EXPECT_TRUE(windows.RegisterClass(parent_class).ok());
  }
  platform::WindowParams params;
  params.class_name = kDeskClass;
  params.rect = platform::Rect::Sized(0, 0, 420, 374);
  params.style.visible = true;
  params.frame.kind = platform::FrameKind::kNone;
  auto made = windows.Create(params);
  EXPECT_TRUE(made.ok());
  // If creation failed, the parent becomes a default-constructed id, so later calls get that id
  // rather than dereferencing a failed result.
  parent = made.ok() ? *made : platform::WindowId{};
  windows.Activate(parent);
  Run();
}

CreateParams KindDesk::Params(std::span<const std::uint8_t> kind_data, platform::Rect rect,
                              std::uint32_t component_id) {
  CreateParams params{
      .kind_data = kind_data,
      .disabled = false,
      .tab_stop = false,
      .parent = parent,
      .rect = rect,
      .window_id = kDeskWindowId,
      .component_id = component_id,
      .control_id = 100,
      .windows = windows,
      .notifications = notifications,
  };
  // This points at the desk's own member, so the returned parameters are only usable while this
  // desk is alive.
  params.services = &services;
  return params;
}

platform::Point KindDesk::OnScreen(platform::Point client) const {
  return windows.ClientToScreen(parent, client);
}

}  // namespace evap::ui::testing
