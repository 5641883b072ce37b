#pragma once

// Input as a screen delivers it: pointer and button events in screen
// coordinates, keys with the state of Ctrl, Shift and Alt, and typed text in
// UTF-8.  Every event carries the screen's clock at the moment it happened,
// which the window system uses for the double-click rule.

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/gfx/geometry.h"

namespace evap::platform {

// Milliseconds on the screen's clock.
using Ticks = std::chrono::milliseconds;

// A top-level window as the screen knows it; 0 is no window.
enum class ScreenWindowId : std::uint32_t { kNone = 0 };

enum class MouseButton { kLeft, kRight };

struct Modifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;

  friend constexpr bool operator==(Modifiers, Modifiers) = default;
  constexpr bool None() const { return !ctrl && !shift && !alt; }
};

inline constexpr Modifiers kNoModifiers{};
inline constexpr Modifiers kWithCtrl{.ctrl = true};
inline constexpr Modifiers kWithShift{.shift = true};
inline constexpr Modifiers kWithAlt{.alt = true};

// clang-format off
enum class Key : std::uint8_t {
  kUnknown,
  kBackspace, kTab, kEnter, kEscape, kSpace,
  kPageUp, kPageDown, kEnd, kHome, kLeft, kUp, kRight, kDown, kInsert, kDelete,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kShift, kControl, kAlt,
};
// clang-format on

struct PointerMoved {
  Point position;
  friend bool operator==(const PointerMoved&, const PointerMoved&) = default;
};
struct ButtonPressed {
  MouseButton button = MouseButton::kLeft;
  Point position;
  friend bool operator==(const ButtonPressed&, const ButtonPressed&) = default;
};
struct ButtonReleased {
  MouseButton button = MouseButton::kLeft;
  Point position;
  friend bool operator==(const ButtonReleased&, const ButtonReleased&) = default;
};
struct KeyPressed {
  Key key = Key::kUnknown;
  Modifiers modifiers;
  friend bool operator==(const KeyPressed&, const KeyPressed&) = default;
};
struct KeyReleased {
  Key key = Key::kUnknown;
  Modifiers modifiers;
  friend bool operator==(const KeyReleased&, const KeyReleased&) = default;
};
// One or more characters typed, in UTF-8.
struct TextEntered {
  std::string utf8;
  friend bool operator==(const TextEntered&, const TextEntered&) = default;
};
// The desktop asks a window to close (its own close control, a shortcut).
struct CloseRequested {
  ScreenWindowId window = ScreenWindowId::kNone;
  friend bool operator==(const CloseRequested&, const CloseRequested&) = default;
};
// The desktop moved its input focus to one of our windows, or away from all
// of them (kNone: another program is active).
struct DesktopFocus {
  ScreenWindowId window = ScreenWindowId::kNone;
  friend bool operator==(const DesktopFocus&, const DesktopFocus&) = default;
};

// The desktop moved one of our windows (its window manager placed or
// constrained it, or another program moved it): its top-left corner is at
// `top_left` now.  Moves the screen made itself are not reported.
struct WindowMoved {
  ScreenWindowId window = ScreenWindowId::kNone;
  Point top_left;
  friend bool operator==(const WindowMoved&, const WindowMoved&) = default;
};

using InputKind = std::variant<PointerMoved, ButtonPressed, ButtonReleased, KeyPressed, KeyReleased,
                               TextEntered, CloseRequested, DesktopFocus, WindowMoved>;

struct InputEvent {
  Ticks time{0};
  InputKind what;
};

}  // namespace evap::platform
