/*
 * Converts between GBK bytes and Unicode. GbkTables builds both lookup directions once, on first
 * use through Tables(), and is only read afterwards. Character boundaries come from NextGbkChar,
 * which decoding, counting and stepping back all build on. UTF-8 is decoded and encoded by hand,
 * so invalid input is reported with its byte offset.
 */
#include "platform/text/gbk.h"

#include <vector>

#include "platform/text/cp936_table.h"

namespace evap::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Both directions of code page 936 as tables: 32,768 two-byte codes to
// Unicode, as the system's converter gives them (cp936_table.h), and the Basic
// Multilingual Plane back to codes (GBK holds nothing beyond it).  0 marks
// "no character".
class GbkTables {
 public:
  // The loop runs upward and fills only empty slots, so a character that several codes map to
  // keeps the lowest of them.
  GbkTables() : to_unicode_(Cp936ToUnicodeTable()), from_unicode_(0x10000, 0) {
    EVAP_CHECK(to_unicode_.size() == 0x8000);
    for (unsigned code = 0x8000; code < 0x10000; ++code) {
      const char16_t cp = to_unicode_[code - 0x8000];
      if (cp != 0 && from_unicode_[cp] == 0) from_unicode_[cp] = static_cast<std::uint16_t>(code);
    }
  }

  char32_t ToUnicode(std::uint8_t lead, std::uint8_t trail) const {
    // The row is the lead byte minus 0x80: the pair 0xD6 0xD0 reads entry 0x56D0.
    char16_t cp = to_unicode_[(lead - 0x80u) << 8 | trail];
    return cp == 0 ? kReplacement : cp;
  }
  // Every real code is 0x8000 or above, so 0 can mark a character that GBK cannot hold.
  std::uint16_t FromUnicode(char32_t cp) const { return cp < 0x10000 ? from_unicode_[cp] : 0; }

 private:
  std::vector<char16_t> to_unicode_;
  std::vector<std::uint16_t> from_unicode_;
};

const GbkTables& Tables() {
  // Built on first use; a function-local static is initialized once even when several threads ask
  // for it at the same moment.
  static const GbkTables tables;
  return tables;
}

// Decodes one UTF-8 sequence at `pos`; returns its length, or 0 when invalid
// (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& cp) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t b0 = byte(pos);
  std::size_t length;
  char32_t min;
  // The lead byte fixes the length and the smallest value that length may carry: C0 80 decodes to
  // 0, which is below 0x80, so it is refused as overlong.
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this is checked before any continuation
  // byte is read.
  if (text.size() - pos < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (byte(pos + i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

void AppendUtf8(std::string& out, char32_t cp) {
  auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | cp >> 6), put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | cp >> 12), put(0x80 | (cp >> 6 & 0x3F)), put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | cp >> 18), put(0x80 | (cp >> 12 & 0x3F)), put(0x80 | (cp >> 6 & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::size_t NextGbkChar(std::string_view text, std::size_t pos) {
  // A lead byte in the last position has no trail byte and counts as one character.
  EVAP_CHECK(pos < text.size());
  bool pair = IsGbkLeadByte(static_cast<std::uint8_t>(text[pos])) && pos + 1 < text.size();
  return pos + (pair ? 2 : 1);
}

std::size_t PreviousGbkChar(std::string_view text, std::size_t pos) {
  EVAP_CHECK(pos > 0 && pos <= text.size());
  // A trail byte may have any value, so a character's start cannot be found by looking back. The
  // walk from 0 remembers the last start before pos: for "a\xD6\xD0" and pos 3 the starts are 0
  // and 1, so 1 is returned.
  std::size_t start = 0;
  for (std::size_t next = 0; next < pos; next = NextGbkChar(text, next))
    start = next;
  return start;
}

GbkChar DecodeGbkChar(std::string_view text, std::size_t pos) {
  const std::size_t next = NextGbkChar(text, pos);
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  // A byte below 0x80 is ASCII and is its own code point.
  if (!IsGbkLeadByte(lead)) return {lead, next};
  // A lead byte with no trail byte left becomes the replacement character.
  if (next - pos == 1) return {kReplacement, next};
  return {Tables().ToUnicode(lead, static_cast<std::uint8_t>(text[pos + 1])), next};
}

std::size_t CountGbkChars(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos = NextGbkChar(text, pos))
    ++count;
  return count;
}

Result<std::string> Utf8ToGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp;
    std::size_t length = DecodeUtf8(utf8, pos, cp);
    // The first bad sequence ends the conversion, and nothing converted so far is returned.
    if (length == 0) return Error{"not valid UTF-8 at byte " + std::to_string(pos)};
    pos += length;
    // ASCII passes through as one byte; anything else is looked up, and a character with no GBK
    // code becomes "?".
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    std::uint16_t code = Tables().FromUnicode(cp);
    if (code == 0) {
      out.push_back('?');
    } else {
      out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
    }
  }
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  // The reservation is only a size hint: a two-byte character becomes at most three UTF-8 bytes.
  out.reserve(gbk.size() * 3 / 2);
  for (std::size_t pos = 0; pos < gbk.size();) {
    const GbkChar c = DecodeGbkChar(gbk, pos);
    AppendUtf8(out, c.code_point);
    pos = c.next;
  }
  return out;
}

}  // namespace evap::platform
