#pragma once

// PageList: the pages of a tab control, stored as one byte block of its kind
// data:
//
//   u32 version (1 to 3), u32 page count, then per page: counted title,
//   3 x i32 icon indexes, i32 reserved, 3 x i32 kept, i32 reserved,
//   3 x i32 background image indexes, i32 reserved, 3 x colour, i32 reserved,
//   u32 visible, u32 enabled, 2 x u32 reserved, counted hint (version 2 on),
//   u32 no components (version 3 on), u32 extra count n and n x 4 u32.
//
// Reading never fails: a list that cannot be read to its end keeps the pages
// read before the fault, and each page is added before its fields are read,
// so the page being read when the bytes ran out is kept with what it got.
// A list that yields no page at all is the tab control's business.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/form/colour.h"

namespace evap::ui {

struct PageEntry {
  static constexpr FormColour kControlColour = 0xFFFFFFFF;  // -1: use the control's colour

  std::string title;                                 // GBK
  std::array<std::int32_t, 3> icons = {-1, -1, -1};  // normal, hot, selected; -1 none
  std::array<std::int32_t, 3> kept = {0, 0, 0};      // kept with the page and written back
  std::array<std::int32_t, 3> background_images = {-1, -1, -1};  // normal, hot, selected
  // Theme 0 tab backgrounds for the selected, hot and normal tab, in that
  // order; the selected one also fills the page area.
  std::array<FormColour, 3> colours = {kControlColour, kControlColour, kControlColour};
  std::uint32_t visible = 1;
  std::uint32_t enabled = 1;
  std::string hint;                 // list version 2 on
  std::uint32_t no_components = 0;  // list version 3 on: 1 owns no segment of the child list

  bool operator==(const PageEntry&) const = default;
};

struct PageList {
  static constexpr std::uint32_t kHighestVersion = 3;

  std::uint32_t version = kHighestVersion;
  std::vector<PageEntry> pages;

  static PageList Decode(std::span<const std::uint8_t> bytes);
  // The fields of `version`; the reserved fields as -1 or 0, no extras.
  std::vector<std::uint8_t> Encode() const;

  bool operator==(const PageList&) const = default;
};

}  // namespace evap::ui
