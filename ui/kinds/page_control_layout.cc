/*
 * Computes the tab geometry as plain rectangles. LayOutTabs first finds each visible tab's span
 * along the strip. It uses WrapRows when tabs may wrap (multi-row, or any left or right position)
 * and OneRow otherwise. Place then turns each span into a rectangle for its row's slot and the tab
 * position, and PlaceStrip sizes the strip and page area from the row count. Only the single-row
 * path can ask for scroll buttons, whose rectangle is placed last, at the end of the view.
 */
#include "ui/kinds/page_control_layout.h"

#include <algorithm>

namespace evap::ui {
namespace {

using platform::Rect;
using platform::Size;

bool Vertical(TabPosition position) {
  return position == TabPosition::kLeft || position == TabPosition::kRight;
}

// A place along the strip (`along`, `length`) in row place `slot` (0 at the
// control's edge), turned to the position.
Rect Place(TabPosition position, Size client, int along, int length, int slot, int depth) {
  // Slot 0 begins 2 pixels in from the edge; with rows 20 deep, slot 1 at the top covers y 22 to
  // 42.
  const int near = 2 + slot * depth;
  switch (position) {
    case TabPosition::kTop:
      return {along, near, along + length, near + depth};
    case TabPosition::kBottom:
      return {along, client.height - near - depth, along + length, client.height - near};
    case TabPosition::kLeft:
      return {near, along, near + depth, along + length};
    case TabPosition::kRight:
      return {client.width - near - depth, along, client.width - near, along + length};
  }
  return {};
}

// The strip of `rows` rows and the page area beside it.
void PlaceStrip(TabLayout& layout, TabPosition position, Size client, int rows, int depth) {
  // The strip keeps a 2-pixel margin at the edge: two rows 20 deep at the top give a strip from y
  // 2 to 42 and a page area from y 42 down.
  const int edge = rows * depth + 2;
  const Rect all = Rect::At({0, 0}, client);
  switch (position) {
    case TabPosition::kTop:
      layout.strip = {0, 2, client.width, edge};
      layout.page_area = {0, edge, client.width, client.height};
      break;
    case TabPosition::kBottom:
      layout.strip = {0, client.height - edge, client.width, client.height - 2};
      layout.page_area = {0, 0, client.width, client.height - edge};
      break;
    case TabPosition::kLeft:
      layout.strip = {2, 0, edge, client.height};
      layout.page_area = {edge, 0, client.width, client.height};
      break;
    case TabPosition::kRight:
      layout.strip = {client.width - edge, 0, client.width - 2, client.height};
      layout.page_area = {0, 0, client.width - edge, client.height};
      break;
  }
  // Clipping keeps the page area inside the control when the rows are deeper than it.
  layout.page_area = layout.page_area.Intersect(all);
}

struct Span {
  int along = 0;
  int length = 0;
};

// Multi-row: a tab that would pass the available length starts a new row;
// with two rows or more, every short row is justified to the full length.
void WrapRows(std::span<const int> lengths, int available, std::vector<Span>& spans,
              std::vector<int>& row_of, int& rows) {
  std::vector<std::vector<std::size_t>> members;
  int used = 0;
  for (std::size_t page = 0; page < lengths.size(); ++page) {
    if (lengths[page] < 0) continue;
    // The used > 0 test puts a tab longer than the available length alone in a row, rather than
    // opening an empty row first.
    if (members.empty() || (used > 0 && used + lengths[page] > available)) {
      members.emplace_back();
      used = 0;
    }
    members.back().push_back(page);
    spans[page] = {1 + used, lengths[page]};
    used += lengths[page];
  }
  rows = static_cast<int>(members.size());
  for (int row = 0; row < rows; ++row) {
    const std::vector<std::size_t>& pages = members[static_cast<std::size_t>(row)];
    for (std::size_t page : pages)
      row_of[page] = row;
    const Span& last = spans[pages.back()];
    const int length = last.along + last.length - 1;
    // A sole row, or a row already full, keeps its natural lengths.
    if (rows < 2 || length >= available) continue;
    // The spare length is shared evenly, then the last tab is stretched to end at 1 + available,
    // taking the division's remainder. With available 100 and tabs of 30 and 40, grow is 15 and
    // the spans become (1, 45) and (46, 55).
    const int grow = (available - length) / static_cast<int>(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      Span& span = spans[pages[i]];
      span.along += static_cast<int>(i) * grow;
      span.length += grow;
    }
    Span& end = spans[pages.back()];
    end.length = 1 + available - end.along;
  }
}

// Single row: the tabs from `first_shown` on, as far as they reach; the
// scroll buttons when some are left over.
void OneRow(std::span<const int> lengths, int available, int first_shown, int button,
            TabLayout& layout, std::vector<Span>& spans) {
  int total = 0;
  bool any_before = false;
  for (std::size_t page = 0; page < lengths.size(); ++page) {
    if (lengths[page] < 0) continue;
    // Visible tabs before first_shown are not placed, but they mean the view can scroll back.
    if (static_cast<int>(page) < first_shown) {
      any_before = true;
    } else {
      total += lengths[page];
    }
  }
  layout.scroll_buttons = any_before || total > available;
  // Room for the two buttons comes off the end: a control 410 wide has available 407, and buttons
  // 17 wide leave view_end at 374.
  layout.view_end = 1 + available - (layout.scroll_buttons ? 2 * button : 0);
  layout.more_before = any_before;
  int along = 1;
  for (std::size_t page = 0; page < lengths.size(); ++page) {
    if (lengths[page] < 0 || static_cast<int>(page) < first_shown) continue;
    if (along + lengths[page] > layout.view_end) layout.more_after = true;
    // A tab that starts before view_end is placed even when it runs past it; more_after then
    // records that it is cut off.
    if (along < layout.view_end) {
      spans[page] = {along, lengths[page]};
      layout.row_of[page] = 0;
    }
    along += lengths[page];
  }
}

}  // namespace

int AvailableLength(TabPosition position, Size client) {
  return (Vertical(position) ? client.height : client.width) - 3;
}

// Content 72 gives 83. Content 10 gives 21, which is raised to the minimum 50, or to 40 when only
// 40 is available.
int TabLength(int content, bool slanted, int available) {
  const int least = slanted ? kMinimumSlantedTab : kMinimumTab;
  return std::max(std::min(content + kTabPadding, available), std::min(least, available));
}

TabLayout LayOutTabs(const TabStripSettings& settings, Size client, std::span<const int> lengths,
                     int first_shown, std::span<const int> slot_of_row) {
  TabLayout layout;
  layout.tabs.assign(lengths.size(), Rect{});
  layout.row_of.assign(lengths.size(), -1);
  // Without a strip the whole client is page area, and every tab stays empty with row -1.
  if (settings.no_tab_strip) {
    layout.page_area = Rect::At({0, 0}, client);
    return layout;
  }
  const int depth = settings.tab_height;
  const int available = AvailableLength(settings.position, client);
  std::vector<Span> spans(lengths.size());
  const bool wrap = settings.multi_row || Vertical(settings.position);
  if (wrap) {
    WrapRows(lengths, available, spans, layout.row_of, layout.rows);
    layout.view_end = 1 + available;
  } else {
    OneRow(lengths, available, first_shown, std::min(kScrollButtonSize, depth), layout, spans);
    layout.rows = 1;
  }
  // At least one row, so a control with no visible tabs still gets a strip one row deep.
  layout.rows = std::max(layout.rows, 1);
  // Earlier slots are reused only when their count matches the new row count. Otherwise each row
  // takes its own index, and the last row lies next to the page area.
  const bool slots_fit = static_cast<int>(slot_of_row.size()) == layout.rows;
  for (int row = 0; row < layout.rows; ++row) {
    layout.slot_of_row.push_back(slots_fit ? slot_of_row[static_cast<std::size_t>(row)] : row);
  }
  for (std::size_t page = 0; page < lengths.size(); ++page) {
    const int row = layout.row_of[page];
    if (row < 0) continue;
    layout.tabs[page] = Place(settings.position, client, spans[page].along, spans[page].length,
                              layout.slot_of_row[static_cast<std::size_t>(row)], depth);
  }
  PlaceStrip(layout, settings.position, client, layout.rows, depth);
  // Scroll buttons only arise from OneRow, which runs only for tabs at the top or bottom, so the
  // second branch below serves the bottom.
  if (layout.scroll_buttons) {
    const int size = std::min(kScrollButtonSize, depth);
    // The buttons are centred across the row depth: depth 20 with 17-pixel buttons leaves across
    // 1. A row shallower than 17 shrinks the buttons to its depth, leaving 0.
    const int across = (depth - size) / 2;
    layout.scroll_buttons_rect =
        Place(settings.position, client, layout.view_end, 2 * size, 0, depth);
    layout.scroll_buttons_rect =
        settings.position == TabPosition::kTop
            ? Rect::Sized(layout.scroll_buttons_rect.left, layout.scroll_buttons_rect.top + across,
                          2 * size, size)
            : Rect::Sized(layout.scroll_buttons_rect.left,
                          layout.scroll_buttons_rect.bottom - across - size, 2 * size, size);
  }
  return layout;
}

Rect EnlargedTab(const Rect& tab, TabPosition position, Size client) {
  Rect r = tab;
  switch (position) {
    case TabPosition::kTop:
    case TabPosition::kBottom:
      if (position == TabPosition::kTop) {
        r.top = std::max(r.top - 3, 0);
      } else {
        r.bottom = std::min(r.bottom + 3, client.height);
      }
      r.left = std::max(r.left - 3, -1);
      r.right = std::min(r.right + 4, client.width);
      break;
    case TabPosition::kLeft:
    case TabPosition::kRight:
      if (position == TabPosition::kLeft) {
        r.left = std::max(r.left - 3, 0);
      } else {
        r.right = std::min(r.right + 3, client.width);
      }
      r.top = std::max(r.top - 3, -1);
      r.bottom = std::min(r.bottom + 4, client.height);
      break;
  }
  return r;
}

}  // namespace evap::ui
