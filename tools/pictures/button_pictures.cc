// button_pictures NORMAL.bmp PRESSED.bmp
//
// Draws the two pictures of the calculate button, 91 x 26 pixels: a blue pill
// with rounded ends on pure white, a vertical gradient (reversed when
// pressed), a thin light line near the top (near the bottom when pressed) and
// the caption "开始计算" from the 12-pixel bitmap strike of AR PL UMing, at
// the same place in both.  The white outside the pill is what the button cuts
// away, so no pixel of the pill itself may be pure white.

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tools/pictures/image.h"

namespace evap::tools {
namespace {

constexpr int kWidth = 91;
constexpr int kHeight = 26;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kLight{56, 125, 208, 255};
constexpr Rgba kDark{52, 81, 128, 255};
constexpr Rgba kLine{154, 187, 226, 255};
constexpr Rgba kCaption{200, 253, 137, 255};
constexpr const char* kFamily = "AR PL UMing CN";

// Pixels outside the pill at each end of rows 0 to 12 (rows 13 to 25 mirror).
constexpr int kCorner[13] = {8, 6, 5, 4, 3, 2, 1, 1, 0, 0, 0, 0, 0};

bool OutsidePill(int x, int y) {
  int row = y < kHeight / 2 ? y : kHeight - 1 - y;
  return x < kCorner[row] || x >= kWidth - kCorner[row];
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t) {
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

Rgba MixColour(Rgba from, Rgba to, double t) {
  return {Mix(from.red, to.red, t), Mix(from.green, to.green, t), Mix(from.blue, to.blue, t), 255};
}

// How much of pixel (x, y) the ideal pill (a stadium of radius 13) covers,
// from 16 x 16 samples.
double PillCoverage(int x, int y) {
  constexpr double kRadius = kHeight / 2.0;
  int inside = 0;
  for (int sy = 0; sy < 16; ++sy) {
    for (int sx = 0; sx < 16; ++sx) {
      double px = x + (sx + 0.5) / 16;
      double py = y + (sy + 0.5) / 16;
      double cx = std::clamp(px, kRadius, kWidth - kRadius);
      inside += std::hypot(px - cx, py - kRadius) <= kRadius ? 1 : 0;
    }
  }
  return inside / 256.0;
}

// The pill: the gradient from `top` to `bottom`, its rim blended toward the
// white around it (never all the way), white outside.
Image Pill(Rgba top, Rgba bottom, int line_row) {
  Image image(kWidth, kHeight, kWhite);
  for (int y = 0; y < kHeight; ++y) {
    Rgba colour = MixColour(top, bottom, y / double(kHeight - 1));
    for (int x = 0; x < kWidth; ++x) {
      if (OutsidePill(x, y)) continue;
      double coverage = std::max(PillCoverage(x, y), 0.4);
      image.At(x, y) = MixColour(kWhite, colour, coverage);
    }
  }
  for (int x = 29; x <= 69; ++x)
    image.At(x, line_row) = kLine;
  return image;
}

struct FreeTypeDone {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

struct PatternDone {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};

// The file and face index of kFamily itself (not a substitute).
bool FindFont(std::string& file, int& index) {
  std::unique_ptr<FcPattern, PatternDone> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>(kFamily)));
  if (!pattern) return false;
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, PatternDone> match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* family = nullptr;
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
      std::string(reinterpret_cast<const char*>(family)) != kFamily ||
      FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch ||
      FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch) {
    return false;
  }
  file = reinterpret_cast<const char*>(path);
  return true;
}

struct Glyph {
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<bool> ink;  // rows x width
};

bool LoadGlyphs(std::vector<Glyph>& glyphs) {
  FT_Library raw_library = nullptr;
  if (FT_Init_FreeType(&raw_library) != 0) return false;
  std::unique_ptr<FT_LibraryRec_, FreeTypeDone> library(raw_library);
  std::string file;
  int index = 0;
  if (!FindFont(file, index)) return false;
  FT_Face raw_face = nullptr;
  if (FT_New_Face(library.get(), file.c_str(), index, &raw_face) != 0) return false;
  std::unique_ptr<FT_FaceRec_, FaceDone> face(raw_face);
  int strike = -1;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    if (face->available_sizes[i].y_ppem == 12 * 64) strike = i;
  }
  if (strike < 0 || FT_Select_Size(face.get(), strike) != 0) return false;
  for (char32_t code : {U'开', U'始', U'计', U'算'}) {
    FT_UInt glyph_index = FT_Get_Char_Index(face.get(), code);
    if (glyph_index == 0 ||
        FT_Load_Glyph(face.get(), glyph_index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    Glyph glyph{slot->bitmap_left,
                slot->bitmap_top,
                static_cast<int>(slot->bitmap.width),
                static_cast<int>(slot->bitmap.rows),
                {}};
    for (int y = 0; y < glyph.rows; ++y) {
      const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
      for (int x = 0; x < glyph.width; ++x)
        glyph.ink.push_back((row[x / 8] & (0x80 >> (x % 8))) != 0);
    }
    glyphs.push_back(std::move(glyph));
  }
  return true;
}

// The ink columns and rows of a glyph, relative to its bitmap.
void InkBounds(const Glyph& glyph, int& first_x, int& last_x, int& first_y, int& last_y) {
  first_x = first_y = 1 << 20;
  last_x = last_y = -1;
  for (int y = 0; y < glyph.rows; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (!glyph.ink[static_cast<std::size_t>(y * glyph.width + x)]) continue;
      first_x = std::min(first_x, x);
      last_x = std::max(last_x, x);
      first_y = std::min(first_y, y - glyph.top);
      last_y = std::max(last_y, y - glyph.top);
    }
  }
}

// The caption's ink spans columns 20 to 72, the glyphs evenly spaced, and is
// centred in rows 6 to 17 on a common baseline.
void DrawCaption(Image& image, const std::vector<Glyph>& glyphs) {
  std::vector<int> first(glyphs.size()), last(glyphs.size());
  int top = 1 << 20, bottom = -(1 << 20);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    int first_y = 0, last_y = 0;
    InkBounds(glyphs[i], first[i], last[i], first_y, last_y);
    top = std::min(top, first_y);
    bottom = std::max(bottom, last_y);
  }
  int baseline = 6 + (12 - (bottom - top + 1)) / 2 - top;
  int inner = (72 - 20 + 1) - (last.back() - first.back() + 1);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    int ink_left =
        20 + static_cast<int>(std::lround(inner * double(i) / double(glyphs.size() - 1)));
    const Glyph& glyph = glyphs[i];
    for (int y = 0; y < glyph.rows; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        if (glyph.ink[static_cast<std::size_t>(y * glyph.width + x)]) {
          image.At(ink_left + x - first[i], baseline - glyph.top + y) = kCaption;
        }
      }
    }
  }
}

