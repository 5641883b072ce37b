/*
 * Lays out text once at the box width, picks the top of the first line and the left of each line,
 * and passes each line to DrawLayoutLine. DrawLayoutLine blends glyph coverage and adds access-key
 * underlines and whole-line underline or strike-out. When clipping to the box, drawing goes to a
 * sub-canvas whose origin is the box's corner, so line positions are shifted back by that corner.
 * MeasureText and DrawTextLine use the same LayOutText, so a measured size matches what is drawn.
 */
#include "platform/font/draw_text.h"

namespace evap::platform {
namespace {

void DrawGlyph(Canvas& canvas, const Glyph& glyph, Point pen, Colour colour) {
  canvas.BlendCoverage(pen + glyph.offset, glyph.size, glyph.coverage, colour);
}

int LineLeft(const Rect& box, int width, HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::kLeft:
      return box.left;
    case HorizontalAlignment::kCentre:
      // Example: in a box from 0 to 75, a 21-wide line starts at (75 - 21) / 2 = 27.
      return (box.left + box.right - width) / 2;
    case HorizontalAlignment::kRight:
      return box.right - width;
  }
  return box.left;
}

int FirstLineTop(const Rect& box, int height, const TextFormat& format) {
  // Wrapped or multi-line text always starts at the top; the vertical alignment applies only to a
  // single line.
  if (format.lines != LineMode::kSingleLine) return box.top;
  switch (format.vertical) {
    case VerticalAlignment::kTop:
      return box.top;
    case VerticalAlignment::kMiddle:
      // Example: a top of 0, a bottom of 23 and a line height of 15 give (23 - 15) / 2 = 4.
      return (box.top + box.bottom - height) / 2;
    case VerticalAlignment::kBottom:
      return box.bottom - height;
  }
  return box.top;
}

}  // namespace

void DrawLayoutLine(Canvas& canvas, const Font& font, const TextLayout& layout,
                    const TextLine& line, Point at, Colour colour) {
  const FontMetrics& metrics = font.Metrics();
  const FontDescription& description = font.Description();
  for (std::size_t i = line.first; i < line.last; ++i) {
    const ShownChar& c = layout.chars[i];
    // The pen sits on the baseline, ascent pixels below the line's top, and glyph offsets are
    // taken from there.
    const Point pen{at.x + c.x, at.y + metrics.ascent};
    DrawGlyph(canvas, *c.glyph, pen, colour);
    // An access key gets its own underline, as wide as its advance, only when the font does not
    // already underline the whole line.
    if (c.access_key && !description.underline) {
      canvas.FillRect(Rect::Sized(pen.x, at.y + metrics.underline_row, c.glyph->advance,
                                  metrics.line_thickness),
                      colour);
    }
  }
  if (description.underline) {
    canvas.FillRect(
        Rect::Sized(at.x, at.y + metrics.underline_row, line.width, metrics.line_thickness),
        colour);
  }
  if (description.strike_out) {
    canvas.FillRect(
        Rect::Sized(at.x, at.y + metrics.strike_out_row, line.width, metrics.line_thickness),
        colour);
  }
}

void DrawText(Canvas& canvas, const Font& font, std::string_view gbk, const Rect& box,
              const TextFormat& format, Colour colour) {
  const TextLayout layout = LayOutText(font, gbk, format.lines, format.access_keys, box.Width());
  Canvas clipped = format.clipping == TextClipping::kToBox ? canvas.Sub(box) : canvas;
  // Example: for a box at (10, 20), a line at (10, 20) is drawn at (0, 0) in the sub-canvas.
  const Point shift = format.clipping == TextClipping::kToBox ? box.Origin() : Point{};
  int top = FirstLineTop(box, layout.line_height, format);
  for (const TextLine& line : layout.lines) {
    const Point at{LineLeft(box, line.width, format.horizontal), top};
    DrawLayoutLine(clipped, font, layout, line, at - shift, colour);
    top += layout.line_height;
  }
}

Size MeasureText(const Font& font, std::string_view gbk, const TextFormat& format, int max_width) {
  return LayOutText(font, gbk, format.lines, format.access_keys, max_width).size;
}

void DrawTextLine(Canvas& canvas, const Font& font, Point at, std::string_view gbk, Colour colour) {
  // A single line needs no wrap width, so 0 is passed.
  const TextLayout layout = LayOutText(font, gbk, LineMode::kSingleLine, AccessKeys::kLiteral, 0);
  DrawLayoutLine(canvas, font, layout, layout.lines.front(), at, colour);
}

}  // namespace evap::platform
