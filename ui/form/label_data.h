#pragma once

// LabelData: the kind data of a label (kind `Label`), fields in storage order.
// Versions 1 and 2 are read; version 1 lacks the data source and column.
// Kind property indexes (property index - 8) in brackets.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "ui/form/colour.h"
#include "ui/form/font_block.h"

namespace evap::ui {

struct LabelData {
  static constexpr std::uint32_t kHighestVersion = 2;

  std::uint32_t version = kHighestVersion;
  std::uint32_t effect = 0;                // [9] 0 none, 1 to 3 white or black copies of the text
  std::int32_t gradient_border_width = 8;  // [11]
  std::uint32_t border_style = 0;          // [10] 0 none ... 6 gradient border
  std::array<FormColour, 3> gradient_border_colours = {0x00808080, 0x00FFFFFF,
                                                       0x00808080};  // [12..14]
  FormColour text_colour = 0;                                        // [16]
  FormColour background_colour = kButtonFaceColour;                  // [17]
  std::uint32_t picture_mode = 1;                                    // [19]
  std::uint32_t gradient_background = 0;                             // [20]
  std::array<FormColour, 3> gradient_background_colours = {0x00808080, 0x00FFFFFF,
                                                           0x00808080};  // [21..23]
  std::uint32_t horizontal_alignment = 0;  // [24] 0 left, 1 centre, 2 right
  std::uint32_t vertical_alignment = 1;    // [26] 0 top, 1 middle, 2 bottom
  std::uint32_t word_wrap = 0;             // [25]
  std::optional<FontBlock> font;           // [15] absent: the default user-interface font
  std::vector<std::uint8_t> picture;       // [18] an image file
  std::string text = "\xB1\xEA\xC7\xA9";   // [8] GBK, "标签"
  std::string data_source;                 // [27] version 2
  std::string data_column;                 // [28] version 2

  // Empty bytes give the defaults.  A version above 2, or bytes that end
  // before the last field of their version, are refused (kStartWindow).
  [[nodiscard]] static Result<LabelData> Decode(std::span<const std::uint8_t> bytes);
  // The fields of `version`, in storage order; an absent font is an empty block.
  std::vector<std::uint8_t> Encode() const;

  bool operator==(const LabelData&) const = default;
};

}  // namespace evap::ui
