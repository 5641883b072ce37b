// ShowCurrentPage: a container's page on show, its other pages hidden, the
// focus to the page's first box.
#include <gtest/gtest.h>

#include <set>

#include "app/services.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;

// The twelve components of page 1, which the tab control shows together.
const std::set<std::uint32_t> kFirstPage = {kOxygenEditBoxId,   kOxygenLabelId, kT10LabelId,
                                            kT10EditBoxId,      kT90LabelId,    kT90EditBoxId,
                                            kT50EditBoxId,      kT50LabelId,    kResultEditBoxId,
                                            kCalculateButtonId, kIndexLabelId,  kShopLinkId};

// Only page components are looked at: page 1's twelve plus the single label of page 2 and the
// single label of page 3.
std::set<std::uint32_t> ShownPageComponents(const RuntimeHarness& h) {
  std::set<std::uint32_t> shown;
  for (const std::uint32_t id : kFirstPage) {
    if (h.windows.IsShown(h.world.Get(id).Control())) shown.insert(id);
  }
  for (const std::uint32_t id : {kDescriptionLabelId, kStatementLabelId}) {
    if (h.windows.IsShown(h.world.Get(id).Control())) shown.insert(id);
  }
  return shown;
}

TEST(ShowCurrentPageTest, ShowsTheCurrentPagesComponentsAndHidesTheOthers) {
  RuntimeHarness h;
  h.Start();
  FakeComponent& pages = h.world.Get(kPageControlId);
  const auto focus_of = [&](std::uint32_t id) { return h.world.Get(id).Control(); };
  // The focus starts on the tab control. A page without a box then visibly leaves the focus where
  // it was.
  ASSERT_TRUE(h.windows.SetFocus(pages.Control()));

  struct Row {
    std::int32_t page;
    std::set<std::uint32_t> shown;
    platform::WindowId focus;
    const char* why;
  };
  const Row rows[] = {
      {1, {kDescriptionLabelId}, pages.Control(), "page 2 has no box: the focus stays"},
      {2, {kStatementLabelId}, pages.Control(), "page 3"},
      {0, kFirstPage, focus_of(kOxygenEditBoxId), "page 1: the lowest tab order takes the focus"},
      {-1, kFirstPage, focus_of(kOxygenEditBoxId), "no page on show counts as the first"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // SetPage changes only the fake's page. ShowCurrentPage reads that page back and then shows
    // and hides the components.
    pages.SetPage(row.page);
    h.runtime.ShowCurrentPage(kMainWindowId, kPageControlId);
    EXPECT_EQ(ShownPageComponents(h), row.shown);
    EXPECT_EQ(h.windows.Focus(), row.focus);
  }
  EXPECT_TRUE(h.error_box.shown.empty());
}

TEST(ShowCurrentPageTest, LeavesHiddenAndDisabledBoxesOutOfTheFocus) {
  RuntimeHarness h;
  h.Start();
  // Both changes go through WriteProperty. Switching to page 2 and back to page 1 then shows page
  // 1 again with those flags in place.
  h.runtime.WriteProperty(kMainWindowId, kOxygenEditBoxId, kDisabledProperty, kWholeValue, 1);
  h.runtime.WriteProperty(kMainWindowId, kT10EditBoxId, kVisibleProperty, kWholeValue, 0);
  FakeComponent& pages = h.world.Get(kPageControlId);
  pages.SetPage(1);
  h.runtime.ShowCurrentPage(kMainWindowId, kPageControlId);
  pages.SetPage(0);
  h.runtime.ShowCurrentPage(kMainWindowId, kPageControlId);

  // The T10 box stays hidden on its own page because the write cleared its visible flag.
  EXPECT_FALSE(h.windows.IsShown(h.world.Get(kT10EditBoxId).Control()))
      << "its visible flag is cleared";
  EXPECT_EQ(h.windows.Focus(), h.world.Get(kT50EditBoxId).Control())
      << "tab order 3: the box with 1 is disabled, the one with 2 hidden";
}

TEST(ShowCurrentPageTest, DoesNothingForWhatIsNoLoadedContainer) {
  RuntimeHarness h;
  h.Start();
  const std::set<std::uint32_t> before = ShownPageComponents(h);
  // The three calls name a component that is no container, a component the window lacks, and a
  // window that is not loaded. None of them may change what is shown or show an error.
  h.runtime.ShowCurrentPage(kMainWindowId, kOxygenEditBoxId);
  h.runtime.ShowCurrentPage(kMainWindowId, 0x16010099);
  h.runtime.ShowCurrentPage(0x52010002, kPageControlId);
  EXPECT_EQ(ShownPageComponents(h), before);
  EXPECT_TRUE(h.error_box.shown.empty());
}

}  // namespace
}  // namespace evap::app::testing
