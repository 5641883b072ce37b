#pragma once

// GBK (code page 936) text: every text of this program is GBK bytes.  A byte
// of 0x80 or above starts a two-byte character; the byte after it belongs to
// that character whatever its value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace evap::platform {

// True when `byte` starts a two-byte character.
constexpr bool IsGbkLeadByte(std::uint8_t byte) {
  return byte >= 0x80;
}

// The offset just after the character that starts at `pos` (pos < text.size()).
// A lead byte at the very end counts as a character of its own.
std::size_t NextGbkChar(std::string_view text, std::size_t pos);

// The offset where the character that ends at `pos` starts (0 < pos <= size).
// Characters are paired from the start of the text, so this walks from there.
std::size_t PreviousGbkChar(std::string_view text, std::size_t pos);

// The character that starts at `pos` (pos < text.size()) and the offset
// just after it.  A pair that is no GBK character, and a lead byte at the
// very end, give U+FFFD:
//
//     DecodeGbkChar("a\xD6\xD0", 1)  -> {U+4E2D, 3}
//     DecodeGbkChar("\xD6", 0)       -> {U+FFFD, 1}
struct GbkChar {
  char32_t code_point = 0;
  std::size_t next = 0;
};
GbkChar DecodeGbkChar(std::string_view text, std::size_t pos);

// The number of characters in `text` (a two-byte character counts once).
std::size_t CountGbkChars(std::string_view text);

// UTF-8 to GBK.  A character that GBK cannot hold becomes "?", as in any ANSI
// text box; text that is not valid UTF-8 is refused with the byte offset of
// the first bad sequence:
//
//     Utf8ToGbk("５０")  -> "\xA3\xB5\xA3\xB0"
//     Utf8ToGbk("a😀")   -> "a?"
//     Utf8ToGbk("\xFF")  -> Error{"not valid UTF-8 at byte 0"}
[[nodiscard]] Result<std::string> Utf8ToGbk(std::string_view utf8);

// GBK to UTF-8.  A pair that is no GBK character, or a lead byte at the very
// end, becomes U+FFFD, so this never fails.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace evap::platform
