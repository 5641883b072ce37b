/*
 * PageControlModel keeps the control's stored settings and pages, with the state derived from
 * them: decoded font and image lists, the current, hot and first shown pages, and the last layout.
 * LayOut measures the tabs with TabLengths, calls LayOutTabs with the row slots kept from the
 * previous layout, and stores the new slots. When the current page's row is not next to the page
 * area, BringTabForward moves that row and lays out again.
 */
#include "ui/kinds/page_control_model.h"

#include <algorithm>
#include <cstdlib>

#include "platform/font/text_layout.h"
#include "platform/text/gbk.h"
#include "ui/kinds/form_font.h"

namespace evap::ui {
namespace {

using platform::Colour;

constexpr Colour kThemePageFill = Colour::Rgb(252, 252, 254);
constexpr int kIconSpacing = 3;

// The icon a tab shows in its normal state, or the first one it has.
const platform::Surface* TabIcon(const ImageList& icons, const PageEntry& page) {
  // Takes the first index the icon list holds; indexes out of range, such as -1, are passed over.
  for (std::int32_t index : page.icons) {
    if (const platform::Surface* icon = icons.At(index)) return icon;
  }
  return nullptr;
}

}  // namespace

void PageControlModel::SetPages(PageList pages) {
  data.pages = std::move(pages);
  // An empty list gets one default page.
  if (data.pages.pages.empty()) data.pages.pages.emplace_back();
}

void PageControlModel::ApplyFontAndImages() {
  font = FormFont(data.font, platform::FontBlockUse::kAsStored);
  icons = ImageList::Decode(data.tab_icons);
  backgrounds = ImageList::Decode(data.tab_background_images);
  scroll_images = ImageList::Decode(data.scroll_button_images);
}

void PageControlModel::SetTheme(std::uint32_t theme) {
  data.theme = theme;
  // Theme and slanted tabs exclude each other: setting one clears the other.
  if (theme != 0) data.slanted_tabs = 0;
}

void PageControlModel::SetSlanted(std::uint32_t slanted) {
  data.slanted_tabs = slanted;
  if (slanted == 1) data.theme = 0;
}

bool PageControlModel::IsVisible(int page) const {
  if (page < 0 || page >= PageCount()) return false;
  // With show_hidden_pages every page counts as visible, and IsSelectable builds on this.
  return Page(page).visible == 1 || data.show_hidden_pages == 1;
}

bool PageControlModel::IsSelectable(int page) const {
  if (!IsVisible(page)) return false;
  return Page(page).enabled == 1 || data.select_disabled_pages == 1;
}

int PageControlModel::FirstSelectable() const {
  for (int page = 0; page < PageCount(); ++page) {
    if (IsSelectable(page)) return page;
  }
  return -1;
}

TabPosition PageControlModel::Position() const {
  return data.tab_position <= 3 ? static_cast<TabPosition>(data.tab_position) : TabPosition::kTop;
}

int PageControlModel::EffectiveTabHeight() const {
  const int font_height = font ? font->Metrics().height : 0;
  // The stored height, capped at 4096, is raised to the font's height: stored 12 with a 16-pixel
  // font gives 16.
  return std::max(static_cast<int>(std::min<std::uint32_t>(data.tab_height, 4096)), font_height);
}

TabStripSettings PageControlModel::Strip() const {
  return {.position = Position(),
          .multi_row = data.multi_row == 1,
          .no_tab_strip = data.no_tab_strip == 1,
          .tab_height = EffectiveTabHeight()};
}

std::vector<int> PageControlModel::TabLengths() const {
  const int available = AvailableLength(Position(), client);
  const bool vertical_titles = data.vertical_titles == 1 && (Position() == TabPosition::kLeft ||
                                                             Position() == TabPosition::kRight);
  std::vector<int> lengths;
  for (int page = 0; page < PageCount(); ++page) {
    if (!IsVisible(page)) {
      lengths.push_back(-1);
      continue;
    }
    const std::string& title = Page(page).title;
    // Vertical titles are measured as one font height per character, counted as GBK text.
    int content = vertical_titles
                      ? static_cast<int>(platform::CountGbkChars(title)) * font->Metrics().height
                      : platform::TextWidth(*font, title);
    if (const platform::Surface* icon = TabIcon(icons, Page(page))) {
      const int along = vertical_titles ? icon->Height() : icon->Width();
      // The 3-pixel gap applies only beside a title: a 60-pixel title with a 16-pixel icon gives
      // 79, then 90 after padding.
      content += along + (title.empty() ? 0 : kIconSpacing);
    }
    lengths.push_back(TabLength(content, data.slanted_tabs == 1, available));
  }
  return lengths;
}

std::int32_t PageControlModel::CurrentPageNumber() const {
  if (current < 0) return -1;
  std::int32_t count = 0;
  // Counts the pages with components up to and including the current one. With page 1 of four
  // having none and page 3 current, the result is 2. A current page without components shares the
  // number of the last earlier page that has some, or gets -1.
  for (int page = 0; page <= current && page < PageCount(); ++page) {
    if (Page(page).no_components == 0) ++count;
  }
  return count - 1;
}

void PageControlModel::LayOut() {
  const std::vector<int> lengths = TabLengths();
  layout = LayOutTabs(Strip(), client, lengths, first_shown, slot_of_row);
  slot_of_row = layout.slot_of_row;
  // Only with several rows can the current tab sit away from the page area. BringTabForward then
  // swaps its row forward and calls LayOut again, which sets selected_rect; hence the return.
  if (current >= 0 && layout.row_of[static_cast<std::size_t>(current)] >= 0 && layout.rows > 1) {
    const int row = layout.row_of[static_cast<std::size_t>(current)];
    if (slot_of_row[static_cast<std::size_t>(row)] != layout.rows - 1) {
      BringTabForward(current);
      return;
    }
  }
  selected_rect = {};
  // There is no enlarged rectangle when there is no current page or its tab is out of view.
  if (current >= 0 && !layout.tabs[static_cast<std::size_t>(current)].IsEmpty()) {
    selected_rect = EnlargedTab(layout.tabs[static_cast<std::size_t>(current)], Position(), client);
  }
}

void PageControlModel::BringTabForward(int page) {
  if (page < 0 || page >= PageCount() || !IsVisible(page)) return;
  const std::size_t index = static_cast<std::size_t>(page);
  const bool wrap =
      Strip().multi_row || Position() == TabPosition::kLeft || Position() == TabPosition::kRight;
  if (wrap) {
    const int row = layout.row_of[index];
    if (row < 0 || layout.rows < 2) return;
    const auto front = std::find(slot_of_row.begin(), slot_of_row.end(), layout.rows - 1);
    int& slot = slot_of_row[static_cast<std::size_t>(row)];
    if (slot == layout.rows - 1 || front == slot_of_row.end()) return;
    // Swaps slots with the front row: with three rows in slots 0, 1, 2, bringing row 0 forward
    // gives 2, 1, 0.
    std::swap(slot, *front);
  } else {
    const platform::Rect tab = layout.tabs[index];
    const bool vertical = Position() == TabPosition::kLeft || Position() == TabPosition::kRight;
    const int end = vertical ? tab.bottom : tab.right;
    // In a single row, a tab already fully in view keeps the view; otherwise the view starts at
    // this tab.
    if (!tab.IsEmpty() && end <= layout.view_end && page >= first_shown) return;
    first_shown = page;
  }
  LayOut();
}

int PageControlModel::TabAt(platform::Point p) const {
  if (data.no_tab_strip == 1 || data.blank_tab_strip == 1) return -1;
  for (int page = 0; page < PageCount(); ++page) {
    if (layout.tabs[static_cast<std::size_t>(page)].Contains(p) && layout.strip.Contains(p)) {
      return page;
    }
  }
  return -1;
}

Colour PageControlModel::Background() const {
  return platform::ColourFromForm(data.background_colour);
}

Colour PageControlModel::Border() const {
  return platform::ColourFromForm(data.border_colour);
}

Colour PageControlModel::PageFill() const {
  if (data.theme != 0) return kThemePageFill;
  // A page's own first colour wins unless it holds kControlColour. SelectedTabFill follows the
  // same rule, so the selected tab matches its page.
  if (current >= 0 && Page(current).colours[0] != PageEntry::kControlColour) {
    return platform::ColourFromForm(Page(current).colours[0]);
  }
  return platform::ColourFromForm(data.page_colour);
}

Colour PageControlModel::SelectedTabFill() const {
  if (data.theme != 0) return kThemePageFill;
  if (current >= 0 && Page(current).colours[0] != PageEntry::kControlColour) {
    return platform::ColourFromForm(Page(current).colours[0]);
  }
  return platform::ColourFromForm(data.selected_tab_colour);
}

}  // namespace evap::ui
