/*
 * Converts text between UTF-8 and the UTF-16 of the Windows API. Each direction calls the system
 * converter twice: first with no buffer, to learn the output length, then to fill a string of
 * exactly that length.
 */
#include <windows.h>

#include "platform/text/wide_text.h"

namespace evap::platform {

std::wstring WideFromUtf8(std::string_view utf8) {
  // Empty input returns early, because the converters fail when given a length of zero.
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), units);
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

}  // namespace evap::platform
