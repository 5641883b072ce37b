#pragma once

// PushButton: a command button in the plain Windows 10 look: a light grey
// face with a grey border, a blue border while it is the default button, a
// darker face while pressed and a dotted focus rectangle while it has the
// focus.  A left click (press and release over it) or Space clicks it.

#include <functional>
#include <memory>
#include <string>

#include "platform/font/font.h"
#include "platform/wm/window_handler.h"

namespace evap::platform {

class PushButton final : public WindowHandler {
 public:
  static constexpr const char* kClassName = "#Button";

  // Registers the class if it is not yet.
  static void RegisterClass(WindowSystem& windows);

  PushButton(std::string label_gbk, std::function<void()> on_click);

  void OnPaint(Canvas& canvas) override;
  void OnMouse(const MouseEvent& event) override;
  KeyResult OnKey(const KeyEvent& key) override;
  void OnFocusGained(WindowId previous) override;
  void OnFocusLost(WindowId next) override;
  void OnCaptureLost() override;

 private:
  enum class Press { kNone, kMouse, kSpace };
  void SetPressedLook(bool pressed);
  void Click();

  std::string label_;
  std::function<void()> on_click_;
  std::shared_ptr<const Font> font_;
  Press press_ = Press::kNone;
  bool pressed_look_ = false;
};

}  // namespace evap::platform
