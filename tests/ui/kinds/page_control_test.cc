// The form's tab control 高级选择夹1 on its own: its geometry, its pixels,
// hover, presses and page changes as the runtime sees them.
#include <gtest/gtest.h>

#include "tests/ui/kinds/page_control_desk.h"

namespace evap::ui::testing {
namespace {

TEST(PageControlTest, TheFormsTabsLieWhereTheyShould) {
  TabsDesk t(FormTabsData());
  ASSERT_NE(t.tabs, nullptr);
  // Tabs 0 and 1 are 83 wide, and tab 2, with its shorter title, is 59.
  EXPECT_EQ(t.Tab(0), (Rect{1, 2, 84, 22}));
  EXPECT_EQ(t.Tab(1), (Rect{84, 2, 167, 22}));
  EXPECT_EQ(t.Tab(2), (Rect{167, 2, 226, 22}));
  EXPECT_EQ(t.Model().layout.page_area, (Rect{0, 22, 410, 296}));
  // The selected tab stands out from its tab {1, 2, 84, 22} by 2 pixels to the left, 4 to the
  // right and 2 upward.
  EXPECT_EQ(t.Model().selected_rect, (Rect{-1, 0, 88, 22}));
  EXPECT_EQ(t.tabs->CurrentPageNumber(), 0);
  EXPECT_EQ(t.tabs->Read(kTabHeightIndex), PropertyValue{std::int32_t{20}});
  // These match the page area inside its one-pixel frame: 0 + 1, 22 + 1, a width of 410 - 2 and a
  // height of 296 - 22 - 2.
  const std::int32_t area[] = {1, 23, 408, 272};
  for (std::uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t.tabs->Read(50 + i), PropertyValue{area[i]}) << "index " << 50 + i;
  }
  EXPECT_EQ(t.TakeEvents(), (Events{"1:0", "0"})) << "the stored page is selected at creation";
  EXPECT_TRUE(t.desk.notifications.pages_shown.empty()) << "no page is shown while being created";
}

TEST(PageControlTest, TheFormsTabsLookAsStored) {
  TabsDesk t(FormTabsData());
  struct Row {
    Point at;
    Colour colour;
    const char* why;
  };
  // The gradient's second row, by its 64 bands: band 3 of 63.
  const Colour second_row = Colour::Rgb(255, 255, 254);
  const Row rows[] = {
      {{300, 10}, kButtonFace, "the strip behind the tabs"},
      {{300, 1}, kButtonFace, "above the strip"},
      {{167, 10}, kButtonFace, "a tab's column 0"},
      {{168, 10}, kBorder, "a tab's left side"},
      {{225, 10}, kBorder, "a tab's right side"},
      {{166, 10}, kBorder, "the right side of the tab before it"},
      {{120, 2}, kBorder, "a tab's top row"},
      {{168, 2}, kButtonFace, "a rounded corner"},
      {{225, 2}, kButtonFace, "the other rounded corner"},
      {{169, 3}, kBorder, "the corner's inner pixel"},
      {{226, 10}, kButtonFace, "beyond the last tab"},
      {{120, 21}, Colour::Rgb(235, 235, 229), "the gradient's bottom end"},
      {{120, 3}, second_row, "the gradient's light top"},
      {{40, 0}, kOrange, "the selected tab's orange top edge"},
      {{1, 0}, Colour::Rgb(237, 173, 107), "its corner, 30 % lighter"},
      {{86, 0}, Colour::Rgb(237, 173, 107), "its other corner"},
      {{40, 1}, kAmber, "the amber rows below the edge"},
      {{40, 2}, kAmber, ""},
      {{0, 10}, kBorder, "the raised tab's left side"},
      {{87, 10}, kBorder, "and its right side, over the next tab"},
      {{3, 15}, kPageFill, "the selected tab is flat"},
      {{40, 22}, kPageFill, "the frame opens under the selected tab"},
      {{1, 22}, kPageFill, "from 2 pixels inside its left edge"},
      {{86, 22}, kPageFill, "to 1 pixel inside its right edge"},
      {{0, 22}, kBorder, "the frame goes on left of the opening"},
      {{87, 22}, kBorder, "and right of it"},
      {{200, 22}, kBorder, "the frame's top"},
      {{200, 295}, kBorder, "its bottom"},
      {{0, 200}, kBorder, "its left"},
      {{409, 200}, kBorder, "its right"},
      {{200, 200}, kPageFill, "the page area"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Prints the coordinates, since several rows share the same colour.
    EXPECT_EQ(t.Pixel(row.at), row.colour) << row.at.x << "," << row.at.y;
  }
  const Rect first{7, 2, 84, 22};
  EXPECT_GT(t.Count(first, kBlue), 50) << "the selected title is blue";
  // The unselected tab 1 has a black title, with neither blue nor red pixels.
  EXPECT_EQ(t.Count(t.Tab(1), kBlue), 0);
  EXPECT_GT(t.Count(t.Tab(1), kBlack), 50) << "the others black";
  EXPECT_EQ(t.Count(t.Tab(1), kRed), 0);
  // The selected title stands at x 7 and, 1 pixel higher than the others,
  // ends above y 20.
  EXPECT_EQ(t.Count({0, 2, 7, 22}, kBlue), 0);
  EXPECT_EQ(t.Count({0, 20, 88, 22}, kBlue), 0);
}

TEST(PageControlTest, HoverTurnsTheTitleRedAndHoldsTheCapture) {
  TabsDesk t(FormTabsData());
  t.TakeEvents();
  t.MoveTo(t.Centre(1));
  EXPECT_EQ(t.Model().hot, 1);
  // Holding the capture lets the control see the pointer leave the tabs.
  EXPECT_EQ(t.desk.windows.Capture(), t.control) << "held while over a tab";
  EXPECT_GT(t.Count(t.Tab(1), kRed), 50);
  EXPECT_EQ(t.Count(t.Tab(1), kBlack), 0);
  // The hot tab does not rise: row 0 stays button face and the orange edge lies on the tab's own
  // top row at y 2.
  EXPECT_EQ(t.Pixel({120, 0}), kButtonFace);
  EXPECT_EQ(t.Pixel({120, 2}), kOrange) << "the hot tab's orange edge";
  EXPECT_EQ(t.TakeEvents(), (Events{"3:1"}));

  t.MoveTo(t.Centre(0));
  EXPECT_GT(t.Count(t.Tab(0), kRed), 50) << "the selected tab turns red too";
  EXPECT_EQ(t.Count(t.Tab(0), kBlue), 0);
  EXPECT_GT(t.Count(t.Tab(1), kBlack), 50);
  // Moving into the page area clears hot, releases the capture and restores the blue selected
  // title.
  t.MoveTo({200, 200});
  EXPECT_EQ(t.Model().hot, -1);
  EXPECT_FALSE(t.desk.windows.Capture()) << "released off the tabs";
  EXPECT_GT(t.Count(t.Tab(0), kBlue), 50) << "blue again";
  EXPECT_EQ(t.TakeEvents(), (Events{"3:0"}));
}

TEST(PageControlTest, AHoverChangeRedrawsOnlyTheTwoTabsConcerned) {
  TabsDesk t(FormTabsData());
  t.MoveTo(t.Centre(1));
  // Counting starts after the first hover, so only the move from tab 1 to tab 2 counts: one redraw
  // for the tab losing hover and one for the tab gaining it.
  const int before = t.tabs->TabPictureDraws();
  t.MoveTo(t.Centre(2));
  EXPECT_EQ(t.tabs->TabPictureDraws() - before, 2);
  t.MoveTo(t.Centre(2) + Point{3, 0});
  EXPECT_EQ(t.tabs->TabPictureDraws() - before, 2) << "the same tab: nothing drawn";
}

TEST(PageControlTest, PressingATabSelectsItsPage) {
  TabsDesk t(FormTabsData());
  t.TakeEvents();
  t.Click(t.Centre(1));
  // A click on another tab raises the hover, the press and the change events for page 1, with "0"
  // last.
  EXPECT_EQ(t.TakeEvents(), (Events{"3:1", "2:1", "1:1", "0"}));
  EXPECT_EQ(t.tabs->Read(kCurrentPageIndex), PropertyValue{std::int32_t{1}});
  EXPECT_EQ(t.desk.notifications.pages_shown.size(), 1u) << "the runtime shows the page";
  // The selected rect now extends tab 1 {84, 2, 167, 22} by 3 pixels to the left and 4 to the
  // right, up to row 0.
  EXPECT_EQ(t.Model().selected_rect, (Rect{81, 0, 171, 22}));
  EXPECT_EQ(t.Pixel({120, 0}), kOrange);
  EXPECT_EQ(t.Pixel({40, 22}), kBorder) << "the frame is closed under the first tab now";

  t.desk.screen.AdvanceClock(std::chrono::milliseconds(1000));  // no double click
  t.Click(t.Centre(1));
  EXPECT_EQ(t.TakeEvents(), (Events{"2:1"})) << "the current tab: only the press";
  t.desk.screen.DoubleClick(t.OnScreen(t.Centre(2)));
  t.desk.Run();
  EXPECT_EQ(t.TakeEvents(), (Events{"3:2", "2:2", "1:2", "0"})) << "a double click is one press";
  // A right click raises the hover event for tab 0 and then event 4, and the current page stays 2.
  t.Click(t.Centre(0), platform::MouseButton::kRight);
  EXPECT_EQ(t.TakeEvents(), (Events{"3:0", "4:0"})) << "a right click raises 4 and selects nothing";
  EXPECT_EQ(t.Model().current, 2);
}

TEST(PageControlTest, AHandlerThatDeliversZeroKeepsThePage) {
  struct Row {
    std::uint32_t flag;
    std::uint32_t result;
    int page;
    const char* why;
  };
  const Row rows[] = {
      {1, 0, 0, "the result 0 cancels"},
      {1, 1, 1, "another result lets it change"},
      {0, 0, 1, "no result delivered"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    TabsDesk t(FormTabsData());
    t.TakeEvents();
    // The handler runs as each event is recorded and may write result_flag and result; only a flag
    // of 1 with a result of 0 stops the change.
    t.desk.notifications.on_event = [&](EventRecord& r) {
      if (r.event != kPageChangingEvent) return;
      r.result_flag = row.flag;
      r.result = row.result;
    };
    t.Click(t.Centre(1));
    EXPECT_EQ(t.Model().current, row.page);
    EXPECT_EQ(t.desk.notifications.pages_shown.size(), row.page == 1 ? 1u : 0u);
    // When the change is stopped, "1:1" is the last event and "0" never follows.
    EXPECT_EQ(t.TakeEvents().back(), row.page == 1 ? "0" : "1:1");
  }
}

TEST(PageControlTest, WritingTheCurrentPageSelectsItWithoutAPress) {
  TabsDesk t(FormTabsData());
  t.TakeEvents();
  EXPECT_EQ(t.tabs->Write(kCurrentPageIndex, std::int32_t{2}), WriteOutcome::kApplied);
  // Writing the page raises only the change events, without hover or press events.
  EXPECT_EQ(t.TakeEvents(), (Events{"1:2", "0"}));
  EXPECT_EQ(t.tabs->Read(kCurrentPageIndex), PropertyValue{std::int32_t{2}});
  // Index 7 lies outside the three pages, so nothing changes and no event is raised.
  t.tabs->Write(kCurrentPageIndex, std::int32_t{7});
  EXPECT_EQ(t.Model().current, 2) << "no such page: the current one stays";
  EXPECT_TRUE(t.TakeEvents().empty());
}

TEST(PageControlTest, AShorterPageListLeavesNoPageBeyondItsEnd) {
  constexpr std::uint32_t kPageListIndex = 3;
  TabsDesk t(FormTabsData());
  t.tabs->Write(kCurrentPageIndex, std::int32_t{2});
  PageList one;
  one.pages.push_back(Page("甲"));
  EXPECT_EQ(t.tabs->Write(kPageListIndex, BinaryProperty{one.Encode()}), WriteOutcome::kApplied);
  // The stored page 2 no longer exists, so the first selectable page is taken.
  EXPECT_EQ(t.Model().current, 0) << "the third page is gone: the first selectable one";
  t.desk.Run();
  EXPECT_EQ(t.tabs->Write(kPageListIndex, BinaryProperty{PageList{}.Encode()}),
            WriteOutcome::kApplied);
  EXPECT_EQ(t.Model().PageCount(), 1) << "the control keeps one page";
  EXPECT_EQ(t.Model().current, 0);
  t.desk.Run();
}

TEST(PageControlTest, ATabUnderAnotherWindowIsNotHot) {
  TabsDesk t(FormTabsData());
  t.TakeEvents();
  platform::WindowParams cover;
  cover.class_name = "KindDeskParent";
  cover.parent = t.control;
  // A visible child window over x 84 to 200 of the strip covers tab 1, so the pointer and the
  // click reach the child instead of the control.
  cover.rect = Rect{84, 0, 200, 22};
  cover.style.visible = true;
  ASSERT_TRUE(t.desk.windows.Create(cover).ok());
  t.desk.Run();
  t.MoveTo(t.Centre(1));
  EXPECT_EQ(t.Model().hot, -1);
  EXPECT_FALSE(t.desk.windows.Capture());
  t.Click(t.Centre(1));
  EXPECT_EQ(t.Model().current, 0);
  EXPECT_TRUE(t.TakeEvents().empty());
}

TEST(PageControlTest, ReportsItsControlsDestruction) {
  TabsDesk t(FormTabsData());
  // Destroying the desk's parent window takes the control's window with it, and the unit is
  // reported as destroyed once.
  t.desk.windows.Destroy(t.desk.parent);
  EXPECT_EQ(
      t.desk.notifications.destroyed,
      (std::vector<RecordingNotifications::Unit>{{kDeskWindowId, resources::kPageControlId}}));
  // Control() turns false once the window is gone.
  EXPECT_FALSE(t.tabs->Control());
  t.component.reset();
  EXPECT_EQ(t.desk.notifications.destroyed.size(), 1u) << "not again from the destructor";
}

TEST(PageControlTest, TheKindIsInTheExtendedLibrary) {
  // The library entry must carry this number, name and flags, since the runtime identifies the
  // kind by them.
  EXPECT_EQ(kPageControlEntry.number, 0x00020002u);
  EXPECT_EQ(kPageControlEntry.name, "PageControl");
  EXPECT_EQ(kPageControlEntry.container, Container::kYes);
  EXPECT_EQ(kPageControlEntry.focus, Focus::kNever);
  EXPECT_EQ(kPageControlEntry.state_flags, kHasControl);
  EXPECT_EQ(PageControl::kClassName, std::string("CPageControl"));
}

}  // namespace
}  // namespace evap::ui::testing
