#pragma once

// PageControlData: the kind data of a tab control (kind `PageControl`),
// fields in storage order.  Every version is read; fields newer than the
// stored version keep their defaults (version 2 adds the own gradient and its
// colours, 3 the blank tab strip, 5 vertical titles, 6 the default-font flag,
// 7 selected tab not hot; 4 adds nothing).  The bytes may end between two
// fields, and the remaining fields keep their defaults.  Kind property
// indexes (property index - 8) in brackets.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/result.h"
#include "ui/form/colour.h"
#include "ui/form/font_block.h"
#include "ui/form/page_list.h"

namespace evap::ui {

struct PageControlData {
  static constexpr std::uint32_t kLatestVersion = 7;

  std::uint32_t version = kLatestVersion;
  std::uint32_t tab_position = 0;  // [0] 0 top, 1 bottom, 2 left, 3 right
  std::uint32_t multi_row = 1;     // [1]
  std::uint32_t current_page = 0;  // [4] 0-based
  std::uint32_t no_tab_strip = 0;  // [5]
  // [2] Stored as 60 bytes without a length word and used as stored, character
  // set and quality included.  Absent: the platform's default user-interface
  // font (empty kind data, bytes ending before it, or the default-font flag of
  // version 6 on, which Encode writes for an absent font).
  std::optional<FontBlock> font;
  PageList pages;                         // [3]
  std::uint32_t tab_height = 20;          // [10]
  std::uint32_t theme = 1;                // [11] 0 plain colours, 1 to 3 built-in gradient looks
  std::uint32_t slanted_tabs = 0;         // [12]
  std::uint32_t left_aligned_titles = 0;  // [13]
  std::vector<std::uint8_t> tab_icons;    // [14] image list
  std::vector<std::uint8_t> tab_background_images;     // [15] image list
  std::vector<std::uint8_t> scroll_button_images;      // [16] image list
  std::vector<std::uint8_t> background_picture;        // [17] kept, never drawn
  std::uint32_t gradient_tabs = 0;                     // [20]
  FormColour tab_colour = kButtonFaceColour;           // [21]
  FormColour hot_tab_colour = kButtonFaceColour;       // [22]
  FormColour selected_tab_colour = kButtonFaceColour;  // [23]
  FormColour title_colour = 0;                         // [30] black
  FormColour hot_title_colour = 0x000000FF;            // [31] red
  FormColour selected_title_colour = 0x00FF0000;       // [32] blue
  FormColour page_colour = kButtonFaceColour;          // [26]
  FormColour border_colour = 0x00B4A791;               // [27]
  FormColour background_colour = kButtonFaceColour;    // [36]
  std::uint32_t show_hidden_pages = 0;                 // [40]
  std::uint32_t select_disabled_pages = 0;             // [41]
  std::uint32_t own_gradient = 0;                      // [45] version 2 on
  FormColour gradient_colour = 0x00ECECEC;             // [46] version 2 on
  FormColour hot_gradient_colour = 0x00ECECEC;         // [47] version 2 on
  FormColour selected_gradient_colour = 0x00ECECEC;    // [48] version 2 on
  std::uint32_t blank_tab_strip = 0;                   // [6] version 3 on
  std::uint32_t vertical_titles = 0;                   // [39] version 5 on
  std::uint32_t selected_tab_not_hot = 0;              // [54] version 7 on

  // Empty bytes give the defaults.  Bytes that end inside a field (the font,
  // a block's length or contents) are refused (kStartWindow); the page list
  // inside its block never refuses (PageList).
  [[nodiscard]] static Result<PageControlData> Decode(std::span<const std::uint8_t> bytes);
  // The fields of `version`, reserved fields as 0.  An absent font is written
  // as 60 zero bytes with the default-font flag set (version 6 on).
  std::vector<std::uint8_t> Encode() const;

  bool operator==(const PageControlData&) const = default;
};

}  // namespace evap::ui
