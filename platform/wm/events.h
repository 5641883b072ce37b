#pragma once

// What a window's handler is told: mouse, keys, characters, timers and
// private messages.

#include <any>
#include <cstdint>
#include <string>

#include "platform/backend/input.h"
#include "platform/gfx/geometry.h"

namespace evap::platform {

enum class MouseAction { kMove, kPress, kRelease, kDoubleClick };

struct MouseButtons {
  bool left = false;
  bool right = false;
  friend constexpr bool operator==(MouseButtons, MouseButtons) = default;
};

struct MouseEvent {
  MouseAction action = MouseAction::kMove;
  MouseButton button = MouseButton::kLeft;  // the one pressed or released
  Point position;       // client coordinates; outside the client area while captured
  MouseButtons held;    // buttons down after this event
  Modifiers modifiers;  // keys held at the time
};

enum class KeyAction { kDown, kUp };

struct KeyEvent {
  KeyAction action = KeyAction::kDown;
  Key key = Key::kUnknown;
  Modifiers modifiers;
};

// One typed character as GBK bytes (one byte, or two for a character of 0x80
// and above); a character GBK cannot hold arrives as "?".
struct CharEvent {
  std::string gbk;
};

// A message of the program's own, e.g. a runtime's exit request:
//
//     struct ExitRequest { int code; };
//     windows.Post(message_window, ExitRequest{-1});
//     ...
//     void OnPrivateMessage(const PrivateMessage& m) override {
//       if (auto* exit = std::any_cast<ExitRequest>(&m.payload)) Exit(exit->code);
//     }
struct PrivateMessage {
  std::any payload;
};

enum class TimerId : std::uint32_t { kNone = 0 };

// System timers (a caret's blinking) do not count as activity for the idle
// phase of the message loop.
enum class TimerKind { kNormal, kSystem };

enum class Activation { kActive, kInactive };
enum class Visibility { kHidden, kShown };
enum class Enablement { kDisabled, kEnabled };

}  // namespace evap::platform
