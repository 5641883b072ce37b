#pragma once

// PageControlModel: everything one tab control knows, apart from its
// windows: its settings as the kind data and property writes give them, its
// pages, font and images, and what it shows now (the current and the hot
// page, the layout, the rows' order, the first tab in view).
//
// A page is visible (has a tab) when its visible flag is set or hidden pages
// are shown.  It is selectable when it is visible and enabled; a disabled
// page only when disabled pages may be selected.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/font/font.h"
#include "platform/gfx/colour.h"
#include "ui/form/page_control_data.h"
#include "ui/kinds/page_control_images.h"
#include "ui/kinds/page_control_layout.h"

namespace evap::ui {

struct PageControlModel {
  // The settings; data.pages.pages are the pages (never empty once made).
  PageControlData data;
  std::shared_ptr<const platform::Font> font;
  ImageList icons;
  ImageList backgrounds;
  ImageList scroll_images;

  int current = -1;              // the page on show; -1 none
  int hot = -1;                  // the page whose tab is under the pointer; -1 none
  int first_shown = 0;           // single row: the first page in view
  std::vector<int> slot_of_row;  // multi-row: each row's place from the edge
  platform::Size client;
  TabLayout layout;
  platform::Rect selected_rect;  // the current page's enlarged tab; empty when none is shown
  bool enabled = true;           // the control's own window

  // A page list with no page gets one untitled page.
  void SetPages(PageList pages);
  // The font by the kind data (as stored) or the default font, and the
  // image lists from their blocks.
  void ApplyFontAndImages();
  // Theme and slanted tabs exclude each other: the one set last wins.
  void SetTheme(std::uint32_t theme);
  void SetSlanted(std::uint32_t slanted);

  int PageCount() const { return static_cast<int>(data.pages.pages.size()); }
  const PageEntry& Page(int index) const {
    return data.pages.pages[static_cast<std::size_t>(index)];
  }
  bool IsVisible(int page) const;
  bool IsSelectable(int page) const;
  // The first selectable page, or -1.
  int FirstSelectable() const;
  TabPosition Position() const;
  // The larger of the tab height field and the font's character height.
  int EffectiveTabHeight() const;
  TabStripSettings Strip() const;
  // The length of each page's tab along the strip, -1 for pages without one.
  std::vector<int> TabLengths() const;
  // The current page counted among the pages that own a segment of the
  // child list: their number among pages 0 to current, minus 1; -1 with no
  // current page.
  std::int32_t CurrentPageNumber() const;

  // Lays the tabs out anew for the client size, keeping the rows' order and
  // then the current page's row next to the page area.
  void LayOut();
  // Multi-row: moves the page's row next to the page area by changing
  // places with the row there; single row: brings a tab not fully in view
  // to the front.  Lays out again when anything moved.
  void BringTabForward(int page);
  // The page whose tab (its own rectangle, within the strip) is at `p`
  // (client coordinates), or -1; none while the strip is blank or absent.
  int TabAt(platform::Point p) const;

  // --- Colours -------------------------------------------------------------------
  platform::Colour Background() const;
  platform::Colour Border() const;
  // The page area's fill, and the fill of the selected tab (theme 0: the
  // current page's own colour, else the control's).
  platform::Colour PageFill() const;
  platform::Colour SelectedTabFill() const;
};

}  // namespace evap::ui
