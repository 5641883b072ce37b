#pragma once

// The two ways loading a form can fail, as the user is told about them, and
// the developer's note of where it happened.  Every failure of the reader and
// of the kind-data decoders is an Error whose message is the user's text (GBK)
// followed by a line break and the place:
//
//     "\xD4\xD8\xC8\xEB...\xB4\xED!\nunit table of window 0x52010001: ..."
//
// GBK never uses the byte 0x0A inside a character, so the split is exact.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace evap::ui {

enum class LoadFailure {
  kTemplateData,  // the block itself is malformed: nothing can be loaded
  kStartWindow,   // a unit's kind data is refused: its window cannot be built
};

// "载入窗口模板数据段出错!" and "载入启动窗口失败", as GBK bytes.
inline constexpr std::string_view kTemplateDataText =
    "\xD4\xD8\xC8\xEB\xB4\xB0\xBF\xDA\xC4\xA3\xB0\xE5\xCA\xFD\xBE\xDD\xB6\xCE\xB3\xF6\xB4\xED!";
inline constexpr std::string_view kStartWindowText =
    "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";

// "0x1601000C": an id or number as places name it.
std::string Hex32(std::uint32_t value);

// An Error carrying the user's text of `failure` and `place`.
Error MakeLoadError(LoadFailure failure, std::string_view place);

// The user's text of an Error made by MakeLoadError (the whole message for
// any other Error).
std::string_view UserText(const Error& error);

// The place of an Error made by MakeLoadError (empty for any other Error).
std::string_view PlaceText(const Error& error);

}  // namespace evap::ui
