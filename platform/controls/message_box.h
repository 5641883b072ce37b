#pragma once

// The modal message box: a top-level window with no owner, centred on the
// screen and sized to its text, showing an icon, a caption, a text of one
// or more lines (CR LF) and a single OK button.  It runs its own message
// loop until OK, Enter, Esc or its close button dismisses it; other windows
// keep receiving input meanwhile.
//
//     ShowMessageBox(windows, {.caption_gbk = "\xB4\xED\xCE\xF3",   // 错误
//                              .text_gbk = "...\r\n\r\n...\r\n"});
//
// Its look: a white area with the 32-pixel icon at the top left and the
// text beside it in the default user-interface font (lines longer than
// three fifths of the screen are wrapped), and below it a strip of button
// face with the button "确定" at the right.  The button has the focus.

#include <memory>
#include <string>

#include "platform/wm/window_system.h"

namespace evap::platform {

enum class MessageBoxIcon { kNone, kStop };

struct MessageBoxRequest {
  std::string caption_gbk;
  std::string text_gbk;  // lines separated by CR LF
  MessageBoxIcon icon = MessageBoxIcon::kStop;
};

// Shows the box and returns once it has been dismissed.  A quit request
// that arrives while it is open ends its loop and is posted again, so the
// loop outside sees it too.  Fails at once, with the screen's reason, when
// the screen cannot show the box: nobody could dismiss it.
[[nodiscard]] Status ShowMessageBox(WindowSystem& windows, const MessageBoxRequest& request);

// Where the parts of a box lie; client coordinates but for `window`.
struct MessageBoxLayout {
  Rect window;  // the outer rectangle on the screen
  Size client;
  Rect icon;  // empty without an icon
  Rect text;
  Rect strip;  // the button face strip along the bottom
  Rect button;
};

MessageBoxLayout LayOutMessageBox(const MessageBoxRequest& request, Size screen);

// A box that is open until dismissed or destroyed: ShowMessageBox is
// ModalMessageBox(windows, request).RunUntilDismissed().  Tests use it to
// look at an open box.
class ModalMessageBox {
 public:
  // Creates, shows and activates the box, the focus on its button.
  ModalMessageBox(WindowSystem& windows, const MessageBoxRequest& request);
  ModalMessageBox(const ModalMessageBox&) = delete;
  ModalMessageBox& operator=(const ModalMessageBox&) = delete;
  // Destroys the box if it is still there.
  ~ModalMessageBox();

  WindowId Window() const { return window_; }
  bool Dismissed() const { return *dismissed_; }
  // Puts the box on the screen and runs the message loop until the box is
  // dismissed (or a quit request comes), then destroys it.  A box the
  // screen refuses is destroyed at once and the refusal answered.
  [[nodiscard]] Status RunUntilDismissed();

 private:
  WindowSystem& windows_;
  std::shared_ptr<bool> dismissed_;
  WindowId window_;
};

}  // namespace evap::platform