bool PillHasNoWhite(const Image& image) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (OutsidePill(x, y) != (image.At(x, y) == kWhite)) return false;
    }
  }
  return true;
}

}  // namespace
}  // namespace evap::tools

int main(int argc, char** argv) {
  using namespace evap::tools;
  if (argc != 3) {
    std::fprintf(stderr, "usage: button_pictures NORMAL.bmp PRESSED.bmp\n");
    return 2;
  }
  std::vector<Glyph> glyphs;
  if (!LoadGlyphs(glyphs)) {
    std::fprintf(stderr, "button_pictures: no 12-pixel strike of %s\n", kFamily);
    return 1;
  }
  Image normal = Pill(kLight, kDark, 3);
  Image pressed = Pill(kDark, kLight, 21);
  DrawCaption(normal, glyphs);
  DrawCaption(pressed, glyphs);
  if (!PillHasNoWhite(normal) || !PillHasNoWhite(pressed)) {
    std::fprintf(stderr, "button_pictures: white inside the pill, or colour outside it\n");
    return 1;
  }
  if (!WriteFile(argv[1], EncodeBmp24(normal, 2)) || !WriteFile(argv[2], EncodeBmp24(pressed, 2))) {
    std::fprintf(stderr, "button_pictures: cannot write the pictures\n");
    return 1;
  }
  return 0;
}
