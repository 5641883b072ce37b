#pragma once

// ErrorBox: how the runtime shows a fatal error.  The program shows the
// platform's modal message box (no owner window, the stop icon, one OK
// button); tests record what would have been shown.

#include <string_view>

namespace evap::app {

class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  // Shows `text_gbk` (lines separated by CR LF) under `caption_gbk` and
  // returns once the user has dismissed it.
  virtual void Show(std::string_view caption_gbk, std::string_view text_gbk) = 0;
};

}  // namespace evap::app
