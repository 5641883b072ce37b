/*
 * Draws each tab of a tab control into its own surface and composes the whole control onto an
 * off-screen surface. DrawTabPicture builds a tab as if the strip lay at the top (fill, border or
 * slanted outline, theme highlight, turning title), then Turn mirrors or rotates it, and upright
 * titles are drawn last. TabPictures keeps one picture per page and calls DrawTabPicture only when
 * the stored one is stale or its size, hot or selected state differs. PaintPageControl fills the
 * background, draws the other tabs row by row and the selected one on top, then the page area, its
 * frame and the opening that joins frame and selected tab.
 */
#include "ui/kinds/page_control_paint.h"

#include <algorithm>

#include "platform/font/draw_text.h"
#include "platform/gfx/canvas.h"
#include "platform/text/gbk.h"

namespace evap::ui {
namespace {

using platform::Canvas;
using platform::Colour;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::Surface;

// Title placement in the unturned picture, in pixels: the least left inset, the margin kept clear
// at the far end, and the extra downward shift given only to titles drawn before the picture
// turns.
constexpr int kTitleLeft = 6;
constexpr int kTitleRightMargin = 4;
constexpr int kTitleDrop = 2;
// Gap between icon and title, added only when the title is not empty.
constexpr int kIconSpacing = 3;

struct Gradient {
  Colour top;
  Colour bottom;
};

// Top and bottom colours of an unselected themed tab; every theme other than 2 and 3 shares the
// default pair. Only reached when the theme is not 0.
Gradient ThemeGradient(std::uint32_t theme) {
  switch (theme) {
    case 2:
      return {Colour::Rgb(255, 255, 246), Colour::Rgb(242, 236, 218)};
    case 3:
      return {Colour::Rgb(255, 255, 255), Colour::Rgb(190, 190, 216)};
    default:
      return {Colour::Rgb(255, 255, 255), Colour::Rgb(235, 235, 229)};
  }
}

struct TabState {
  bool hot = false;
  bool selected = false;
};

// The index (normal, hot, selected) a tab's own images and colours use.
std::size_t StateSlot(TabState state) {
  // Selected wins over hot: a tab both hot and selected uses slot 2.
  return state.selected ? 2 : state.hot ? 1 : 0;
}

// Theme 0: hot, then selected, then normal, each the page's own colour or
// the control's.
Colour FlatColour(const PageControlModel& model, const PageEntry& page, TabState state) {
  const PageControlData& d = model.data;
  // The page's own colour at slot `own` unless it holds kControlColour, in which case the
  // control's colour. Unlike StateSlot, the page's colour slots go 0 selected, 1 hot, 2 normal.
  auto pick = [&](std::size_t own, FormColour control) {
    return platform::ColourFromForm(
        page.colours[own] != PageEntry::kControlColour ? page.colours[own] : control);
  };
  // Hot is tested first, so a hot selected tab takes the hot colour here.
  if (state.hot) return pick(1, d.hot_tab_colour);
  if (state.selected) return pick(0, d.selected_tab_colour);
  return pick(2, d.tab_colour);
}

void FillTab(Canvas& c, const PageControlModel& model, const PageEntry& page, Size size,
             TabState state) {
  const Rect all = Rect::At({0, 0}, size);
  const PageControlData& d = model.data;
  // Themed: the selected tab is flat kSelectedThemeTab, the others a vertical gradient in
  // kGradientBands bands.
  if (d.theme != 0) {
    if (state.selected) {
      c.FillRect(all, kSelectedThemeTab);
    } else {
      const Gradient g = ThemeGradient(d.theme);
      c.VerticalGradient(all, g.top, g.bottom, kGradientBands);
    }
  } else if (d.gradient_tabs == 1) {
    const FormColour light = state.hot        ? d.hot_gradient_colour
                             : state.selected ? d.selected_gradient_colour
                                              : d.gradient_colour;
    const Colour top =
        d.own_gradient == 1 ? platform::ColourFromForm(light) : Colour::Rgb(255, 255, 255);
    c.VerticalGradient(all, top, FlatColour(model, page, state), kGradientBands);
  } else {
    c.FillRect(all, FlatColour(model, page, state));
  }
  // The background image of the state's slot when set (0 or more), else slot 0's; blended over the
  // fill at the origin whenever the list yields an image.
  const std::int32_t own = page.background_images[StateSlot(state)];
  const Surface* image = model.backgrounds.At(own >= 0 ? own : page.background_images[0]);
  if (image != nullptr) c.BlendSurface({0, 0}, *image);
}

// The border: row 0, the two sides, the rounded corners; no bottom line.
void DrawBorder(Canvas& c, Size size, Colour border, Colour background) {
  // d is the tab's depth, the height of the unturned picture. The sides start at row 1; the border
  // pixels at (2,1) and (w-2,1) plus the background painted over column 0 and the top corner
  // pixels round the two top corners.
  const int w = size.width;
  const int d = size.height;
  c.HorizontalLine(2, w - 1, 0, border);
  c.VerticalLine(1, 1, d, border);
  c.VerticalLine(w - 1, 1, d, border);
  c.SetPixel({2, 1}, border);
  c.SetPixel({w - 2, 1}, border);
  c.VerticalLine(0, 0, d, background);
  c.SetPixel({1, 0}, background);
  c.SetPixel({w - 1, 0}, background);
}

// Slanted tabs: a trapezoid narrowing toward the top by one pixel on each
// side every two rows.
void DrawSlanted(Canvas& c, Size size, Colour fill, Colour border, Colour background) {
  const int w = size.width;
  const int d = size.height;
  for (int y = 0; y < d; ++y) {
    // With d = 20, row 0 has inset 9 and row 19 inset 0, so the bottom row spans the full width;
    // row 0 is all border, other rows are fill with a border pixel at each end and background
    // outside.
    const int inset = (d - 1 - y) / 2;
    c.HorizontalLine(0, inset, y, background);
    c.HorizontalLine(w - inset, w, y, background);
    c.HorizontalLine(inset, w - inset, y, y == 0 ? border : fill);
    c.SetPixel({inset, y}, border);
    c.SetPixel({w - 1 - inset, y}, border);
  }
}

void DrawHighlight(Canvas& c, Size size, std::uint32_t theme) {
  // Theme 2 has its own edge and band colours; every other theme shares the second pair.
  const Colour edge = theme == 2 ? Colour::Rgb(207, 114, 37) : Colour::Rgb(230, 139, 44);
  const Colour band = theme == 2 ? Colour::Rgb(227, 150, 88) : Colour::Rgb(255, 200, 60);
  const int w = size.width;
  c.HorizontalLine(3, w - 2, 0, edge);
  c.HorizontalLine(2, w - 1, 1, band);
  c.HorizontalLine(2, w - 1, 2, band);
  // The edge's end pixels are lightened to soften the band's corners.
  c.SetPixel({2, 0}, Lightened(edge));
  c.SetPixel({w - 2, 0}, Lightened(edge));
}

Colour TitleColour(const PageControlModel& model, const PageEntry& page, TabState state) {
  // A disabled control or a page whose enabled field is not 1 gets the grey title whatever its
  // state; otherwise hot wins over selected.
  if (!model.enabled || page.enabled != 1) return kDisabledTitle;
  const FormColour colour = state.hot        ? model.data.hot_title_colour
                            : state.selected ? model.data.selected_title_colour
                                             : model.data.title_colour;
  return platform::ColourFromForm(colour);
}

const Surface* IconOf(const PageControlModel& model, const PageEntry& page, TabState state) {
  const std::int32_t own = page.icons[StateSlot(state)];
  // Same fallback as background images: the state's own icon, else slot 0's.
  return model.icons.At(own >= 0 ? own : page.icons[0]);
}

// The icon and title on one line, `size` being the picture as it stands
// (the title runs along its width).
void DrawTitleLine(Canvas& c, const PageControlModel& model, const PageEntry& page, Size size,
                   TabState state, int drop) {
  const platform::Font& font = *model.font;
  const Surface* icon = IconOf(model, page, state);
  const int icon_width =
      icon != nullptr ? icon->Width() + (page.title.empty() ? 0 : kIconSpacing) : 0;
  const int content = icon_width + platform::TextWidth(font, page.title);
  // Centred unless left aligned, never nearer the edge than kTitleLeft: width 80 with content 50
  // gives x 15; content 75 gives 2, raised to 6.
  const int x = model.data.left_aligned_titles == 1
                    ? kTitleLeft
                    : std::max(kTitleLeft, (size.width - content) / 2);
  // The icon and the title are placed relative to x, in a canvas ending kTitleRightMargin short of
  // the far edge.
  Canvas inside = c.Sub({x, 0, size.width - kTitleRightMargin, size.height});
  if (icon != nullptr) inside.BlendSurface({0, (size.height - icon->Height()) / 2}, *icon);
  // The text is centred on the tab's depth, then lowered by `drop`.
  const int y = (size.height - font.Metrics().height) / 2 + drop;
  platform::DrawTextLine(inside, font, {icon_width, y}, page.title,
                         TitleColour(model, page, state));
}

// Vertical titles: one character per line, each centred across the tab.
void DrawTitleColumn(Canvas& c, const PageControlModel& model, const PageEntry& page, Size size,
                     TabState state) {
  const platform::Font& font = *model.font;
  const int line = font.Metrics().height;
  const Surface* icon = IconOf(model, page, state);
  const int icon_height =
      icon != nullptr ? icon->Height() + (page.title.empty() ? 0 : kIconSpacing) : 0;
  const int count = static_cast<int>(platform::CountGbkChars(page.title));
  // Icon and all character lines are centred together, starting no higher than kTitleLeft: height
  // 100, no icon, 3 characters of line height 12 start at y 32.
  int y = std::max(kTitleLeft, (size.height - icon_height - count * line) / 2);
  Canvas inside = c.Sub({0, 0, size.width, size.height - kTitleRightMargin});
  if (icon != nullptr) inside.BlendSurface({(size.width - icon->Width()) / 2, y}, *icon);
  y += icon_height;
  const std::string_view title = page.title;
  // Steps one GBK character at a time, so a two-byte character is measured and drawn whole.
  for (std::size_t at = 0; at < title.size();) {
    const std::size_t next = platform::NextGbkChar(title, at);
    const std::string_view one = title.substr(at, next - at);
    const int x = (size.width - platform::TextWidth(font, one)) / 2;
    platform::DrawTextLine(inside, font, {x, y}, one, TitleColour(model, page, state));
    y += line;
    at = next;
  }
}

// The top picture turned to `position`.
Surface Turn(const Surface& top, TabPosition position) {
  // len runs along the strip, d across it; left and right swap them.
  const int len = top.Width();
  const int d = top.Height();
  if (position == TabPosition::kTop) return top;
  if (position == TabPosition::kBottom) {
    Surface out({len, d});
    for (int y = 0; y < d; ++y)
      std::copy(top.Row(d - 1 - y).begin(), top.Row(d - 1 - y).end(), out.Row(y).begin());
    return out;
  }
  Surface out({d, len});
  for (int y = 0; y < d; ++y) {
    for (int x = 0; x < len; ++x) {
      // For len 60 and d 20 the top-left pixel (0,0) lands at (0,59) on the left, where the title
      // reads upwards, and at (19,0) on the right.
      const Point to = position == TabPosition::kLeft ? Point{y, len - 1 - x} : Point{d - 1 - y, x};
      out.Set(to, top.At({x, y}));
    }
  }
  return out;
}

// The opening of the page frame under the selected tab.
Rect Opening(const Rect& tab, const Rect& page, TabPosition position) {
  // Fields are left, top, right, bottom: a one-pixel strip on the frame's tab side, spanning the
  // tab less a couple of pixels at each end.
  switch (position) {
    case TabPosition::kTop:
      return {tab.left + 2, page.top, tab.right - 1, page.top + 1};
    case TabPosition::kBottom:
      return {tab.left + 2, page.bottom - 1, tab.right - 1, page.bottom};
    case TabPosition::kLeft:
      return {page.left, tab.top + 1, page.left + 1, tab.bottom - 2};
    case TabPosition::kRight:
      return {page.right - 1, tab.top + 2, page.right, tab.bottom - 1};
  }
  return {};
}

}  // namespace

Colour Lightened(Colour colour) {
  // Each channel moves 30 % of its distance to 255, truncated: 207 becomes 207 + 48 * 3 / 10 =
  // 221.
  auto up = [](std::uint8_t c) { return static_cast<std::uint8_t>(c + (255 - c) * 3 / 10); };
  return Colour::Rgb(up(colour.Red()), up(colour.Green()), up(colour.Blue()));
}

Surface DrawTabPicture(const PageControlModel& model, int page_index, Size size, bool hot,
                       bool selected) {
  const PageEntry& page = model.Page(page_index);
  const TabPosition position = model.Position();
  // Left and right tabs are placed with swapped sides, so the unturned picture takes the size with
  // width and height exchanged; vertical titles apply only there.
  const bool across = position == TabPosition::kLeft || position == TabPosition::kRight;
  const bool vertical_titles = across && model.data.vertical_titles == 1;
  const TabState state{hot, selected};
  // Step 1: the picture as if the strip lay at the top.
  const Size top_size = across ? Size{size.height, size.width} : size;
  // The picture starts as background so pixels outside the tab's shape show the control's
  // background.
  Surface top(top_size, model.Background());
  Canvas c(top);
  if (model.data.slanted_tabs == 1) {
    DrawSlanted(c, top_size, FlatColour(model, page, state), model.Border(), model.Background());
  } else {
    FillTab(c, model, page, top_size, state);
    DrawBorder(c, top_size, model.Border(), model.Background());
    if (model.data.theme != 0 && (hot || selected)) DrawHighlight(c, top_size, model.data.theme);
  }
  // Step 2: titles that turn with the tab are drawn before it turns.
  const bool upright = position == TabPosition::kBottom || vertical_titles;
  if (!upright) DrawTitleLine(c, model, page, top_size, state, kTitleDrop);
  // Step 3: turned to the position, then the upright titles.
  Surface turned = Turn(top, position);
  Canvas out(turned);
  // At the bottom `size` equals the unturned size, and no drop is applied.
  if (position == TabPosition::kBottom) DrawTitleLine(out, model, page, size, state, 0);
  if (vertical_titles) DrawTitleColumn(out, model, page, size, state);
  return turned;
}

void TabPictures::MarkAllStale() {
  for (Entry& entry : entries_)
    entry.stale = true;
}

void TabPictures::MarkStale(int page) {
  if (page >= 0 && static_cast<std::size_t>(page) < entries_.size()) {
    entries_[static_cast<std::size_t>(page)].stale = true;
  }
}

const Surface& TabPictures::Get(const PageControlModel& model, int page, Size size, bool hot,
                                bool selected) {
  // A change in page count resets every entry to a stale default, so no picture from the old list
  // is reused. `page` must lie within the current page list.
  if (entries_.size() != static_cast<std::size_t>(model.PageCount())) {
    entries_.assign(static_cast<std::size_t>(model.PageCount()), Entry{});
  }
  Entry& entry = entries_[static_cast<std::size_t>(page)];
  // Redraws when marked stale or when size, hot or selected differ from the stored picture; draws_
  // counts each redraw.
  if (entry.stale || entry.picture.GetSize() != size || entry.hot != hot ||
      entry.selected != selected) {
    entry.picture = DrawTabPicture(model, page, size, hot, selected);
    entry.hot = hot;
    entry.selected = selected;
    entry.stale = false;
    ++draws_;
  }
  // The reference may not survive a later Get, which can reassign the entries; draw it before
  // calling again.
  return entry.picture;
}

void PaintPageControl(const PageControlModel& model, TabPictures& pictures, Surface& back) {
  Canvas c(back);
  const TabLayout& layout = model.layout;
  // Step 1: the background.
  c.FillRect(back.Bounds(), model.Background());
  // Step 2: the tabs, row by row, the selected one last and enlarged.
  const bool tabs_drawn = model.data.no_tab_strip != 1 && model.data.blank_tab_strip != 1;
  // With selected_tab_not_hot set to 1, the selected tab never shows its hot look.
  const bool hot_selected_shown = model.data.selected_tab_not_hot != 1;
  if (tabs_drawn) {
    // Rows are drawn in index order, skipping the current page, which is drawn last at its
    // enlarged rectangle.
    for (int row = 0; row < layout.rows; ++row) {
      for (int page = 0; page < model.PageCount(); ++page) {
        const Rect& tab = layout.tabs[static_cast<std::size_t>(page)];
        if (page == model.current || layout.row_of[static_cast<std::size_t>(page)] != row) continue;
        c.DrawSurface(tab.Origin(),
                      pictures.Get(model, page, tab.GetSize(), page == model.hot, false));
      }
    }
    // selected_rect is empty when no current page is shown, so nothing is drawn for it then.
    if (!model.selected_rect.IsEmpty()) {
      const bool hot = model.hot == model.current && hot_selected_shown;
      c.DrawSurface(model.selected_rect.Origin(),
                    pictures.Get(model, model.current, model.selected_rect.GetSize(), hot, true));
    }
  }
  // Step 3: the page area inside its frame.
  const Rect page = layout.page_area;
  // Inset by one so the frame line drawn next stays unfilled.
  c.FillRect(page.Inflate(-1, -1), model.PageFill());
  // Step 4: the frame, open under the selected tab.
  c.FrameRegion(platform::Region(page), model.Border(), 1, 1);
  // Over-paints the frame segment under the selected tab with its fill, so tab and page read as
  // one piece.
  if (tabs_drawn && !model.selected_rect.IsEmpty()) {
    c.FillRect(Opening(model.selected_rect, page, model.Position()), model.SelectedTabFill());
  }
}

}  // namespace evap::ui
