/*
 * Keeps the timers in an unsorted vector and finds due ones by scanning it. Each timer stores its
 * next due tick; when TakeDue fires a timer, it moves that tick to now plus the interval. Because
 * of this, a late timer fires only once and starts its period again from the moment it fired.
 */
#include "platform/wm/timers.h"

#include <algorithm>

namespace evap::platform {

TimerId Timers::Set(WindowId window, Ticks interval, TimerKind kind, Ticks now) {
  interval = std::max(interval, Ticks{1});
  const TimerId id{next_id_++};
  // On wraparound the counter skips 0, so no new id is made from 0.
  if (next_id_ == 0) next_id_ = 1;
  timers_.push_back({id, window, interval, now + interval, kind});
  return id;
}

bool Timers::Kill(WindowId window, TimerId id) {
  auto it = std::find_if(timers_.begin(), timers_.end(),
                         [&](const Timer& t) { return t.id == id && t.window == window; });
  if (it == timers_.end()) return false;
  timers_.erase(it);
  return true;
}

void Timers::KillAll(WindowId window) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

std::optional<Timers::Due> Timers::TakeDue(Ticks now) {
  auto earliest = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    // The strict < keeps the first-set timer among equal due times, because Set appends.
    if (it->due <= now && (earliest == timers_.end() || it->due < earliest->due)) earliest = it;
  }
  if (earliest == timers_.end()) return std::nullopt;
  // A timer due at 100 with interval 100, taken at now 250, becomes due at 350, not 200.
  earliest->due = now + earliest->interval;
  return Due{earliest->window, earliest->id, earliest->kind};
}

std::optional<Ticks> Timers::NextDue() const {
  std::optional<Ticks> next;
  for (const Timer& t : timers_) {
    if (!next || t.due < *next) next = t.due;
  }
  return next;
}

bool Timers::AnyDue(Ticks now) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due <= now; });
}

}  // namespace evap::platform
