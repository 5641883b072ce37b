// The tab control with kind data of its own: rows, fonts, disabled and
// hidden pages, pages without components, a single row with scroll
// buttons, the four positions, themes, properties and refused data.
#include <gtest/gtest.h>

#include "platform/controls/tooltip.h"
#include "tests/ui/kinds/page_control_desk.h"
#include "ui/kinds/page_control_scroll_button.h"

namespace evap::ui::testing {
namespace {

using namespace std::chrono_literals;

// Starts from the form's own kind data, so every other field keeps its stored value and only the
// page list is replaced.
PageControlData WithPages(std::vector<PageEntry> pages) {
  PageControlData data = FormTabs();
  data.pages.pages = std::move(pages);
  return data;
}

// Ten characters: 131-pixel tabs, three to a row of 407.
PageEntry LongPage(std::string_view last) {
  // The nine repeated characters plus one given character keep every title the same length, so all
  // tabs are equally wide and only their number decides how the rows fill.
  return Page("长长长长长长长长长" + std::string(last));
}

// Five 131-pixel tabs in 407 usable pixels give two rows: three tabs (393) in one row and two
// (262) in the other. Tabs 3 and 4 start in the back row because the selected page 0 sits in the
// front row.
TEST(PageControlDataTest, LongTitlesWrapIntoJustifiedRowsThatSwapOnSelection) {
  TabsDesk t(
      WithPages({LongPage("甲"), LongPage("乙"), LongPage("丙"), LongPage("丁"), LongPage("戊")}));
  ASSERT_NE(t.tabs, nullptr);
  EXPECT_EQ(t.Model().layout.rows, 2);
  // The first row is justified by (407 - 393) / 3 = 4 pixels a tab; the
  // selected page's row lies next to the page area.
  EXPECT_EQ(t.Tab(0), (Rect{1, 22, 136, 42}));
  // Tab 1 starts where tab 0 ends: 1 + 131 + 4 = 136, so the justified widths leave no gaps.
  EXPECT_EQ(t.Tab(1), (Rect{136, 22, 271, 42}));
  // Tab 2 is 137 wide, not 135, because the last tab takes the 2 pixels that rounding 14 / 3 down
  // to 4 leaves over.
  EXPECT_EQ(t.Tab(2), (Rect{271, 22, 408, 42}));
  // (407 - 262) / 2 rounds down to 72, so the tab is 131 + 72 = 203 wide and runs from 1 to 204.
  EXPECT_EQ(t.Tab(3), (Rect{1, 2, 204, 22})) << "grown by (407 - 262) / 2";
  EXPECT_EQ(t.Tab(4), (Rect{204, 2, 408, 22})) << "the last tab reaches the end";
  // The page area starts at y 42: the 2-pixel margin plus two rows of 20.
  EXPECT_EQ(t.Model().layout.page_area, (Rect{0, 42, 410, 296}));

  // Clicking tab 3, which is in the back row, selects page 3 and swaps the two rows.
  t.Click(t.Centre(3));
  EXPECT_EQ(t.Model().current, 3);
  EXPECT_EQ(t.Tab(3), (Rect{1, 22, 204, 42})) << "its row changed places with the front row";
  EXPECT_EQ(t.Tab(0), (Rect{1, 2, 136, 22}));
  // x 100 lies within tab 3's span, so the orange pixel there belongs to the newly selected tab.
  EXPECT_EQ(t.Pixel({100, 19}), kOrange) << "the raised tab's edge, 3 pixels higher";
}

TEST(PageControlDataTest, AFontTallerThanTheTabHeightMakesTheRowsTaller) {
  PageControlData data = FormTabs();
  // A height of -22 gives 22-pixel characters, taller than the form's stored tab height of 20, and
  // the tab height read back follows the font.
  data.font->height = -22;
  TabsDesk t(data);
  EXPECT_EQ(t.tabs->Read(kTabHeightIndex), PropertyValue{std::int32_t{22}});
  EXPECT_EQ(t.Model().layout.rows, 1);
  EXPECT_EQ(t.Tab(1).top, 2);
  EXPECT_EQ(t.Tab(1).Height(), 22) << "as deep as the characters are tall";
  // The page area starts below the 2-pixel margin plus the single 22-pixel row.
  EXPECT_EQ(t.Model().layout.page_area.top, 24);
  // The selected tab reaches down to the page area's top, so no frame line separates the tab from
  // its page.
  EXPECT_EQ(t.Model().selected_rect.bottom, 24);
}

TEST(PageControlDataTest, ADisabledPageIsGreyAndCannotBeSelected) {
  std::vector<PageEntry> pages = {Page("甲页"), Page("乙页"), Page("丙页")};
  pages[1].enabled = 0;
  TabsDesk t(WithPages(pages));
  // More than 20 grey pixels and no black ones tell the disabled title apart from the black titles
  // of enabled tabs.
  EXPECT_GT(t.Count(t.Tab(1), kGrey), 20);
  EXPECT_EQ(t.Count(t.Tab(1), kBlack), 0);
  // Clears the events raised at creation, so that only the click's events are compared.
  t.TakeEvents();
  t.Click(t.Centre(1));
  EXPECT_EQ(t.Model().current, 0);
  // Only the hover event for tab 1 comes through; both the press and the page change are withheld.
  EXPECT_EQ(t.TakeEvents(), Events{"3:1"}) << "entered, never pressed or selected";

  PageControlData selectable = WithPages(pages);
  // The same pages with select_disabled_pages set let the click select page 1.
  selectable.select_disabled_pages = 1;
  TabsDesk u(selectable);
  u.Click(u.Centre(1));
  EXPECT_EQ(u.Model().current, 1) << "disabled pages may be selected";
}

// Each row stores a current_page and a set of disabled pages. The control takes the first page it
// can select, counting from 0, or -1 when no page can be selected. A stored 9 lies beyond the
// three pages and so falls back to page 0.
TEST(PageControlDataTest, AStoredPageThatCannotBeSelectedFallsBackToTheFirstThatCan) {
  struct Row {
    std::uint32_t stored;
    std::vector<int> disabled;
    int current;
    const char* why;
  };
  const Row rows[] = {
      {1, {1}, 0, "page 2 disabled"},
      {0, {0}, 1, "page 1 disabled"},
      {0, {0, 1}, 2, "two disabled"},
      {9, {}, 0, "no such page"},
      {0, {0, 1, 2}, -1, "nothing selectable: no page"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<PageEntry> pages = {Page("甲页"), Page("乙页"), Page("丙页")};
    for (int i : row.disabled)
      pages[static_cast<std::size_t>(i)].enabled = 0;
    PageControlData data = WithPages(pages);
    data.current_page = row.stored;
    TabsDesk t(data);
    // The model and CurrentPageNumber must report the same page.
    EXPECT_EQ(t.Model().current, row.current);
    EXPECT_EQ(t.tabs->CurrentPageNumber(), row.current);
  }
}

TEST(PageControlDataTest, AHiddenPageHasATabOnlyWhenHiddenPagesAreShown) {
  std::vector<PageEntry> pages = {Page("甲页"), Page("乙页"), Page("丙页")};
  pages[1].visible = 0;
  TabsDesk t(WithPages(pages));
  // A hidden page keeps its slot in layout.tabs as an empty rect, so the indices still match the
  // page numbers.
  EXPECT_TRUE(t.Tab(1).IsEmpty());
  EXPECT_EQ(t.Tab(2).left, t.Tab(0).right);
  // Writing the hidden page as current is refused, and page 0 stays selected.
  t.tabs->Write(kCurrentPageIndex, std::int32_t{1});
  EXPECT_EQ(t.Model().current, 0) << "a hidden page cannot be selected";

  PageControlData shown = WithPages(pages);
  // With show_hidden_pages set, page 1 gets a tab again, and a click can select it.
  shown.show_hidden_pages = 1;
  TabsDesk u(shown);
  EXPECT_FALSE(u.Tab(1).IsEmpty());
  u.Click(u.Centre(1));
  EXPECT_EQ(u.Model().current, 1);
}

TEST(PageControlDataTest, APageWithoutComponentsHidesEveryChildAndIsNotCounted) {
  std::vector<PageEntry> pages = {Page("甲页"), Page("空页"), Page("乙页")};
  pages[1].no_components = 1;
  TabsDesk t(WithPages(pages));
  // A visible child window inside the page area, used to see whether selecting the page without
  // components hides it.
  platform::WindowParams child;
  child.class_name = "KindDeskParent";
  child.parent = t.control;
  child.rect = Rect::Sized(20, 40, 50, 20);
  child.style.visible = true;
  const platform::WindowId box = *t.desk.windows.Create(child);

  // Clicking page 2 reports number 1, because the page without components before it is skipped in
  // the count.
  t.Click(t.Centre(2));
  EXPECT_EQ(t.tabs->CurrentPageNumber(), 1) << "the second page with components";
  EXPECT_EQ(t.desk.notifications.pages_shown.size(), 1u);
  // Moving the clock on by a second keeps the next click from counting as a double click.
  t.desk.screen.AdvanceClock(1000ms);
  // Selecting the page without components hides the child window and shows no page segment, so
  // pages_shown stays at one.
  t.Click(t.Centre(1));
  EXPECT_EQ(t.tabs->CurrentPageNumber(), 0) << "counts only pages with components";
  EXPECT_FALSE(t.desk.windows.IsVisible(box));
  EXPECT_EQ(t.desk.notifications.pages_shown.size(), 1u) << "no segment to show";
}

TEST(PageControlDataTest, OneRowScrollsWithItsButtons) {
  std::vector<PageEntry> pages;
  // Eight tabs of 59 pixels (472 in all) do not fit the 407 pixels of a single row, so the scroll
  // buttons appear.
  for (int i = 0; i < 8; ++i)
    pages.push_back(Page("第" + std::to_string(i) + "页面"));  // 4 characters: 59 pixels
  PageControlData data = WithPages(pages);
  data.multi_row = 0;
  TabsDesk t(data);
  const platform::WindowId back = t.tabs->ScrollButton(PageControl::Scroll::kBack);
  const platform::WindowId forward = t.tabs->ScrollButton(PageControl::Scroll::kForward);
  ASSERT_TRUE(t.desk.windows.IsShown(forward));
  // The two 17-pixel buttons sit at the right end of the strip, with forward at the very end and
  // back just to its left.
  EXPECT_EQ(t.desk.windows.WindowRect(forward), (Rect{391, 3, 408, 20}));
  EXPECT_EQ(t.desk.windows.WindowRect(back), (Rect{374, 3, 391, 20}));
  EXPECT_TRUE(t.Model().layout.more_after);

  // (399, 10) lies on the forward button and (382, 10) below on the back button.
  t.Click({399, 10});
  // Scrolling forward by one leaves tab 0 as an empty rect and moves tab 1 to x 1.
  EXPECT_TRUE(t.Tab(0).IsEmpty()) << "scrolled by one tab";
  EXPECT_EQ(t.Tab(1).left, 1);
  t.Click({382, 10});
  EXPECT_EQ(t.Tab(0).left, 1) << "and back";

  t.tabs->Write(kCurrentPageIndex, std::int32_t{7});
  EXPECT_EQ(t.Model().first_shown, 7) << "a tab out of view comes to the front";
  // With page 7 shown first, no tab lies after it, so more_after clears.
  EXPECT_FALSE(t.Model().layout.more_after);

  // The buttons' hints, on a new visit after the presses.
  t.MoveTo({200, 200});
  // Moving to (200, 200) and letting one poll interval pass ends the earlier visit, so the move to
  // (384, 12) on the back button counts as a fresh entry.
  t.desk.screen.AdvanceClock(platform::Tooltip::kPollInterval);
  t.desk.Run();
  t.MoveTo({384, 12});
  // Half a second of resting on the button lets its hint appear.
  t.desk.screen.AdvanceClock(500ms);
  t.desk.Run();
  const platform::Tooltip* hint = PageScrollButton::Find(t.desk.windows, back)->Hint();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->IsShown());
  EXPECT_EQ(hint->Text(), Gbk("向左滚动子夹头"));
  EXPECT_EQ(PageScrollButton::Find(t.desk.windows, forward)->Hint()->Text(), Gbk("向右滚动子夹头"));

  PageControlData few = WithPages({Page("甲页"), Page("乙页")});
  few.multi_row = 0;
  TabsDesk u(few);
  EXPECT_FALSE(u.desk.windows.IsShown(u.tabs->ScrollButton(PageControl::Scroll::kForward)))
      << "no buttons while every tab fits";
}

// Each position moves the strip to another side. At left and right the first tab turns, so its
// height there (83) equals its width at the top and its width equals the row height of 20. The
// edge and opening points lie 40 pixels along the first tab.
TEST(PageControlDataTest, TheFourPositionsTurnTheSamePicture) {
  struct Row {
    std::uint32_t position;
    Rect first;
    Rect page_area;
    Rect selected;
    Point edge;     // on the selected tab's orange outer edge
    Point opening;  // where the frame opens under it
    const char* why;
  };
  const Row rows[] = {
      {0, {1, 2, 84, 22}, {0, 22, 410, 296}, {-1, 0, 88, 22}, {40, 0}, {40, 22}, "top"},
      {1, {1, 274, 84, 294}, {0, 0, 410, 274}, {-1, 274, 88, 296}, {40, 295}, {40, 273}, "bottom"},
      {2, {2, 1, 22, 84}, {22, 0, 410, 296}, {0, -1, 22, 88}, {0, 40}, {22, 40}, "left"},
      {3, {388, 1, 408, 84}, {0, 0, 388, 296}, {388, -1, 410, 88}, {409, 40}, {387, 40}, "right"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    PageControlData data = FormTabs();
    data.tab_position = row.position;
    TabsDesk t(data);
    EXPECT_EQ(t.Tab(0), row.first);
    EXPECT_EQ(t.Model().layout.page_area, row.page_area);
    EXPECT_EQ(t.Model().selected_rect, row.selected);
    EXPECT_EQ(t.Pixel(row.edge), kOrange);
    EXPECT_EQ(t.Pixel(row.opening), kPageFill);
    EXPECT_GT(t.Count(row.selected, kBlue), 50) << "the title, turned or upright";
    // At left and right the tabs stack downward, so tab 1 begins where tab 0 ends, at y 84.
    if (row.position >= 2) {
      EXPECT_EQ(t.Tab(1).top, 84) << "tabs run down the side";
    }
  }
}

TEST(PageControlDataTest, WithoutAStripOrWithABlankOneNoTabReacts) {
  PageControlData none = FormTabs();
  none.no_tab_strip = 1;
  TabsDesk t(none);
  // Without a strip the page area fills the whole 410 by 296 control.
  EXPECT_EQ(t.Model().layout.page_area, (Rect{0, 0, 410, 296}));
  EXPECT_EQ(t.Pixel({40, 0}), kBorder) << "the frame at the top";
  // Property 51 follows the page area's top plus the frame: 0 + 1 = 1 here, where the form's strip
  // gives 23.
  EXPECT_EQ(t.tabs->Read(51), PropertyValue{std::int32_t{1}});

  PageControlData blank = FormTabs();
  // A blank strip keeps its 22 pixels but draws only the button face, closes the frame and lets
  // clicks pass without any event.
  blank.blank_tab_strip = 1;
  TabsDesk u(blank);
  EXPECT_EQ(u.Model().layout.page_area, (Rect{0, 22, 410, 296})) << "the strip keeps its place";
  EXPECT_EQ(u.Pixel({40, 10}), kButtonFace);
  EXPECT_EQ(u.Pixel({40, 22}), kBorder) << "the frame is closed";
  u.TakeEvents();
  u.Click(u.Centre(1));
  EXPECT_EQ(u.Model().current, 0);
  EXPECT_TRUE(u.TakeEvents().empty());
}

TEST(PageControlDataTest, ThemesAndTheirColours) {
  struct Row {
    std::uint32_t theme;
    Colour bottom;  // the second tab's bottom row
    Colour edge;    // the selected tab's top edge
    const char* why;
  };
  const Row rows[] = {
      {1, Colour::Rgb(235, 235, 229), kOrange, "theme 1"},
      {2, Colour::Rgb(242, 236, 218), Colour::Rgb(207, 114, 37), "theme 2"},
      {3, Colour::Rgb(190, 190, 216), kOrange, "theme 3"},
      {0, kButtonFace, kBorder, "theme 0: flat button face, no highlight"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Each row starts from the form's data and changes only property 11 after creation; Run lets
    // the repaint happen before the pixels are read.
    TabsDesk t(FormTabsData());
    t.tabs->Write(11, std::int32_t(row.theme));
    t.desk.Run();
    // (120, 21) lies on tab 1's bottom row, and (40, 0) on the selected tab's top edge.
    EXPECT_EQ(t.Pixel({120, 21}), row.bottom);
    EXPECT_EQ(t.Pixel({40, 0}), row.edge);
  }
  PageControlData own = FormTabs();
  own.theme = 0;
  // Colours keep red in the low byte: 0x000000FF is red and 0x0000FF00 is green.
  own.tab_colour = 0x0000FF00;  // green
  own.page_colour = 0x00FF0000;
  std::vector<PageEntry> pages = own.pages.pages;
  own.pages.pages[0].colours[0] = 0x000000FF;  // the first page's own selected colour: red
  TabsDesk t(own);
  // (120, 12) inside tab 1 takes the control's tab colour, while (3, 12) inside the selected tab 0
  // takes page 0's own colour.
  EXPECT_EQ(t.Pixel({120, 12}), Colour::Rgb(0, 255, 0));
  EXPECT_EQ(t.Pixel({3, 12}), Colour::Rgb(255, 0, 0));
  EXPECT_EQ(t.Pixel({200, 200}), Colour::Rgb(255, 0, 0)) << "the page area takes it too";
}

TEST(PageControlDataTest, PropertiesReadBackAndApplyAtOnce) {
  TabsDesk t(FormTabsData());
  // No property exists at index 7, so TypeOf gives nullopt.
  EXPECT_EQ(t.tabs->TypeOf(7), std::nullopt);
  EXPECT_EQ(t.tabs->TypeOf(1), PropertyType::kBoolean);
  EXPECT_EQ(t.tabs->TypeOf(2), PropertyType::kFont);
  // With red in the low byte, 0x00B4A791 is 145, 167, 180, which is kBorder.
  EXPECT_EQ(t.tabs->Read(27), PropertyValue{std::int32_t{0x00B4A791}});
  EXPECT_EQ(t.tabs->Read(1), PropertyValue{true});

  t.tabs->Write(27, std::int32_t{0x000000FF});
  t.desk.Run();
  // (200, 22) lies on the frame's top row.
  EXPECT_EQ(t.Pixel({200, 22}), kRed) << "a new border colour at once";
  // Position 1 puts the strip at the bottom, so the page area now ends at 296 - 22 = 274.
  t.tabs->Write(0, std::int32_t{1});
  EXPECT_EQ(t.Model().layout.page_area, (Rect{0, 0, 410, 274})) << "a new position, laid out";
  t.tabs->Write(2, FontProperty{});
  EXPECT_EQ(t.tabs->Read(2), PropertyValue{FontProperty{}}) << "the default font";

  const std::vector<std::uint8_t> list = FormTabs().pages.Encode();
  // The first 250 bytes of the encoded list end partway through it, yet the pages read before the
  // cut are kept.
  t.tabs->Write(3, BinaryProperty{{list.begin(), list.begin() + 250}});
  EXPECT_EQ(t.Model().PageCount(), 3) << "a list cut short keeps the pages read";
  t.tabs->Write(3, BinaryProperty{});
  EXPECT_EQ(t.Model().PageCount(), 1) << "no page: one untitled page";
  EXPECT_EQ(t.Model().current, 0);
  EXPECT_EQ(t.Model().Page(0).title, "");
  // Indices 14 to 17 store their bytes as given and read them back unchanged.
  for (std::uint32_t index : {14u, 15u, 16u, 17u}) {
    t.tabs->Write(index, BinaryProperty{{1, 2, 3}});
    EXPECT_EQ(t.tabs->Read(index), (PropertyValue{BinaryProperty{{1, 2, 3}}}));
  }
  t.tabs->Write(50, std::int32_t{99});
  EXPECT_EQ(t.tabs->Read(50), PropertyValue{std::int32_t{1}}) << "read-only";
}

TEST(PageControlDataTest, KindDataThatEndsInsideAFieldIsRefused) {
  const std::vector<std::uint8_t> full = FormTabsData();
  struct Row {
    std::size_t length;
    bool created;
    const char* why;
  };
  // The lengths cut the form's kind data at chosen points. At 0 and 20 the data stops between
  // fields and a control is still created. A cut inside any field makes creation fail, leaving
  // tabs null.
  const Row rows[] = {
      {0, true, "no kind data: the defaults"},
      {20, true, "ends between fields"},
      {50, false, "ends inside the font"},
      {100, false, "ends inside the page list"},
      {full.size() - 2, false, "ends inside the last field"},
      {full.size(), true, "the whole"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    TabsDesk t(std::vector<std::uint8_t>(full.begin(),
                                         full.begin() + static_cast<std::ptrdiff_t>(row.length)));
    EXPECT_EQ(t.tabs != nullptr, row.created);
  }
  PageControlData newer = FormTabs();
  newer.version = 99;
  // The version field is not checked against any limit.
  EXPECT_NE(TabsDesk(newer).tabs, nullptr) << "any version is accepted";
  PageControlData empty = FormTabs();
  empty.pages.pages.clear();
  TabsDesk t(empty);
  EXPECT_EQ(t.Model().PageCount(), 1) << "an empty list gives one untitled page";
  EXPECT_EQ(t.Model().current, 0);
}

TEST(PageControlDataTest, ImageListsNeedTheirMark) {
  platform::Surface icon({10, 10}, Colour::Rgb(0, 128, 0));
  // One corner pixel gets the transparent colour; the rest stays green.
  icon.Set({0, 0}, kImageListTransparent);
  const std::vector<platform::Surface> one = {icon};
  const std::vector<std::uint8_t> block = EncodeImageList(one);
  const ImageList decoded = ImageList::Decode(block);
  ASSERT_EQ(decoded.Count(), 1u);
  EXPECT_EQ(decoded.At(0)->At({0, 0}).Alpha(), 0) << "magenta is transparent";
  EXPECT_EQ(decoded.At(0)->At({5, 5}), Colour::Rgb(0, 128, 0));
  // A negative index gives no image.
  EXPECT_EQ(decoded.At(-1), nullptr);
  std::vector<std::uint8_t> unmarked = block;
  // Overwriting the first byte removes the mark, and decoding yields no images; the eight-byte
  // block below likewise yields none.
  unmarked[0] = 'X';
  EXPECT_EQ(ImageList::Decode(unmarked).Count(), 0u);
  EXPECT_EQ(ImageList::Decode({block.begin(), block.begin() + 8}).Count(), 0u);

  PageControlData data = FormTabs();
  data.tab_icons = block;
  // Page 1 uses image 0 in its first icon slot and -1, which gives no image, in the others.
  data.pages.pages[1].icons = {0, -1, -1};
  TabsDesk t(data);
  // Tab 1 was 83 = 72 + 11 wide; the 10-pixel icon and 3 pixels of spacing add 13.
  EXPECT_EQ(t.Tab(1).Width(), 72 + 10 + 3 + 11) << "an icon and its spacing widen the tab";
  EXPECT_GT(t.Count(t.Tab(1), Colour::Rgb(0, 128, 0)), 80) << "the icon is drawn";
}

}  // namespace
}  // namespace evap::ui::testing
