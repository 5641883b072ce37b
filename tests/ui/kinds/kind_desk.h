#pragma once

// A desk for testing one component kind on its own: a headless screen, a
// window system, a recording notification entry, recording shell and kind
// services, and a plain visible top-level window to put components in.
//
//     KindDesk desk;
//     auto label = CreateLabel(desk.Params(bytes, Rect::Sized(10, 10, 100, 24)));
//     desk.windows.Show(label->Control(), Visibility::kShown);
//     desk.Run();
//     EXPECT_EQ(desk.screen.PixelAt(desk.OnScreen({12, 12})), ...);

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/backend/headless_screen.h"
#include "platform/shell/recording_fakes.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_services.h"
#include "ui/kinds/notifications.h"

namespace evap::ui::testing {

// Writes down every notification; RaiseEvent runs `on_event` (a handler
// stand-in, which may set the record's result) and answers `raise_answer`.
class RecordingNotifications final : public Notifications {
 public:
  int RaiseEvent(EventRecord& record) override {
    events.push_back(record);
    if (on_event) on_event(record);
    return raise_answer;
  }
  void ComponentDestroyed(std::uint32_t window_id, std::uint32_t component_id) override {
    destroyed.push_back({window_id, component_id});
  }
  void ShowCurrentPage(std::uint32_t window_id, std::uint32_t component_id) override {
    pages_shown.push_back({window_id, component_id});
  }

  struct Unit {
    std::uint32_t window_id = 0;
    std::uint32_t component_id = 0;
    friend bool operator==(const Unit&, const Unit&) = default;
  };
  std::vector<EventRecord> events;
  std::vector<Unit> destroyed;
  std::vector<Unit> pages_shown;
  std::function<void(EventRecord&)> on_event;
  int raise_answer = 1;
};

inline constexpr std::uint32_t kDeskWindowId = 0x52010001;
inline constexpr std::uint32_t kDeskComponentId = 0x16010042;

struct KindDesk {
  // The parent: a frameless white top-level window of 420 x 374 at (0, 0),
  // shown and active.
  KindDesk();

  // What LoadWindow would hand a component of the window at `rect` in the
  // parent's client area (the services set, as the library sets them).
  CreateParams Params(std::span<const std::uint8_t> kind_data, platform::Rect rect,
                      std::uint32_t component_id = kDeskComponentId);
  // Handles everything waiting and puts it on the screen.
  void Run() { windows.ProcessPendingMessages(); }
  // A point of the parent's client area on the screen.
  platform::Point OnScreen(platform::Point client) const;

  // The notification entry and the services outlive the window system.
  RecordingNotifications notifications;
  std::shared_ptr<platform::RecordingShell> shell = std::make_shared<platform::RecordingShell>();
  KindServices services{.shell = shell, .application_icon = nullptr, .hand_pointer = nullptr};
  platform::HeadlessScreen screen;
  platform::WindowSystem windows{screen};
  platform::WindowId parent;
};

}  // namespace evap::ui::testing
