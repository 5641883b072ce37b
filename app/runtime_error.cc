/*
 * Builds the GBK texts of the fatal error box from the heading and labels in runtime_texts.h, with
 * CRLF breaks; message bytes are appended as given, not converted.
 */
#include "app/runtime_error.h"

#include "app/runtime_texts.h"

namespace evap::app {

std::string RuntimeErrorText(std::string_view message_gbk, int code) {
  constexpr std::string_view kLineBreak = "\r\n";
  std::string text(kRuntimeErrorHeading);
  text.append(kLineBreak).append(kLineBreak);
  // A code of 0 means none, so its line and blank line are left out.
  if (code != 0) {
    text.append(kErrorCodeLabel).append(std::to_string(code));
    text.append(kLineBreak).append(kLineBreak);
  }
  if (!message_gbk.empty()) {
    text.append(kErrorMessageLabel).append(message_gbk).append(kLineBreak);
  }
  return text;
}

std::string AllocationFailureText(std::size_t bytes) {
  std::string text(kAllocationFailureBefore);
  text.append(std::to_string(bytes)).append(kAllocationFailureAfter);
  return text;
}

}  // namespace evap::app
