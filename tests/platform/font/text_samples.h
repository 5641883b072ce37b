#pragma once

// Texts the program shows, as GBK.

#include <string>
#include <string_view>

#include "platform/text/gbk.h"
#include "resources/main_window_texts.h"

namespace evap::platform {

inline std::string Gbk(std::string_view utf8) {
  Result<std::string> gbk = Utf8ToGbk(utf8);
  EVAP_CHECK(gbk.ok());
  return *gbk;
}

// The nine lines of the description page, joined by CR LF, as the form
// holds them.
inline std::string DescriptionText() {
  return Gbk(resources::DescriptionText());
}

inline const std::string kSongTi = "\xCB\xCE\xCC\xE5";  // 宋体

}  // namespace evap::platform
