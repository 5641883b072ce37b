#pragma once

// HyperLinkerData: the kind data of a hyperlink box (kind `HyperLinker`),
// fields in storage order.  Versions 0 and 1 are read and hold the same
// fields.  Kind property indexes (property index - 8) in brackets.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "ui/form/colour.h"
#include "ui/form/font_block.h"

namespace evap::ui {

struct HyperLinkerData {
  static constexpr std::uint32_t kHighestVersion = 1;
  // What Encode writes for an absent hover colour: the usual selection
  // highlight, RGB(51,153,255).
  static constexpr FormColour kUsualHighlight = 0x00FF9933;

  std::uint32_t version = kHighestVersion;
  std::uint32_t link_kind = 0;             // [1] 0 the e-mail address, any other the web address
  FormColour normal_colour = 0x00FF0000;   // [4] blue
  FormColour visited_colour = 0x00000080;  // [5] RGB(128,0,0)
  std::optional<FormColour> hover_colour;  // [6] absent: the platform's selection highlight
  FormColour background_colour = kButtonFaceColour;  // [7]
  std::uint32_t border_style = 0;                    // [8] 0 none ... 5 thin 1-pixel border
  std::optional<FontBlock> font;                     // [9] absent: the default user-interface font
  // GBK texts, each cut at its first 0 byte when read.
  std::string caption;        // [0]
  std::string email_address;  // [2]
  std::string web_address;    // [3]

  // Empty bytes give the defaults.  A version above 1, or bytes that end
  // before the last field, are refused (kStartWindow).
  [[nodiscard]] static Result<HyperLinkerData> Decode(std::span<const std::uint8_t> bytes);
  // Every field, in storage order; an absent font is an empty block, an
  // absent hover colour is written as kUsualHighlight.
  std::vector<std::uint8_t> Encode() const;

  bool operator==(const HyperLinkerData&) const = default;
};

}  // namespace evap::ui
