// Glyph sources: FreeType faces, glyph pictures and the cell they define.
#include "platform/font/glyph_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "base/check.h"
#include "platform/font/face_file.h"
#include "platform/font/font_description.h"

namespace evap::platform {
namespace {

struct LibraryDone {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

// One FreeType library for the process.  Opening and closing faces goes
// through its lock; each face has a lock of its own for its glyphs.
struct FreeType {
  FreeType() {
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) == 0) library.reset(raw);
  }
  std::unique_ptr<FT_LibraryRec_, LibraryDone> library;
  std::mutex mutex;
};

FreeType& Library() {
  static FreeType freetype;
  return freetype;
}

struct FaceDone {
  void operator()(FT_Face face) const {
    std::lock_guard lock(Library().mutex);
    FT_Done_Face(face);
  }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDone>;

// Ideographs whose tops mark the ascent of a CJK face: 国, 蒸, 发.
constexpr char32_t kReferenceIdeographs[] = {0x56FD, 0x84B8, 0x53D1};

// Bold made from the regular picture: every pixel also one to the right.
void Embolden(Glyph& glyph) {
  if (glyph.size.IsEmpty()) return;
  const int width = glyph.size.width + 1;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width * glyph.size.height), 0);
  for (int y = 0; y < glyph.size.height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto at = [&](int column) -> std::uint8_t {
        if (column < 0 || column >= glyph.size.width) return 0;
        return glyph.coverage[static_cast<std::size_t>(y * glyph.size.width + column)];
      };
      out[static_cast<std::size_t>(y * width + x)] = std::max(at(x), at(x - 1));
    }
  }
  glyph.coverage = std::move(out);
  glyph.size.width = width;
  glyph.advance += 1;
}

// Italic made from the regular picture: each row slides right by a quarter
// of its height above the bottom of the line.
void Slant(Glyph& glyph, int descent) {
  if (glyph.size.IsEmpty()) return;
  const auto shift = [&](int row) { return std::max(0, descent - (glyph.offset.y + row)) / 4; };
  const int extra = shift(0);
  const int width = glyph.size.width + extra;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width * glyph.size.height), 0);
  for (int y = 0; y < glyph.size.height; ++y) {
    const int by = shift(y);
    for (int x = 0; x < glyph.size.width; ++x) {
      out[static_cast<std::size_t>(y * width + x + by)] =
          glyph.coverage[static_cast<std::size_t>(y * glyph.size.width + x)];
    }
  }
  glyph.coverage = std::move(out);
  glyph.size.width = width;
}

// The rendered picture of the glyph slot as coverage; false for a pixel
// format we do not read.
bool CopyBitmap(const FT_Bitmap& bitmap, Glyph& glyph) {
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  glyph.size = {width, rows};
  glyph.coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
  for (int y = 0; y < rows; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::uint8_t* out = glyph.coverage.data() + static_cast<std::size_t>(y * width);
    switch (bitmap.pixel_mode) {
      case FT_PIXEL_MODE_MONO:
        for (int x = 0; x < width; ++x)
          out[x] = (row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
        break;
      case FT_PIXEL_MODE_GRAY:
        std::copy(row, row + width, out);
        break;
      case FT_PIXEL_MODE_BGRA:
        for (int x = 0; x < width; ++x)
          out[x] = row[4 * x + 3];
        break;
      default:
        return false;
    }
  }
  if (glyph.size.IsEmpty()) glyph.size = {};
  return true;
}

}  // namespace

void StartFreeType() {
  (void)Library();
}

struct GlyphSource::Face {
  FacePtr face;
  bool strike = false;  // drawing from a one-bit picture size of the face
  std::mutex mutex;
  std::unordered_map<char32_t, Glyph> glyphs;
};

std::shared_ptr<const GlyphSource> GlyphSource::Open(const GlyphSourceKey& key) {
  return std::make_shared<const GlyphSource>(Passkey(), key);
}

GlyphSource::GlyphSource(Passkey, const GlyphSourceKey& key)
    : key_(key), face_(std::make_unique<Face>()) {
  const int em = std::clamp(key_.pixel_height, 1, kMaxFontPixels);
  key_.pixel_height = em;
  plain_full_width_ = em;
  if (key_.file) {
    FreeType& freetype = Library();
    std::lock_guard lock(freetype.mutex);
    FT_Face raw = nullptr;
    if (freetype.library && OpenFaceFile(freetype.library.get(), *key_.file, &raw) == 0) {
      face_->face.reset(raw);
      file_ = key_.file;
    }
  }
  if (FT_Face face = face_->face.get()) {
    const int width = key_.width * 2 == em ? 0 : key_.width;
    for (int i = 0; i < face->num_fixed_sizes && width == 0; ++i) {
      if (face->available_sizes[i].y_ppem == em * 64 && FT_Select_Size(face, i) == 0) {
        face_->strike = true;
        break;
      }
    }
    if (!face_->strike) {
      FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(2 * width), static_cast<FT_UInt>(em));
    }
  }
  MeasureCell();
}

