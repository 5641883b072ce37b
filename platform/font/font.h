#pragma once

// Font: one face at one size and style, ready to draw.  Made by OpenFont from
// a FontDescription; shared and immutable (its glyph cache aside, which is
// safe to use from several threads).
//
// Glyphs come from FreeType.  AR PL UMing carries one-bit pictures for 11 to
// 16 pixels; at those sizes they are used as they are (a 12-pixel ideograph
// is exactly 12 pixels wide, an ASCII character 6), and the few characters
// without one are drawn from outlines in one bit too.  Other sizes are drawn
// from outlines, anti-aliased with light hinting, which keeps an ASCII
// character half as wide as an ideograph (one bit with the non-antialiased
// quality).  A two-byte character is always as wide as an ideograph.  Bold
// (weight 600 and above) and italic are made from the regular face.
//
// The cell is defined by the ideographs, as in the faces the program was
// made for: a line is exactly the character height, and the baseline lies
// at the top of the tallest common ideograph:
//
//     12 pixels: ascent 10, descent 2, height 12
//     16 pixels: ascent 14, descent 2, height 16
//
// A character the face lacks is drawn as a box; a control character is
// invisible and takes no room.

#include <memory>
#include <optional>

#include "platform/font/font_description.h"
#include "platform/font/font_files.h"
#include "platform/font/glyph_source.h"

namespace evap::platform {

struct FontMetrics {
  int ascent = 0;          // rows above the baseline
  int descent = 0;         // rows from the baseline down
  int height = 0;          // one line: ascent + descent
  int full_width = 0;      // the advance of an ideograph
  int underline_row = 0;   // rows from the top of the line
  int strike_out_row = 0;  // rows from the top of the line
  int line_thickness = 1;  // of underline and strike-out
};

class Font {
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  // Use OpenFont or OpenFontFrom.
  Font(Passkey, FontDescription description, std::shared_ptr<const GlyphSource> glyphs);

  const FontDescription& Description() const { return description_; }
  const FontMetrics& Metrics() const { return metrics_; }
  // The file drawn from; none when no font could be opened (every
  // character is then a box).
  const std::optional<FontFile>& File() const { return glyphs_->File(); }

  // The glyph of a code point; kept for the font's lifetime.
  const Glyph& GlyphOf(char32_t code_point) const { return glyphs_->GlyphOf(code_point); }
  int Advance(char32_t code_point) const { return GlyphOf(code_point).advance; }

 private:
  friend std::shared_ptr<const Font> MakeFont(const FontDescription&,
                                              std::shared_ptr<const GlyphSource>);
  FontDescription description_;
  std::shared_ptr<const GlyphSource> glyphs_;
  FontMetrics metrics_;
};

// The font for `description`, with its face found through the table of
// font_files.h.  Fonts are cached: asking twice for the same description
// gives the same font, and fonts drawn from the same face at the same size
// and style share their glyphs.
std::shared_ptr<const Font> OpenFont(const FontDescription& description);

// The default user-interface font (宋体 at 12 pixels).
std::shared_ptr<const Font> DefaultFont();

// The font for `description` drawn from `file` (none: boxes only), not
// cached.  For tests of what a machine without the usual fonts shows.
std::shared_ptr<const Font> OpenFontFrom(const FontDescription& description,
                                         const std::optional<FontFile>& file);

}  // namespace evap::platform
