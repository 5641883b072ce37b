#pragma once

// EventRecord: what a component hands the runtime when it raises an event.
// The fields and their order are fixed; every field is 32 bits.
//
//     EventRecord click{.window_id = 0x52010001, .component_id = 0x16010016, .event = 0};
//     notifications.RaiseEvent(click);   // 1: a handler ran; 0: none did
//
// Kind-specific events count from 0 (the picture button's click is 0, an
// edit box's content change is 0, a tab control's page change is 0); events
// common to every kind are negative.

#include <array>
#include <cstdint>

namespace evap::ui {

inline constexpr std::uint32_t kMaxEventArguments = 5;

// The common event "focus gained", raised by the runtime for the unit that
// holds the keyboard focus once a window has been shown.
inline constexpr std::int32_t kFocusGainedEvent = -7;

// The component id of a window's own unit in events and notifications.
inline constexpr std::uint32_t kWindowItself = 0;

struct EventRecord {
  std::uint32_t window_id = 0;
  std::uint32_t component_id = 0;  // kWindowItself: the window raises it
  std::int32_t event = 0;
  std::uint32_t argument_count = 0;  // 0 to kMaxEventArguments
  std::array<std::uint32_t, kMaxEventArguments> arguments{};
  std::uint32_t result_flag = 0;  // 1 when the handler delivered a result
  std::uint32_t result = 0;
};

}  // namespace evap::ui
