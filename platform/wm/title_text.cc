/*
 * Draws window titles in one shared font. With access-key marks the text is drawn as given.
 * Otherwise "&" is drawn literally and the text is shortened to fit the area, ending in "...".
 */
#include "platform/wm/title_text.h"

#include "platform/font/draw_text.h"
#include "platform/text/gbk.h"

namespace evap::platform {

std::string TitleThatFits(const Font& font, std::string_view gbk, int width) {
  if (TextWidth(font, gbk) <= width) return std::string(gbk);
  constexpr std::string_view kEllipsis = "...";
  // The width of "..." is reserved first. If the area is narrower than that, room is negative and
  // only "..." remains.
  const int room = width - TextWidth(font, kEllipsis);
  std::size_t end = 0;
  int used = 0;
  while (end < gbk.size()) {
    const GbkChar c = DecodeGbkChar(gbk, end);
    used += font.Advance(c.code_point);
    // With room 40 and advances of 15 each, the third character brings the total to 45, so two
    // characters are kept.
    if (used > room) break;
    end = c.next;
  }
  return std::string(gbk.substr(0, end)) + std::string(kEllipsis);
}

void FontTitlePainter::DrawTitle(Canvas& canvas, const Rect& area, std::string_view gbk,
                                 Colour colour, TitleMarks marks) const {
  TextFormat format;
  format.vertical = VerticalAlignment::kMiddle;
  if (marks == TitleMarks::kAccessKeys) {
    DrawText(canvas, *font_, gbk, area, format, colour);
    return;
  }
  format.access_keys = AccessKeys::kLiteral;
  DrawText(canvas, *font_, TitleThatFits(*font_, gbk, area.Width()), area, format, colour);
}

}  // namespace evap::platform
