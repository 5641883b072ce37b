// Arbitrary bytes as a font block and GBK text into the font, the line
// breaker and text drawing: never a crash, never a read or write past an
// end (the sanitizers watch), and the layout keeps its promises.
//
// Input: one byte of flags, one byte of width, then (when flag 0x80 is set)
// 60 bytes of font block, then the text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/font/draw_text.h"
#include "platform/text/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace evap::platform;
  if (size < 2) return 0;
  const std::uint8_t flags = data[0];
  const int width = data[1] * 2 - 40;  // negative widths too
  std::span<const std::uint8_t> rest(data + 2, size - 2);
  FontDescription description = DefaultFontDescription();
  if ((flags & 0x80) != 0 && rest.size() >= kFontBlockSize) {
    description = FontFromBlock(rest.first(kFontBlockSize), FontBlockUse::kFormFont);
    description.pixel_height = std::min(description.pixel_height, 40);  // keeps runs quick
    rest = rest.subspan(kFontBlockSize);
  }
  const auto font = OpenFont(description);
  const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
  TextFormat format;
  format.lines = static_cast<LineMode>(flags % 3);
  format.access_keys = (flags & 0x04) != 0 ? AccessKeys::kMarked : AccessKeys::kLiteral;
  format.horizontal = static_cast<HorizontalAlignment>((flags >> 3) % 3);
  format.vertical = static_cast<VerticalAlignment>((flags >> 5) % 3);

  const TextLayout layout = LayOutText(*font, text, format.lines, format.access_keys, width);
  if (layout.lines.empty()) std::abort();
  std::size_t next = 0;
  for (const TextLine& line : layout.lines) {
    if (line.first != next || line.last < line.first || line.last > layout.chars.size()) {
      std::abort();
    }
    if (format.lines == LineMode::kSingleLine && layout.lines.size() != 1) std::abort();
    next = line.last;
  }
  for (const ShownChar& c : layout.chars) {
    if (c.byte >= text.size() || c.glyph == nullptr) std::abort();
  }
  if (CharacterEdges(*font, text).size() != CountGbkChars(text) + 1) std::abort();

  Surface surface({48, 32}, Colour::Rgb(255, 255, 255));
  Canvas canvas(surface);
  DrawText(canvas, *font, text, Rect::Sized(-4, 3, std::max(width, 0), 20), format, Colour());
  return 0;
}
