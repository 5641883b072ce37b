#pragma once

// UTF-8 to and from the UTF-16 of the Windows API.  Invalid UTF-8 gives
// U+FFFD, as the system's converter does.

#include <string>
#include <string_view>

namespace evap::platform {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace evap::platform
