#include "app/message_box_error_box.h"

#include <string>

#include "platform/controls/message_box.h"

namespace evap::app {

void MessageBoxErrorBox::Show(std::string_view caption_gbk, std::string_view text_gbk) {
  platform::ShowMessageBox(windows_, {.caption_gbk = std::string(caption_gbk),
                                      .text_gbk = std::string(text_gbk),
                                      .icon = platform::MessageBoxIcon::kStop});
}

}  // namespace evap::app
