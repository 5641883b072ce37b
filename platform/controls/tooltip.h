#pragma once

// Tooltip: a small window of its own that shows a one-line hint under the
// pointer once the pointer has rested over a tool window for the hover
// delay (the double-click time, as on the desktop).  It hides when the
// pointer leaves the tool, when a button is pressed over the tool, and when
// the tool is hidden or destroyed; after a press it stays hidden until the
// pointer has left the tool and come back.
//
// Any control can have one: it relays its own mouse input, and the tooltip
// does the rest with a timer of its own window.
//
//     Tooltip tip(windows, scroll_button, "\xCF\xF2\xD7\xF3...");  // 向左滚动子夹头
//     void ScrollButton::OnMouse(const MouseEvent& event) {
//       tip_.Relay(event);
//       ...
//     }
//
// The tooltip window is a frameless top-level window that never takes the
// activation or the mouse; it is destroyed with the Tooltip.

#include <string>

#include "platform/wm/window_system.h"

namespace evap::platform {

class Tooltip {
 public:
  static constexpr const char* kClassName = "#Tooltip";
  // Below the pointer's hot spot by this much, so that the hint never lies
  // under the pointer.
  static constexpr int kBelowPointer = 20;
  // Space between the border and the text.
  static constexpr int kPaddingX = 4;
  static constexpr int kPaddingY = 2;
  // While waiting or shown, this often the tooltip checks that the pointer
  // is still over its tool.
  static constexpr Ticks kPollInterval{100};

  // `text_gbk` empty: nothing is ever shown until SetText gives a text.
  Tooltip(WindowSystem& windows, WindowId tool, std::string text_gbk);
  ~Tooltip();
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  // A new text; a shown hint shows it at once, an empty text hides it.
  void SetText(std::string text_gbk);
  const std::string& Text() const;
  // Mouse input of the tool, as the tool got it.
  void Relay(const MouseEvent& event);
  // Hides the hint and waits for the pointer to come to the tool anew.
  void Hide();

  WindowId Window() const { return window_; }
  bool IsShown() const;

 private:
  class Handler;
  Handler* Find() const;

  WindowSystem& windows_;
  WindowId window_;
};

}  // namespace evap::platform
