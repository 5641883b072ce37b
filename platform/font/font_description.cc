/*
 * Turns a 60-byte font block into a FontDescription by reading little-endian fields at fixed
 * offsets, and supplies the default user-interface description. Sizes go through Pixels, which
 * takes the magnitude and caps it at kMaxFontPixels. For form fonts the character set, quality and
 * pitch and family are replaced; otherwise they are kept as stored.
 */
#include "platform/font/font_description.h"

#include <algorithm>
#include <cstdlib>

namespace evap::platform {
namespace {

constexpr std::size_t kFaceOffset = 28;
constexpr std::size_t kFaceSize = 32;

// Builds the value low byte first. Callers read only offsets 0, 4 and 16, which fit because
// FontFromBlock has already required exactly kFontBlockSize bytes.
std::int32_t ReadI32(std::span<const std::uint8_t> block, std::size_t at) {
  const std::uint32_t value = std::uint32_t{block[at]} | std::uint32_t{block[at + 1]} << 8 |
                              std::uint32_t{block[at + 2]} << 16 |
                              std::uint32_t{block[at + 3]} << 24;
  return static_cast<std::int32_t>(value);
}

// |value| limited to kMaxFontPixels, without overflowing on INT32_MIN.
int Pixels(std::int32_t value) {
  // Widening to 64 bits before llabs lets -2147483648 become 2147483648, which is then capped to
  // 512.
  const std::int64_t magnitude = std::llabs(std::int64_t{value});
  return static_cast<int>(std::min<std::int64_t>(magnitude, kMaxFontPixels));
}

}  // namespace

FontDescription DefaultFontDescription() {
  FontDescription font;
  font.face_gbk = "\xCB\xCE\xCC\xE5";  // 宋体
  return font;
}

FontDescription FontFromBlock(std::span<const std::uint8_t> block, FontBlockUse use) {
  if (block.size() != kFontBlockSize) return DefaultFontDescription();
  FontDescription font;
  const std::int32_t height = ReadI32(block, 0);
  // Either sign gives the same size: -16 and 16 both give 16, and 0 gives 12.
  font.pixel_height = height == 0 ? kDefaultFontPixels : Pixels(height);
  font.width = Pixels(ReadI32(block, 4));
  const std::int32_t weight = ReadI32(block, 16);
  // A weight of 0 or a negative one becomes 400; anything above 1000 becomes 1000.
  font.weight = weight <= 0 ? 400 : std::min(weight, 1000);
  font.italic = block[20] != 0;
  font.underline = block[21] != 0;
  font.strike_out = block[22] != 0;
  const auto face = block.subspan(kFaceOffset, kFaceSize);
  const auto end = std::find(face.begin(), face.end(), std::uint8_t{0});
  font.face_gbk.assign(face.begin(), end);
  if (use == FontBlockUse::kFormFont) {
    font.char_set = kDefaultCharSet;
    font.quality = FontQuality::kProof;
    font.pitch_and_family = 0;
  } else {
    font.char_set = block[23];
    // Bytes 0 to 5 map one-to-one onto FontQuality; any larger byte falls back to kDefault.
    font.quality = block[26] <= 5 ? static_cast<FontQuality>(block[26]) : FontQuality::kDefault;
    font.pitch_and_family = block[27];
  }
  return font;
}

}  // namespace evap::platform
