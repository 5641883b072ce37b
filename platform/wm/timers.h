#pragma once

// Timers of the user-interface thread, on the screen's clock.  A timer fires
// first `interval` after it was set, then `interval` after each firing; a
// timer that fell behind fires once, not once per missed interval.

#include <optional>
#include <vector>

#include "platform/backend/input.h"
#include "platform/wm/events.h"
#include "platform/wm/window_id.h"

namespace evap::platform {

class Timers {
 public:
  struct Due {
    WindowId window;
    TimerId id = TimerId::kNone;
    TimerKind kind = TimerKind::kNormal;
  };

  // An interval below 1 ms counts as 1 ms.
  TimerId Set(WindowId window, Ticks interval, TimerKind kind, Ticks now);
  // Only a timer of `window` is killed; answers whether there was one.
  bool Kill(WindowId window, TimerId id);
  void KillAll(WindowId window);

  // The earliest due timer (the first set among equals), rescheduled.
  std::optional<Due> TakeDue(Ticks now);
  std::optional<Ticks> NextDue() const;
  bool AnyDue(Ticks now) const;

 private:
  struct Timer {
    TimerId id;
    WindowId window;
    Ticks interval;
    Ticks due;
    TimerKind kind;
  };
  std::vector<Timer> timers_;
  std::uint32_t next_id_ = 1;
};

}  // namespace evap::platform
