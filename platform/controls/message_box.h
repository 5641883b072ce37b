#pragma once

// The modal message box: a top-level window with no owner, centred on the
// screen and sized to its text, showing an icon, a caption, a text of one
// or more lines (CR LF) and a single OK button.  It runs its own message
// loop until OK, Enter, Esc or its close button dismisses it; other windows
// keep receiving input meanwhile.

#include <string>

#include "platform/wm/window_system.h"

namespace evap::platform {

enum class MessageBoxIcon { kNone, kStop };

struct MessageBoxRequest {
  std::string caption_gbk;
  std::string text_gbk;  // lines separated by CR LF
  MessageBoxIcon icon = MessageBoxIcon::kStop;
};

// Shows the box and returns once it has been dismissed.
void ShowMessageBox(WindowSystem& windows, const MessageBoxRequest& request);

}  // namespace evap::platform
