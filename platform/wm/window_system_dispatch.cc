// Dispatching messages to handlers, and the frame's own mouse handling.
#include "platform/wm/overloaded.h"
#include "platform/wm/window_system.h"

namespace evap::platform {

bool WindowSystem::PreTranslate(const Message& message) {
  const auto* key = std::get_if<KeyEvent>(&message.body);
  if (key == nullptr || InMoveMode()) return false;
  for (WindowId id = message.target; Exists(id); id = Parent(id)) {
    KeyResult result = KeyResult::kNotHandled;
    Notify(id, [&](WindowHandler& h) { result = h.PreTranslateKey(message.target, *key); });
    if (result == KeyResult::kHandled) return true;
  }
  return false;
}

void WindowSystem::Dispatch(const Message& message) {
  const WindowId target = message.target;
  std::visit(
      Overloaded{
          [&](const MouseEvent& e) { DeliverMouse(target, e); },
          [&](const KeyEvent& e) { DeliverKey(target, e); },
          [&](const CharEvent& e) { Notify(target, [&](WindowHandler& h) { h.OnChar(e); }); },
          [&](const TimerTick& t) {
            Notify(target, [&](WindowHandler& h) { h.OnTimer(t.timer); });
          },
          [&](const PaintRequest&) { PaintWindow(target); },
          [&](const CloseRequest&) { RequestClose(target); },
          [&](const PrivateMessage& m) {
            Notify(target, [&](WindowHandler& h) { h.OnPrivateMessage(m); });
          },
          [&](const SentMessage& m) {
            const Delivery delivery =
                Exists(target) ? Delivery::kDelivered : Delivery::kNotDelivered;
            Notify(target, [&](WindowHandler& h) { h.OnPrivateMessage(m.message); });
            m.completion->Finish(delivery);
          },
          [&](const FrameMouse& f) { HandleFrameMouse(target, f); },
          [&](const DesktopActivation&) {
            if (GetWindowState(target) == WindowState::kMinimised) {
              SetWindowState(target, WindowState::kNormal);
            }
            ChangeActive(target, {});
          },
          [&](const DesktopMove& m) {
            SetWindowRect(target, Rect::At(m.top_left, WindowRect(target).GetSize()));
          },
          [&](const QuitRequest&) {},
      },
      message.body);
}

// Steps: 1. a window that is gone or disabled gets nothing; 2. a press
// activates the top-level window first; 3. the handler hears of it.
void WindowSystem::DeliverMouse(WindowId target, const MouseEvent& event) {
  if (!Exists(target) || !tree_.IsEnabled(target)) return;
  if (event.action == MouseAction::kPress || event.action == MouseAction::kDoubleClick) {
    const WindowId top = tree_.TopLevelOf(target);
    if (top != ActiveWindow() && tree_.Get(top).frame.takes_activation) ChangeActive(top, {});
  }
  Notify(target, [&](WindowHandler& h) { h.OnMouse(event); });
}

// Keys nobody handled: Alt+F4 closes the top-level window, Alt+Space opens
// its system menu.
void WindowSystem::DeliverKey(WindowId target, const KeyEvent& key) {
  if (InMoveMode()) {
    MoveModeKey(key);
    return;
  }
  KeyResult result = KeyResult::kNotHandled;
  Notify(target, [&](WindowHandler& h) { result = h.OnKey(key); });
  if (result == KeyResult::kHandled || key.action != KeyAction::kDown) return;
  const WindowId top = TopLevelOf(target);
  if (key.key == Key::kF4 && key.modifiers == kWithAlt) RequestClose(top);
  if (key.key == Key::kSpace && key.modifiers == kWithAlt && Exists(top)) {
    const Rect icon = IconOnScreen(top);
    OpenSystemMenu(top, {icon.left, icon.bottom});
  }
}

void WindowSystem::RequestClose(WindowId id) {
  if (!Exists(id) || tree_.Get(id).being_destroyed) return;
  CloseAction action = CloseAction::kDestroy;
  Notify(id, [&](WindowHandler& h) { action = h.OnCloseRequest(); });
  if (action == CloseAction::kDestroy) Destroy(id);
}

FrameLook WindowSystem::LookOf(WindowId top) const {
  FrameLook look;
  const WindowRecord* w = Find(top);
  if (w == nullptr) return look;
  look.active = ActiveWindow() == top || w->frame.always_drawn_active;
  if (frame_hot_.window == top) look.hot = frame_hot_.area;
  if (frame_track_.window == top && IsCaptionButton(frame_track_.area) && frame_track_.over) {
    look.pressed = frame_track_.area;
  }
  return look;
}

void WindowSystem::HandleFrameMouse(WindowId top, const FrameMouse& frame) {
  if (!Exists(top)) return;
  if (InMoveMode() && frame.event.action != MouseAction::kMove) {
    if (frame.event.action != MouseAction::kRelease) EndMoveMode();
    return;
  }
  switch (frame.event.action) {
    case MouseAction::kPress:
    case MouseAction::kDoubleClick:
      FramePress(top, frame);
      return;
    case MouseAction::kRelease:
      FrameRelease(top, frame);
      return;
    case MouseAction::kMove:
      break;
  }
  if (frame_track_.window != top) return;
  if (frame_track_.area == HitArea::kCaption) {
    const Point origin = pointer_ - frame_track_.grab;
    SetWindowRect(top, Rect::At(origin, tree_.Get(top).rect.GetSize()));
    return;
  }
  const bool over = frame.area == frame_track_.area;
  if (over != frame_track_.over) {
    frame_track_.over = over;
    tree_.Get(top).frame_dirty = true;
  }
}

// A left press on the title bar starts a drag (when the window may move),
// on a button starts tracking it; a double click on the icon closes.
void WindowSystem::FramePress(WindowId top, const FrameMouse& frame) {
  if (!tree_.IsEnabled(top)) return;
  if (top != ActiveWindow()) ChangeActive(top, {});
  if (!Exists(top)) return;
  const bool menu_area = frame.area == HitArea::kSystemMenu || frame.area == HitArea::kCaption;
  if (frame.event.button == MouseButton::kRight) {
    if (menu_area) OpenSystemMenu(top, pointer_);
    return;
  }
  if (frame.area == HitArea::kSystemMenu) {
    if (frame.event.action == MouseAction::kDoubleClick) {
      RequestClose(top);
    } else {
      const Rect icon = IconOnScreen(top);
      OpenSystemMenu(top, {icon.left, icon.bottom});
    }
    return;
  }
  const WindowRecord& w = tree_.Get(top);
  if (frame.area == HitArea::kCaption && w.frame.movable) {
    frame_track_ = {top, HitArea::kCaption, frame.event.position, false, false, {}};
  } else if (IsCaptionButton(frame.area)) {
    frame_track_ = {top, frame.area, {}, true, false, {}};
    tree_.Get(top).frame_dirty = true;
  } else {
    return;
  }
  UpdatePointerCapture();
}

// Releasing over the button that was pressed carries out its command.
void WindowSystem::FrameRelease(WindowId top, const FrameMouse& frame) {
  if (frame.event.button != MouseButton::kLeft || frame_track_.window != top) return;
  const FrameTrack track = frame_track_;
  frame_track_ = {};
  UpdatePointerCapture();
  tree_.Get(top).frame_dirty = true;
  if (!IsCaptionButton(track.area) || frame.area != track.area) return;
  if (track.area == HitArea::kCloseButton) RequestClose(top);
  if (track.area == HitArea::kMinimiseButton) SetWindowState(top, WindowState::kMinimised);
  if (track.area == HitArea::kMaximiseButton) {
    const bool maximised = tree_.Get(top).state == WindowState::kMaximised;
    SetWindowState(top, maximised ? WindowState::kNormal : WindowState::kMaximised);
  }
}

}  // namespace evap::platform
