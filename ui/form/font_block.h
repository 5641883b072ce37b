#pragma once

// FontBlock: the 60-byte description of a font stored in the form.
//
//   offset  0  i32 height (negative: the character height in pixels)
//           4  i32 width (0: chosen by the font)
//           8  i32 escapement      12  i32 orientation      16  i32 weight (400 normal)
//          20  u8 italic, underline, strike-out, character set, output
//              precision, clip precision, quality, pitch and family
//          28  32 bytes of face name, GBK, ended by 0 and padded with zeros
//
// The platform keeps its own plain font description; the component kinds
// convert between the two.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace evap::ui {

struct FontBlock {
  static constexpr std::size_t kSize = 60;

  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strike_out = 0;
  std::uint8_t char_set = 0;
  std::uint8_t out_precision = 0;
  std::uint8_t clip_precision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitch_and_family = 0;
  // Kept byte for byte, including whatever follows the terminating 0.
  std::array<std::uint8_t, 32> face_name{};

  // The face name up to its first 0 byte (all 32 bytes when there is none).
  std::string_view Face() const;
  // Stores `face` (GBK, at most 31 bytes) and zeros after it.
  void SetFace(std::string_view face);

  static FontBlock Decode(std::span<const std::uint8_t, kSize> bytes);
  std::array<std::uint8_t, kSize> Encode() const;

  bool operator==(const FontBlock&) const = default;
};

// A font field of the form: a block of exactly 60 bytes is a font; any other
// length means the platform's default user-interface font (nullopt).
std::optional<FontBlock> FontFromField(std::span<const std::uint8_t> bytes);

// The bytes of a font field: the 60-byte block, or nothing for an absent font.
std::vector<std::uint8_t> FontFieldBytes(const std::optional<FontBlock>& font);

}  // namespace evap::ui
