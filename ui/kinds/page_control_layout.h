#pragma once

// The geometry of a tab control: which row each tab lies in, the tabs'
// rectangles, the tab strip, the page area, the enlarged selected tab and
// the place of the scroll buttons.  Pure arithmetic on lengths, so that it
// is tested without pixels.
//
// Tabs are laid out along the strip as if it lay at the top, then turned to
// their position.  With tabs at the top, 12-pixel characters, rows 20 deep
// and a control 410 x 296, three tabs of lengths 83, 83 and 59 lie at
// x 1-84, 84-167 and 167-226, y 2-22; the page area is (0, 22)-(410, 296);
// the first tab, selected, is drawn at (-1, 0)-(88, 22).

#include <span>
#include <vector>

#include "platform/gfx/geometry.h"

namespace evap::ui {

enum class TabPosition { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

struct TabStripSettings {
  TabPosition position = TabPosition::kTop;
  bool multi_row = true;  // left and right positions always wrap
  bool no_tab_strip = false;
  int tab_height = 20;  // the effective height of a row
};

// Each scroll button is a square this wide (less in lower rows).
inline constexpr int kScrollButtonSize = 17;
// A tab is at least this long along the strip (slanted tabs: kMinimumSlantedTab).
inline constexpr int kMinimumTab = 50;
inline constexpr int kMinimumSlantedTab = 25;
// Room around a title: its length plus this.
inline constexpr int kTabPadding = 11;

struct TabLayout {
  int rows = 0;
  platform::Rect strip;  // empty without a strip
  platform::Rect page_area;
  // Per page: its tab, empty when the page has no tab in view.
  std::vector<platform::Rect> tabs;
  std::vector<int> row_of;  // per page; -1 without a tab
  // Per row: its place counted from the control's edge; rows - 1 lies next
  // to the page area.
  std::vector<int> slot_of_row;
  // Single row: the scroll buttons, when tabs are left over.
  bool scroll_buttons = false;
  platform::Rect scroll_buttons_rect;
  int view_end = 0;          // along the strip: a tab ending past it is not fully in view
  bool more_after = false;   // a tab after the view is left over
  bool more_before = false;  // the view does not start at the first tab
};

// The length a row may take: the control's width minus 3 for tabs at the
// top or bottom, its height minus 3 for tabs at the left or right.
int AvailableLength(TabPosition position, platform::Size client);

// A tab's length along the strip from its content's length (title, icon):
// content + kTabPadding, at least the minimum, at most the available length.
int TabLength(int content, bool slanted, int available);

// `lengths`: per page, its tab's length, or a negative value for a page
// without a tab.  `first_shown`: the first page in view (single row).
// `slot_of_row`: the rows' places from an earlier layout; when it does not
// fit the rows, each row takes its own index.
TabLayout LayOutTabs(const TabStripSettings& settings, platform::Size client,
                     std::span<const int> lengths, int first_shown,
                     std::span<const int> slot_of_row);

// The enlarged rectangle a selected tab is drawn in: for tabs at the top 3
// pixels higher (not above 0), 3 further left (not left of -1) and 4
// further right (not past the width); the other positions alike, turned.
platform::Rect EnlargedTab(const platform::Rect& tab, TabPosition position, platform::Size client);

}  // namespace evap::ui
