/*
 * Lays out GBK text in three passes. ShownPieces decodes the bytes into pieces that each hold a
 * glyph, a byte offset and an access-key mark. LineBreaker splits the pieces into index ranges and
 * writes each piece's x within its line. LayOutText then copies only the pieces inside some line's
 * range into the result and renumbers the ranges to match, so line-break pieces and spaces dropped
 * at wraps never reach the caller. TextWidth and CharacterEdges skip all of this and sum advances
 * directly.
 */
#include "platform/font/text_layout.h"

#include "platform/text/gbk.h"

namespace evap::platform {
namespace {

// The code point travels with the shown character so the breaker can find spaces, wide characters
// and '\n'.
struct Piece {
  ShownChar shown;
  char32_t code_point = 0;
};

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\u3000';
}

// Every code point from 0x80 up counts as wide, so each non-ASCII GBK character is a break
// opportunity on both sides.
bool IsWide(char32_t c) {
  return c >= 0x80;
}

// Step 1: the characters of the text, "&" resolved; line breaks are kept as
// '\n' so that step 2 finds them.
std::vector<Piece> ShownPieces(const Font& font, std::string_view gbk, LineMode mode,
                               AccessKeys keys) {
  std::vector<Piece> pieces;
  pieces.reserve(gbk.size());
  bool mark_next = false;
  for (std::size_t pos = 0; pos < gbk.size();) {
    const GbkChar c = DecodeGbkChar(gbk, pos);
    const auto at = static_cast<std::uint32_t>(pos);
    pos = c.next;
    // An '&' starts a mark only when no mark is already pending, so "&&" yields one unmarked '&',
    // and an '&' at the very end is swallowed.
    if (keys == AccessKeys::kMarked && c.code_point == U'&' && !mark_next) {
      mark_next = true;
      continue;
    }
    const bool marked = mark_next && c.code_point != U'&';
    mark_next = false;
    char32_t cp = c.code_point;
    // In single-line mode CR and LF stay as pieces with code point 0; otherwise a CR directly
    // followed by LF is merged into one '\n' by skipping the LF byte.
    if (cp == U'\r' || cp == U'\n') {
      if (mode == LineMode::kSingleLine) {
        cp = 0;  // shown as nothing
      } else {
        if (cp == U'\r' && pos < gbk.size() && gbk[pos] == '\n') ++pos;
        cp = U'\n';
      }
    }
    // `at` is the first byte of the character; x stays 0 until the breaker places it.
    pieces.push_back({{&font.GlyphOf(cp), at, 0, marked}, cp});
  }
  return pieces;
}

class LineBreaker {
 public:
  LineBreaker(std::vector<Piece>& pieces, LineMode mode, int max_width)
      : pieces_(pieces), wrap_(mode == LineMode::kWordWrap), max_width_(max_width) {}

  // Step 2: lines of pieces; the index ranges refer to `pieces_`.
  std::vector<TextLine> Break() {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    int width = 0;  // of pieces [start, i)
    for (std::size_t i = 0;;) {
      // The end of the pieces also finishes a line, so empty text still gives one line with first
      // == last == 0.
      if (i == pieces_.size() || pieces_[i].code_point == U'\n') {
        lines.push_back(Finish(start, i, Trailing::kKept));
        // A break at the very end starts no line of its own.
        if (i + 1 >= pieces_.size()) return lines;
        start = ++i;
        width = 0;
        continue;
      }
      const int advance = pieces_[i].shown.glyph->advance;
      // A piece that would overflow is still placed when it is the first on its line, so a line
      // never comes back empty and the loop always advances.
      if (!wrap_ || i == start || IsSpace(pieces_[i].code_point) || width + advance <= max_width_) {
        width += advance;  // spaces hang past the end of a line
        ++i;
        continue;
      }
      // Piece i does not fit: break at the last opportunity, or before it.
      std::size_t end = i;
      // Scans back for the latest break opportunity after `start`. For example, with 8-pixel Latin
      // letters, 16-pixel ideographs and max_width 40, "ab中文" reaches 48 at 文; a break is allowed
      // before 文 because 中 is wide, so the line is "ab中" and 文 starts the next.
      for (std::size_t b = i; b > start; --b) {
        if (CanBreakBefore(b)) {
          end = b;
          break;
        }
      }
      lines.push_back(Finish(start, end, Trailing::kDropped));
      for (i = end; i < pieces_.size() && IsSpace(pieces_[i].code_point);)
        ++i;
      start = i;
      width = 0;
    }
  }

 private:
  enum class Trailing { kKept, kDropped };

  // Never before a space, so spaces stay on the line they follow; otherwise a break is allowed
  // after a space or beside a wide character.
  bool CanBreakBefore(std::size_t i) const {
    const char32_t before = pieces_[i - 1].code_point;
    const char32_t c = pieces_[i].code_point;
    if (IsSpace(c)) return false;
    return IsSpace(before) || IsWide(before) || IsWide(c);
  }

  int Width(std::size_t first, std::size_t last) const {
    int width = 0;
    for (std::size_t i = first; i < last; ++i)
      width += pieces_[i].shown.glyph->advance;
    return width;
  }

  // The x of every piece in [first, last) is set, including dropped trailing spaces, but the
  // returned range and width leave those spaces out.
  TextLine Finish(std::size_t first, std::size_t last, Trailing trailing) {
    std::size_t end = last;
    if (trailing == Trailing::kDropped) {
      while (end > first && IsSpace(pieces_[end - 1].code_point))
        --end;
    }
    int x = 0;
    for (std::size_t i = first; i < last; ++i) {
      pieces_[i].shown.x = x;
      x += pieces_[i].shown.glyph->advance;
    }
    return {first, end, Width(first, end)};
  }

  std::vector<Piece>& pieces_;
  bool wrap_;
  int max_width_;
};

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view gbk, LineMode mode, AccessKeys keys,
                      int max_width) {
  std::vector<Piece> pieces = ShownPieces(font, gbk, mode, keys);
  std::vector<TextLine> lines = LineBreaker(pieces, mode, max_width).Break();
  // Step 3: only the characters that are shown, lines pointing at them.
  TextLayout layout;
  layout.line_height = font.Metrics().height;
  layout.chars.reserve(pieces.size());
  for (TextLine& line : lines) {
    // Until here the line ranges index `pieces`; they are rewritten to index `chars`.
    const std::size_t first = layout.chars.size();
    for (std::size_t i = line.first; i < line.last; ++i)
      layout.chars.push_back(pieces[i].shown);
    line.first = first;
    line.last = layout.chars.size();
    layout.size.width = std::max(layout.size.width, line.width);
  }
  // Every line counts, so empty text is one line_height tall and zero wide.
  layout.size.height = layout.line_height * static_cast<int>(lines.size());
  layout.lines = std::move(lines);
  return layout;
}

// No '&' handling and no line breaks; the result equals the last entry of CharacterEdges.
int TextWidth(const Font& font, std::string_view gbk) {
  int width = 0;
  for (std::size_t pos = 0; pos < gbk.size();) {
    const GbkChar c = DecodeGbkChar(gbk, pos);
    width += font.Advance(c.code_point);
    pos = c.next;
  }
  return width;
}

std::vector<int> CharacterEdges(const Font& font, std::string_view gbk) {
  // The running total sits at edges.back(), so empty text gives {0}.
  std::vector<int> edges{0};
  for (std::size_t pos = 0; pos < gbk.size();) {
    const GbkChar c = DecodeGbkChar(gbk, pos);
    edges.push_back(edges.back() + font.Advance(c.code_point));
    pos = c.next;
  }
  return edges;
}

}  // namespace evap::platform
