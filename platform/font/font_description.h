#pragma once

// FontDescription: which font text is drawn in, as the platform describes
// it.  It is made from a 60-byte font block as the form stores one, or given
// directly; OpenFont (font.h) turns it into glyphs.
//
// A font block, little-endian: i32 height (negative: the character height in
// pixels; positive: the cell height, which for our CJK faces is the same),
// i32 width (0: the face's own), i32 escapement, i32 orientation, i32 weight
// (400 normal, 700 bold), then one byte each italic, underline, strike-out,
// character set, output precision, clip precision, quality, pitch and family,
// then the face name as 32 bytes of GBK text padded with zeros.
//
//     block of font A (宋体, height -16, weight 400)
//       FontFromBlock(block, FontBlockUse::kFormFont)
//         -> {pixel_height 16, weight 400, face "\xCB\xCE\xCC\xE5",
//             char_set 1, quality kProof, pitch_and_family 0}
//       FontFromBlock(block, FontBlockUse::kAsStored)
//         -> the same, but char_set 134, quality kDraft, pitch_and_family 2

#include <cstdint>
#include <span>
#include <string>

namespace evap::platform {

enum class FontQuality : std::uint8_t {
  kDefault = 0,
  kDraft = 1,
  kProof = 2,
  kNonAntialiased = 3,  // outlines drawn in one bit, never blended
  kAntialiased = 4,
  kClearType = 5,
};

// Character sets and families that matter here.
inline constexpr std::uint8_t kDefaultCharSet = 1;
inline constexpr std::uint8_t kGb2312CharSet = 134;
inline constexpr std::uint8_t kScriptFamily = 0x40;  // in the high nibble of pitch and family

inline constexpr int kDefaultFontPixels = 12;
// Heights and widths beyond this are drawn at this size.
inline constexpr int kMaxFontPixels = 512;

struct FontDescription {
  int pixel_height = kDefaultFontPixels;  // the character height: one ideograph is this tall
  int width = 0;                          // average character width; 0: the face's own
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  std::uint8_t char_set = kGb2312CharSet;
  FontQuality quality = FontQuality::kDefault;
  std::uint8_t pitch_and_family = 0;
  std::string face_gbk;  // "宋体", "SimSun", "楷体_GB2312" ...

  friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// The default user-interface font: 宋体 at 12 pixels.
FontDescription DefaultFontDescription();

inline constexpr std::size_t kFontBlockSize = 60;

enum class FontBlockUse {
  // A form's font: character set, output and clip precision and pitch and
  // family are replaced by the platform's defaults, quality by proof quality.
  kFormFont,
  // Every field as stored (the tab control's font).
  kAsStored,
};

// The font a block describes; a block that is not exactly 60 bytes long
// means the default user-interface font.  Never fails: a height of 0 is the
// default height, a weight of 0 normal, sizes are limited to kMaxFontPixels,
// and the face name ends at its first 0 byte or after 32 bytes.
FontDescription FontFromBlock(std::span<const std::uint8_t> block, FontBlockUse use);

}  // namespace evap::platform
