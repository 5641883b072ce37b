/*
 * Builds the code page 936 table on Linux by having iconv convert each two-byte code into
 * UTF-32LE, one code at a time. A code stays 0 when iconv fails on it, when it yields other than
 * exactly one character, or when that character is beyond the BMP or in the Private Use Area.
 */
#include <iconv.h>

#include "base/check.h"
#include "platform/text/cp936_table.h"

namespace evap::platform {

std::vector<char16_t> Cp936ToUnicodeTable() {
  std::vector<char16_t> table(0x8000, 0);
  iconv_t cd = iconv_open("UTF-32LE", "CP936");
  EVAP_CHECK(cd != reinterpret_cast<iconv_t>(-1));
  for (unsigned code = 0x8000; code < 0x10000; ++code) {
    char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    char out[8];
    char* in_ptr = in;
    char* out_ptr = out;
    std::size_t in_left = 2;
    std::size_t out_left = sizeof out;
    // Resets the converter before each pair, so one code's failure cannot carry over into the
    // next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
        in_left != 0 || out_left != 4) {
      continue;  // no character, or the lead byte alone made one (0x80)
    }
    char32_t cp = static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8 |
                  static_cast<unsigned char>(out[2]) << 16;
    if (cp >= 0x10000 || (cp >= 0xE000 && cp <= 0xF8FF)) continue;
    table[code - 0x8000] = static_cast<char16_t>(cp);
  }
  iconv_close(cd);
  return table;
}

}  // namespace evap::platform
