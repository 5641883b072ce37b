#pragma once

// The error box of the program: the platform's modal message box, with no
// owner window, the stop icon and one OK button.  When the screen cannot
// show it, the error goes to a text stream instead, as one line:
//
//     evapcalc: 错误: 运行时出错! 错误信息：载入启动窗口失败 (no error box: desktop window: ...)

#include <cstdio>
#include <string>
#include <string_view>

#include "app/error_box.h"
#include "platform/wm/window_system.h"

namespace evap::app {

// Where an error goes that no box can show: a line in UTF-8 on `stream`,
// after the program's name.
struct ErrorLine {
  std::FILE* stream = stderr;
  std::string program = "evapcalc";
};

class MessageBoxErrorBox final : public ErrorBox {
 public:
  explicit MessageBoxErrorBox(platform::WindowSystem& windows, ErrorLine fallback = {})
      : windows_(windows), fallback_(std::move(fallback)) {}
  void Show(std::string_view caption_gbk, std::string_view text_gbk) override;

 private:
  platform::WindowSystem& windows_;
  ErrorLine fallback_;
};

}  // namespace evap::app
