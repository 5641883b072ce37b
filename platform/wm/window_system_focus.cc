// Keyboard focus, activation of top-level windows and the mouse capture.
#include "platform/wm/window_system.h"

namespace evap::platform {

WindowId WindowSystem::Focus() const {
  return Exists(focus_) ? focus_ : WindowId{};
}

WindowId WindowSystem::ActiveWindow() const {
  return Exists(active_) ? active_ : WindowId{};
}

WindowId WindowSystem::Capture() const {
  return Exists(capture_) ? capture_ : WindowId{};
}

bool WindowSystem::SetFocus(WindowId id) {
  if (id.IsNone()) {
    ChangeFocus({});
    return true;
  }
  const WindowRecord* w = Find(id);
  if (w == nullptr || w->being_destroyed || !tree_.IsShown(id) || !tree_.IsEnabled(id)) {
    return false;
  }
  const WindowId top = tree_.TopLevelOf(id);
  if (top != ActiveWindow()) {
    ChangeActive(top, id);
  } else {
    ChangeFocus(id);
  }
  return Focus() == id;
}

// The window losing the focus hears of it first, then the one gaining it;
// a handler that moves the focus on meanwhile wins.
void WindowSystem::ChangeFocus(WindowId next) {
  const WindowId previous = Focus();
  if (previous == next) return;
  focus_ = next;
  Notify(previous, [&](WindowHandler& h) { h.OnFocusLost(next); });
  if (focus_ == next) Notify(next, [&](WindowHandler& h) { h.OnFocusGained(previous); });
}

void WindowSystem::Activate(WindowId top) {
  if (top && (!Exists(top) || !tree_.Get(top).IsTopLevel() || !tree_.IsShown(top))) return;
  ChangeActive(top, {});
}

// Steps: 1. the old active window hears of its deactivation while the focus
// is still in it, then loses the focus; 2. the new one comes to the front,
// hears of its activation, and takes the focus (`focus_target` if given,
// else itself) unless the focus already lies inside it.
void WindowSystem::ChangeActive(WindowId top, WindowId focus_target) {
  const WindowId old = ActiveWindow();
  if (old == top) {
    if (focus_target) ChangeFocus(focus_target);
    return;
  }
  active_ = top;
  if (old) {
    tree_.Get(old).frame_dirty = true;
    Notify(old, [](WindowHandler& h) { h.OnActivation(Activation::kInactive); });
    if (Focus() && tree_.Contains(old, Focus())) ChangeFocus({});
  }
  if (!Exists(top) || active_ != top) return;
  tree_.Get(top).frame_dirty = true;
  PlaceAtTop(top);
  Notify(top, [](WindowHandler& h) { h.OnActivation(Activation::kActive); });
  if (active_ != top) return;
  if (focus_target && tree_.Contains(top, focus_target)) {
    ChangeFocus(focus_target);
  } else if (!Focus() || !tree_.Contains(top, Focus())) {
    ChangeFocus(top);
  }
}

// The front-most shown, enabled top-level window other than `leaving`.
WindowId WindowSystem::NextActiveCandidate(WindowId leaving) const {
  const auto& tops = tree_.TopLevels();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const WindowRecord& w = tree_.Get(*it);
    if (*it != leaving && !w.being_destroyed && tree_.IsShown(*it) && !w.style.disabled &&
        !w.rect.IsEmpty() && w.frame.takes_activation) {
      return *it;
    }
  }
  return {};
}

void WindowSystem::SetCapture(WindowId id) {
  const WindowRecord* w = Find(id);
  if (w == nullptr || w->being_destroyed) return;
  const WindowId previous = Capture();
  capture_ = id;
  UpdatePointerCapture();
  if (previous && previous != id) Notify(previous, [](WindowHandler& h) { h.OnCaptureLost(); });
}

// The window under the pointer saw none of the moves the capture took, so
// it is told where the pointer is before any input that follows: a control
// that must see the pointer arrive (a tab that is pressed only while hot)
// then takes a press that comes straight after the pointer left the
// capturing window in one jump.
void WindowSystem::ReleaseCapture() {
  const WindowId previous = Capture();
  capture_ = {};
  UpdatePointerCapture();
  if (!previous) return;
  pending_input_.push_front({screen_.Now(), PointerMoved{pointer_}});
  Notify(previous, [](WindowHandler& h) { h.OnCaptureLost(); });
}

void WindowSystem::UpdatePointerCapture() {
  const bool held = Capture() || Exists(frame_.TrackedWindow());
  screen_.SetPointerCapture(held ? PointerCapture::kHeld : PointerCapture::kReleased);
}

WindowId WindowSystem::WindowFromPoint(Point screen) const {
  return tree_.HitTest(screen).window;
}

}  // namespace evap::platform