GlyphSource::~GlyphSource() = default;

// Steps: 1. the full width is the advance of 国 (one more in bold); 2. the
// ascent is the top of the tallest reference ideograph (the face's own
// ascender without them); 3. the rest of the character height is descent.
void GlyphSource::MeasureCell() {
  const int em = key_.pixel_height;
  int ascent = -1;
  FT_Face face = face_->face.get();
  for (char32_t cp : kReferenceIdeographs) {
    if (face == nullptr || FT_Get_Char_Index(face, cp) == 0) continue;
    const Glyph glyph = MakeGlyph(cp, Styling::kPlain);
    if (cp == kReferenceIdeographs[0]) plain_full_width_ = glyph.advance;
    for (int row = 0; row < glyph.size.height; ++row) {
      const auto begin = glyph.coverage.begin() + row * glyph.size.width;
      if (std::any_of(begin, begin + glyph.size.width, [](std::uint8_t c) { return c > 64; })) {
        ascent = std::max(ascent, -(glyph.offset.y + row));
        break;
      }
    }
  }
  if (ascent < 0) {
    ascent =
        face != nullptr ? static_cast<int>((face->size->metrics.ascender + 32) >> 6) : em * 5 / 6;
  }
  cell_.full_width = plain_full_width_ + (key_.bold ? 1 : 0);
  cell_.ascent = std::clamp(ascent, 1, em);
  cell_.descent = std::max(1, em - cell_.ascent);
}

const Glyph& GlyphSource::GlyphOf(char32_t code_point) const {
  std::lock_guard lock(face_->mutex);
  auto found = face_->glyphs.find(code_point);
  if (found == face_->glyphs.end()) {
    found = face_->glyphs.emplace(code_point, MakeGlyph(code_point, Styling::kStyled)).first;
  }
  return found->second;
}

Glyph GlyphSource::MakeGlyph(char32_t code_point, Styling styling) const {
  if (code_point < 0x20 || code_point == 0x7F) return Glyph{};
  FT_Face face = face_->face.get();
  const FT_UInt index = face != nullptr ? FT_Get_Char_Index(face, code_point) : 0;
  if (index == 0) return BoxGlyph(code_point);
  const bool one_bit = face_->strike || key_.one_bit_outlines;
  FT_Int32 flags = face_->strike
                       ? FT_LOAD_TARGET_MONO
                       : FT_LOAD_NO_BITMAP | (one_bit ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
  if (FT_Load_Glyph(face, index, flags) != 0) return BoxGlyph(code_point);
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(slot, one_bit ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_LIGHT) != 0) {
    return BoxGlyph(code_point);
  }
  Glyph glyph;
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.offset = {slot->bitmap_left, -slot->bitmap_top};
  if (!CopyBitmap(slot->bitmap, glyph)) return BoxGlyph(code_point);
  if (code_point >= 0x80 && glyph.advance < plain_full_width_) {
    // A two-byte character is full width, as in the faces the program was
    // made for; a narrow picture stands in the middle of its cell.
    glyph.offset.x += (plain_full_width_ - glyph.advance) / 2;
    glyph.advance = plain_full_width_;
  }
  if (styling == Styling::kStyled && key_.bold) Embolden(glyph);
  if (styling == Styling::kStyled && key_.italic) Slant(glyph, cell_.descent);
  return glyph;
}

// A hollow box for a character the face lacks: as wide as an ideograph for
// a character of two bytes, half as wide for one of one byte.
Glyph GlyphSource::BoxGlyph(char32_t code_point) const {
  Glyph glyph;
  glyph.advance = code_point >= 0x80 ? cell_.full_width : std::max(1, cell_.full_width / 2);
  const Size size{std::max(1, glyph.advance - 2), std::max(1, cell_.ascent - 1)};
  glyph.offset = {1, -cell_.ascent + 1};
  glyph.size = size;
  glyph.coverage.assign(static_cast<std::size_t>(size.width * size.height), 0);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const bool edge = x == 0 || y == 0 || x == size.width - 1 || y == size.height - 1;
      if (edge) glyph.coverage[static_cast<std::size_t>(y * size.width + x)] = 255;
    }
  }
  return glyph;
}

}  // namespace evap::platform
