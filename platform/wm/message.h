#pragma once

// Message: one unit of work that the message loop fetches and dispatches.

#include <memory>
#include <variant>

#include "platform/wm/events.h"
#include "platform/wm/frame.h"
#include "platform/wm/window_id.h"

namespace evap::platform {

// The queue's quit request; ends the message loop with `exit_code`.
struct QuitRequest {
  int exit_code = 0;
};
struct PaintRequest {};
struct TimerTick {
  TimerId timer = TimerId::kNone;
  TimerKind kind = TimerKind::kNormal;
};
struct CloseRequest {};
// Mouse input over the frame of a top-level window (or while the frame
// tracks a drag or a button); the window system handles it itself.
struct FrameMouse {
  MouseEvent event;  // position in window coordinates
  HitArea area = HitArea::kNowhere;
};
// The desktop's input focus came to one of our top-level windows (target) or
// went to another program (no target).
struct DesktopActivation {};

// The desktop moved a top-level window (target) to `top_left`; the window
// system takes the desktop's word for the window's place.
struct DesktopMove {
  Point top_left;
};

// A private message sent from another thread: the sender waits until it has
// been handled (or could not be delivered).
struct SendCompletion;
struct SentMessage {
  PrivateMessage message;
  std::shared_ptr<SendCompletion> completion;
};

using MessageBody = std::variant<MouseEvent, KeyEvent, CharEvent, TimerTick, PaintRequest,
                                 CloseRequest, PrivateMessage, SentMessage, FrameMouse,
                                 DesktopActivation, DesktopMove, QuitRequest>;

struct Message {
  WindowId target;
  MessageBody body;
};

}  // namespace evap::platform
