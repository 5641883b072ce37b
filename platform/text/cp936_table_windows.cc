#include <windows.h>

#include "platform/text/cp936_table.h"

namespace evap::platform {

std::vector<char16_t> Cp936ToUnicodeTable() {
  std::vector<char16_t> table(0x8000, 0);
  for (unsigned code = 0x8000; code < 0x10000; ++code) {
    const char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    wchar_t out[4];
    // With MB_ERR_INVALID_CHARS a pair that is no character fails instead of
    // becoming the default character; a pair read as two characters (0x80,
    // the euro sign, then its trail) gives two units and is refused below.
    const int units = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, in, 2, out, 4);
    if (units != 1) continue;
    const auto cp = static_cast<char16_t>(out[0]);
    if ((cp >= 0xD800 && cp <= 0xDFFF) || (cp >= 0xE000 && cp <= 0xF8FF)) continue;
    table[code - 0x8000] = cp;
  }
  return table;
}

}  // namespace evap::platform
