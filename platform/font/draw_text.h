#pragma once

// Drawing and measuring GBK text on a canvas, on a transparent background:
// only the glyphs' own pixels change.
//
//     DrawText(canvas, *DefaultFont(), "\xD5\xF4...", Rect::Sized(0, 0, 200, 24),
//              {.horizontal = HorizontalAlignment::kCentre,
//               .vertical = VerticalAlignment::kMiddle}, Colour::Rgb(0, 0, 255));
//
// Each line is placed in `box` by the horizontal alignment; lines follow
// each other from the top of the box.  A single line is placed by the
// vertical alignment too: in the middle, its top is at (top + bottom -
// line height) / 2.  The font's underline and strike-out run under and
// through each whole line; a marked access key is underlined alone.

#include <string_view>

#include "platform/font/text_layout.h"
#include "platform/gfx/canvas.h"

namespace evap::platform {

enum class HorizontalAlignment { kLeft, kCentre, kRight };
enum class VerticalAlignment { kTop, kMiddle, kBottom };
enum class TextClipping { kToBox, kNone };

struct TextFormat {
  HorizontalAlignment horizontal = HorizontalAlignment::kLeft;
  VerticalAlignment vertical = VerticalAlignment::kTop;  // single lines only
  LineMode lines = LineMode::kSingleLine;
  AccessKeys access_keys = AccessKeys::kMarked;
  TextClipping clipping = TextClipping::kToBox;
};

void DrawText(Canvas& canvas, const Font& font, std::string_view gbk, const Rect& box,
              const TextFormat& format, Colour colour);

// The size DrawText covers; word wrap breaks lines at `max_width`.
Size MeasureText(const Font& font, std::string_view gbk, const TextFormat& format, int max_width);

// One line, "&" shown as it is, its top-left corner at `at`.
void DrawTextLine(Canvas& canvas, const Font& font, Point at, std::string_view gbk, Colour colour);

// Draws a laid-out line with its top-left corner at `at`.
void DrawLayoutLine(Canvas& canvas, const Font& font, const TextLayout& layout,
                    const TextLine& line, Point at, Colour colour);

}  // namespace evap::platform
