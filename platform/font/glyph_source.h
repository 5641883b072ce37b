#pragma once

// GlyphSource: one face of one file, at one size and style, and the glyphs
// drawn from it so far.  Fonts that differ only in what is drawn around the
// glyphs (underline, strike-out) or in the name they were asked for share
// one.  Used by Font; FreeType stays inside the .cc file.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/font/font_files.h"
#include "platform/gfx/geometry.h"

namespace evap::platform {

struct Glyph {
  int advance = 0;
  // The picture's top-left corner relative to the pen on the baseline.
  Point offset;
  Size size;
  std::vector<std::uint8_t> coverage;  // size.width * size.height, 0..255
};

struct GlyphSourceKey {
  std::optional<FontFile> file;  // none: boxes only
  int pixel_height = 12;
  int width = 0;  // 0: the face's own
  bool bold = false;
  bool italic = false;
  bool one_bit_outlines = false;

  friend bool operator==(const GlyphSourceKey&, const GlyphSourceKey&) = default;
};

// The cell as the ideographs define it.
struct GlyphCell {
  int ascent = 0;
  int descent = 0;
  int full_width = 0;
};

class GlyphSource {
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  // Opens the face; when it cannot be opened every glyph is a box.
  static std::shared_ptr<const GlyphSource> Open(const GlyphSourceKey& key);
  GlyphSource(Passkey, const GlyphSourceKey& key);
  ~GlyphSource();
  GlyphSource(const GlyphSource&) = delete;
  GlyphSource& operator=(const GlyphSource&) = delete;

  const GlyphSourceKey& Key() const { return key_; }
  // The file drawn from; none when it could not be opened.
  const std::optional<FontFile>& File() const { return file_; }
  const GlyphCell& Cell() const { return cell_; }
  // Kept for the source's lifetime; safe from several threads.
  const Glyph& GlyphOf(char32_t code_point) const;

 private:
  struct Face;
  enum class Styling { kPlain, kStyled };  // without or with made-up bold and italic
  Glyph MakeGlyph(char32_t code_point, Styling styling) const;
  Glyph BoxGlyph(char32_t code_point) const;
  void MeasureCell();

  GlyphSourceKey key_;
  std::optional<FontFile> file_;
  std::unique_ptr<Face> face_;
  GlyphCell cell_;
  int plain_full_width_ = 0;  // before bold
};

// Starts FreeType.  Objects made after this call that hold glyph sources
// are destroyed before FreeType is.
void StartFreeType();

}  // namespace evap::platform
