#pragma once

// The error box of the program: the platform's modal message box, with no
// owner window, the stop icon and one OK button.

#include <string_view>

#include "app/error_box.h"
#include "platform/wm/window_system.h"

namespace evap::app {

class MessageBoxErrorBox final : public ErrorBox {
 public:
  explicit MessageBoxErrorBox(platform::WindowSystem& windows) : windows_(windows) {}
  void Show(std::string_view caption_gbk, std::string_view text_gbk) override;

 private:
  platform::WindowSystem& windows_;
};

}  // namespace evap::app
