#pragma once

// WindowHandler: the code that owns a window.  The window system keeps the
// handler given to Create and calls it for everything that happens to the
// window; it destroys the handler right after OnDestroyed.  Every method has
// a default, so a handler overrides only what it cares about.

#include "platform/gfx/canvas.h"
#include "platform/wm/events.h"
#include "platform/wm/window_id.h"

namespace evap::platform {

class WindowSystem;

enum class KeyResult { kHandled, kNotHandled };
enum class CloseAction { kDestroy, kKeep };

class WindowHandler {
 public:
  virtual ~WindowHandler() = default;

  // Set before OnCreate; valid until the handler is destroyed.
  WindowSystem& System() const { return *system_; }
  WindowId Self() const { return self_; }

  // Once, right after the window exists, before any other call.
  virtual void OnCreate() {}
  // Paint the client area.  The canvas origin is the client area's top-left
  // corner; its clip is the part that needs painting, already filled with the
  // class background if there is one.
  virtual void OnPaint(Canvas& canvas) { (void)canvas; }
  virtual void OnMouse(const MouseEvent& event) { (void)event; }
  // Offered every key before it reaches the focus window: first to the focus
  // window itself, then to each parent up to the top-level window.  kHandled
  // stops it there.
  virtual KeyResult PreTranslateKey(WindowId target, const KeyEvent& key) {
    (void)target;
    (void)key;
    return KeyResult::kNotHandled;
  }
  // A key for the focus window; kNotHandled lets the window system apply its
  // own keys (Alt+F4 asks the top-level window to close).
  virtual KeyResult OnKey(const KeyEvent& key) {
    (void)key;
    return KeyResult::kNotHandled;
  }
  virtual void OnChar(const CharEvent& typed) { (void)typed; }
  virtual void OnFocusGained(WindowId previous) { (void)previous; }
  virtual void OnFocusLost(WindowId next) { (void)next; }
  // Top-level windows: activated or deactivated.  On deactivation the focus
  // is still where it was, so the window can remember it.
  virtual void OnActivation(Activation state) { (void)state; }
  virtual void OnCaptureLost() {}
  virtual void OnTimer(TimerId timer) { (void)timer; }
  // The close button, the system menu's Close, Alt+F4 or the desktop asks
  // the window to close.  kDestroy (the default) destroys it.
  virtual CloseAction OnCloseRequest() { return CloseAction::kDestroy; }
  virtual void OnResized(Size client) { (void)client; }
  virtual void OnEnabledChanged(Enablement state) { (void)state; }
  virtual void OnPrivateMessage(const PrivateMessage& message) { (void)message; }
  // The window is being destroyed; its children already are.  The id still
  // answers queries during this call and finds nothing afterwards.
  virtual void OnDestroyed() {}

 private:
  friend class WindowSystem;
  WindowSystem* system_ = nullptr;
  WindowId self_;
};

}  // namespace evap::platform
