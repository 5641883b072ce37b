/*
 * Shows a fatal error in the platform's message box with the stop icon. When the box cannot be
 * shown, it writes the caption and text as one UTF-8 line to the fallback stream instead, followed
 * by the reason the box failed.
 */
#include "app/message_box_error_box.h"

#include <string>

#include "platform/controls/message_box.h"
#include "platform/text/gbk.h"

namespace evap::app {
namespace {

// The box's lines joined by single spaces.
std::string OneLine(std::string_view text) {
  std::string line;
  bool pending_space = false;
  // Each run of CR and LF becomes one space, and breaks at either end are dropped:
  // "a\r\n\r\nb\r\n" gives "a b".
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      pending_space = !line.empty();
      continue;
    }
    if (pending_space) line += ' ';
    pending_space = false;
    line += c;
  }
  return line;
}

}  // namespace

void MessageBoxErrorBox::Show(std::string_view caption_gbk, std::string_view text_gbk) {
  const Status shown =
      platform::ShowMessageBox(windows_, {.caption_gbk = std::string(caption_gbk),
                                          .text_gbk = std::string(text_gbk),
                                          .icon = platform::MessageBoxIcon::kStop});
  if (shown) return;
  const std::string line = fallback_.program + ": " + platform::GbkToUtf8(caption_gbk) + ": " +
                           platform::GbkToUtf8(OneLine(text_gbk)) +
                           " (no error box: " + shown.error().message + ")\n";
  std::fputs(line.c_str(), fallback_.stream);
  // The line is flushed at once, so it is out even if the process ends straight after the error.
  std::fflush(fallback_.stream);
}

}  // namespace evap::app
