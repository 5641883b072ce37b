// Dispatching messages to handlers.
#include "platform/wm/overloaded.h"
#include "platform/wm/window_system.h"

namespace evap::platform {

// Only key messages are offered, and none while the frame's move mode is on, since DeliverKey then
// hands keys to the move mode instead. Each handler up the chain sees the original target.
bool WindowSystem::PreTranslate(const Message& message) {
  const auto* key = std::get_if<KeyEvent>(&message.body);
  if (key == nullptr || frame_.InMoveMode()) return false;
  // The walk ends past the top-level window, whose parent finds no window, or early when a handler
  // destroyed the next window up.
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
            // Decided before the handler runs, since the handler may destroy its own window. The
            // completion is finished in either case, so the waiting thread always wakes.
            const Delivery delivery =
                Exists(target) ? Delivery::kDelivered : Delivery::kNotDelivered;
            Notify(target, [&](WindowHandler& h) { h.OnPrivateMessage(m.message); });
            m.completion->Finish(delivery);
          },
          [&](const FrameMouse& f) { frame_.HandleMouse(target, f); },
          [&](const DesktopActivation&) {
            // A minimised window is not shown, so it is restored before it takes the activation.
            if (GetWindowState(target) == WindowState::kMinimised) {
              SetWindowState(target, WindowState::kNormal);
            }
            ChangeActive(target, {});
          },
          [&](const DesktopMove& m) {
            // Only the origin changes; the current outer size is kept.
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
  // A double click activates just as a press does.
  if (event.action == MouseAction::kPress || event.action == MouseAction::kDoubleClick) {
    const WindowId top = tree_.TopLevelOf(target);
    // Windows whose frame does not take activation are clicked without becoming active.
    if (top != ActiveWindow() && tree_.Get(top).frame.takes_activation) ChangeActive(top, {});
  }
  Notify(target, [&](WindowHandler& h) { h.OnMouse(event); });
}

// Keys nobody handled: Alt+F4 closes the top-level window, Alt+Space opens
// its system menu.
void WindowSystem::DeliverKey(WindowId target, const KeyEvent& key) {
  if (frame_.InMoveMode()) {
    frame_.MoveModeKey(key);
    return;
  }
  KeyResult result = KeyResult::kNotHandled;
  Notify(target, [&](WindowHandler& h) { result = h.OnKey(key); });
  // Only an unhandled key-down reaches the shortcuts below. The modifiers must equal kWithAlt
  // exactly, so adding another modifier to Alt+F4 does nothing.
  if (result == KeyResult::kHandled || key.action != KeyAction::kDown) return;
  const WindowId top = TopLevelOf(target);
  if (key.key == Key::kF4 && key.modifiers == kWithAlt) RequestClose(top);
  if (key.key == Key::kSpace && key.modifiers == kWithAlt) frame_.OpenSystemMenuAtIcon(top);
}

void WindowSystem::RequestClose(WindowId id) {
  // Guards against asking again or destroying twice while destruction is already under way.
  if (!Exists(id) || tree_.Get(id).being_destroyed) return;
  // The default means a window without a handler closes at once, because Notify then calls
  // nothing.
  CloseAction action = CloseAction::kDestroy;
  Notify(id, [&](WindowHandler& h) { action = h.OnCloseRequest(); });
  if (action == CloseAction::kDestroy) Destroy(id);
}

}  // namespace evap::platform
