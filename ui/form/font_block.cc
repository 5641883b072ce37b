/*
 * Converts the 60-byte font block to and from FontBlock and wraps it as an optional form field.
 * Decode and Encode walk the same layout: five i32 values, eight single bytes and the 32-byte face
 * name. Encode checks that it produced exactly kSize bytes.
 */
#include "ui/form/font_block.h"

#include <algorithm>

#include "base/check.h"
#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {

std::string_view FontBlock::Face() const {
  auto end = std::find(face_name.begin(), face_name.end(), std::uint8_t{0});
  // The view points into face_name, so it is valid only while this FontBlock lives and its name is
  // unchanged.
  return {reinterpret_cast<const char*>(face_name.data()),
          static_cast<std::size_t>(end - face_name.begin())};
}

void FontBlock::SetFace(std::string_view face) {
  // At most 31 bytes, so at least one 0 ends the name; the fill first clears bytes left over from
  // a longer earlier name.
  EVAP_CHECK(face.size() < face_name.size());
  face_name.fill(0);
  std::copy(face.begin(), face.end(), face_name.begin());
}

FontBlock FontBlock::Decode(std::span<const std::uint8_t, kSize> bytes) {
  FontBlock font;
  font.height = LoadI32(bytes.subspan(0, 4));
  font.width = LoadI32(bytes.subspan(4, 4));
  font.escapement = LoadI32(bytes.subspan(8, 4));
  font.orientation = LoadI32(bytes.subspan(12, 4));
  font.weight = LoadI32(bytes.subspan(16, 4));
  font.italic = bytes[20];
  font.underline = bytes[21];
  font.strike_out = bytes[22];
  font.char_set = bytes[23];
  font.out_precision = bytes[24];
  font.clip_precision = bytes[25];
  font.quality = bytes[26];
  font.pitch_and_family = bytes[27];
  // Bytes 28 to 59 are copied whole, including what follows the 0, so Encode gives back the same
  // block.
  std::copy(bytes.begin() + 28, bytes.end(), font.face_name.begin());
  return font;
}

std::array<std::uint8_t, FontBlock::kSize> FontBlock::Encode() const {
  ByteWriter out;
  for (std::int32_t value : {height, width, escapement, orientation, weight})
    out.I32(value);
  for (std::uint8_t value : {italic, underline, strike_out, char_set, out_precision, clip_precision,
                             quality, pitch_and_family}) {
    out.Bytes(std::span(&value, 1));
  }
  out.Bytes(face_name);
  std::vector<std::uint8_t> bytes = out.Take();
  EVAP_CHECK(bytes.size() == kSize);
  std::array<std::uint8_t, kSize> block;
  std::copy(bytes.begin(), bytes.end(), block.begin());
  return block;
}

std::optional<FontBlock> FontFromField(std::span<const std::uint8_t> bytes) {
  // Any other length, 0 included, is the default font rather than an error.
  if (bytes.size() != FontBlock::kSize) return std::nullopt;
  return FontBlock::Decode(bytes.first<FontBlock::kSize>());
}

std::vector<std::uint8_t> FontFieldBytes(const std::optional<FontBlock>& font) {
  if (!font) return {};
  std::array<std::uint8_t, FontBlock::kSize> block = font->Encode();
  return {block.begin(), block.end()};
}

}  // namespace evap::ui
