#pragma once

// EditBoxData: the kind data of an edit box (kind `EditBox`), fields in
// storage order.  Versions 1 and 2 are read; version 1 lacks the data source
// and column.  Kind property indexes (property index - 8) in brackets.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "ui/form/colour.h"
#include "ui/form/font_block.h"

namespace evap::ui {

struct EditBoxData {
  static constexpr std::uint32_t kHighestVersion = 2;

  std::uint32_t version = kHighestVersion;
  std::uint32_t border_style = 1;             // [9] 0 to 5 as for labels; 1 sunken
  FormColour text_colour = 0;                 // [10]
  FormColour background_colour = 0x00FFFFFF;  // [11]
  std::uint32_t hide_selection = 1;           // [13]
  std::int32_t maximum_length = 0;            // [14] 0: the platform's maximum
  std::uint32_t multi_line = 0;               // [15]
  std::uint32_t scroll_bars = 0;              // [16] 0 none, 1 horizontal, 2 vertical, 3 both
  std::uint32_t alignment = 0;                // [17] 0 left, 1 centre, 2 right
  std::uint32_t input_mode = 0;  // [18] 0 any text, 1 read-only, 2 password, 3 to 10 restricted
  std::uint16_t password_character = 0x002A;  // [19] "*"
  std::uint32_t case_conversion = 0;          // [20] 0 none, 1 lower, 2 upper
  std::uint32_t spin_adjuster = 0;            // [21]
  std::int32_t adjuster_lower_bound = 0;      // [22]
  std::int32_t adjuster_upper_bound = 100;    // [23]
  std::int32_t selection_start = 0;           // [24]
  std::int32_t selection_length = 0;          // [25]
  std::optional<FontBlock> font;              // [12] absent: the default user-interface font
  std::string text;                           // [8] GBK
  std::string data_source;                    // [27] version 2
  std::string data_column;                    // [28] version 2

  // Empty bytes give the defaults.  A version above 2, or bytes that end
  // before the last field of their version, are refused (kStartWindow).
  [[nodiscard]] static Result<EditBoxData> Decode(std::span<const std::uint8_t> bytes);
  // The fields of `version`, in storage order; an absent font is an empty block.
  std::vector<std::uint8_t> Encode() const;

  bool operator==(const EditBoxData&) const = default;
};

}  // namespace evap::ui
