#pragma once

// Laying out GBK text in a font: which characters are shown, where each
// stands, and where the lines break.
//
// Lines break at CR LF (and at a lone CR or LF) unless the text is a single
// line; a break at the very end of the text starts no further line.  Word wrap also breaks a line
// before the character that would pass the width: after spaces, which are not shown at the break,
// or between two characters either of which is a two-byte (CJK) character; a word longer than the
// line is broken where it no longer fits.  With access keys marked, "&" is not shown and marks the
// next character ("&&" shows one
// "&").  Control characters take no room.
//
//     16-pixel 宋体, width 100: "abc 蒸发指数" -> "abc" (24 px), "蒸发指数" (64 px)
//     12-pixel 宋体: "&Open" shows "Open", 'O' marked; width 24

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/font/font.h"

namespace evap::platform {

enum class LineMode { kSingleLine, kLineBreaks, kWordWrap };
enum class AccessKeys { kLiteral, kMarked };

struct ShownChar {
  const Glyph* glyph = nullptr;  // owned by the font
  std::uint32_t byte = 0;        // where the character starts in the text
  int x = 0;                     // from the start of its line
  bool access_key = false;
};

struct TextLine {
  std::size_t first = 0;  // [first, last) in TextLayout::chars
  std::size_t last = 0;
  int width = 0;  // without the spaces where word wrap broke it
};

struct TextLayout {
  std::vector<ShownChar> chars;
  std::vector<TextLine> lines;  // at least one, also for no text
  int line_height = 0;
  Size size;  // the widest line by all lines
};

// The font must outlive the layout.  `max_width` counts only for kWordWrap.
TextLayout LayOutText(const Font& font, std::string_view gbk, LineMode mode, AccessKeys keys,
                      int max_width);

// The width of `gbk` as one line, "&" shown as it is.
int TextWidth(const Font& font, std::string_view gbk);

// For one line, "&" shown as it is: the x of the start of each character
// and, last, of the end of the text; one entry per character plus one.
//
//     12-pixel 宋体: "a\xD6\xD0b" (a中b) -> {0, 6, 18, 24}
std::vector<int> CharacterEdges(const Font& font, std::string_view gbk);

}  // namespace evap::platform
