// The real tab control in the loaded main window (the other kinds stand-ins):
// switching pages shows and hides the pages' components, moves the focus
// and raises the control's events to bound handlers; a handler can keep the
// page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "app/services.h"
#include "platform/gfx/png.h"
#include "platform/shell/recording_fakes.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"
#include "ui/form/form_writer.h"
#include "ui/kinds/component_libraries.h"
#include "ui/kinds/page_control.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;
using platform::Colour;
using platform::Point;

// Records 3 to 14: all shown on the first page.
const std::set<std::uint32_t> kFirstPage = {kOxygenEditBoxId,   kOxygenLabelId, kT10LabelId,
                                            kT10EditBoxId,      kT90LabelId,    kT90EditBoxId,
                                            kT50EditBoxId,      kT50LabelId,    kResultEditBoxId,
                                            kCalculateButtonId, kIndexLabelId,  kShopLinkId};

// What the bound handlers saw, in order.
std::vector<std::string>* g_seen = nullptr;

// Records nothing while no RealTabs is alive.
void Saw(const char* what) {
  if (g_seen != nullptr) g_seen->push_back(what);
}
// Each handler records its event number: changed 0, changing 1, tab pressed 2.
void OnPageChanged(RuntimeServices&) {
  Saw("0");
}
void OnPageChanging(RuntimeServices&) {
  Saw("1");
}
void OnTabPressed(RuntimeServices&) {
  Saw("2");
}
// Records like the changing handler, then delivers 0 as the event's result, which keeps the
// current page.
void KeepThePage(RuntimeServices& runtime) {
  Saw("1");
  runtime.DeliverEventResult(0);
}

// The main window with the real extended library; the tab control's events
// 0, 1 and 2 bound to `changed`, `changing` and `pressed`.
// With `form` given, that form (no bindings) instead.
struct RealTabs {
  explicit RealTabs(ProgramRoutine changing = &OnPageChanging,
                    std::vector<std::uint8_t> form = {}) {
    // Only one RealTabs may exist at a time, since the handlers write through this one global.
    g_seen = &seen;
    HarnessOptions options;
    options.handlers = {&OnPageChanged, changing, &OnTabPressed};
    // An empty form vector selects the default form with the three bindings.
    options.form = !form.empty() ? std::move(form)
                                 : FormWithBindings({{kPageControlId, ui::kPageChangedEvent, 0},
                                                     {kPageControlId, ui::kPageChangingEvent, 1},
                                                     {kPageControlId, ui::kTabPressedEvent, 2}});
    // Members are declared library before harness, so the library is built before this line and
    // destroyed after the harness.
    options.extended_library = library.get();
    harness = std::make_unique<RuntimeHarness>(std::move(options));
    harness->Start();
    // Left empty when the load fails, as the cut-short kind data test expects.
    control = harness->runtime.ControlOf(kMainWindowId, kPageControlId);
    harness->windows.ProcessPendingMessages();
  }
  ~RealTabs() { g_seen = nullptr; }

  platform::WindowId Of(std::uint32_t id) const { return harness->world.Get(id).Control(); }
  // Covers the first page plus the two labels of the later pages.
  std::set<std::uint32_t> Shown() const {
    std::set<std::uint32_t> shown;
    for (const std::uint32_t id : kFirstPage) {
      if (harness->windows.IsShown(Of(id))) shown.insert(id);
    }
    for (const std::uint32_t id : {kDescriptionLabelId, kStatementLabelId}) {
      if (harness->windows.IsShown(Of(id))) shown.insert(id);
    }
    return shown;
  }
  // Clicks the middle of tab `page` (its stored place) and lets time pass,
  // so that the next click is no double click.
  void ClickTab(int page) {
    // Client coordinates in the tab control; page must be 0, 1 or 2.
    static constexpr Point kCentres[] = {{42, 12}, {125, 12}, {196, 12}};
    ClickAt(kCentres[page]);
  }
  void ClickAt(Point client) {
    harness->screen.Click(harness->windows.ClientToScreen(control, client));
    harness->windows.ProcessPendingMessages();
    harness->screen.AdvanceClock(std::chrono::milliseconds(1000));
  }
  // Returns what was seen and leaves the list empty.
  std::vector<std::string> TakeSeen() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  std::unique_ptr<ui::ComponentLibrary> library = ui::MakeExtendedInterfaceLibrary(
      ui::KindServices{.shell = std::make_shared<platform::RecordingShell>(),
                       .application_icon = nullptr,
                       .hand_pointer = nullptr});
  std::unique_ptr<RuntimeHarness> harness;
  platform::WindowId control;
};

TEST(PageControlRuntimeTest, SwitchingPagesShowsTheirComponentsAndMovesTheFocus) {
  RealTabs t;
  ASSERT_TRUE(t.control);
  RuntimeHarness& h = *t.harness;
  EXPECT_EQ(h.windows.ClassName(t.control), "CPageControl");
  EXPECT_EQ(t.Shown(), kFirstPage);
  EXPECT_TRUE(t.TakeSeen().empty()) << "events raised while loading run no handler";
  ASSERT_TRUE(h.windows.SetFocus(t.Of(kT90EditBoxId)));

  t.ClickTab(1);
  EXPECT_EQ(t.Shown(), std::set<std::uint32_t>{kDescriptionLabelId});
  // Order per click: tab pressed, then changing, then changed.
  EXPECT_EQ(t.TakeSeen(), (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_EQ(h.windows.Focus(), t.control) << "out of the hidden box, to its nearest shown parent";
  // With the focus on the tab control, the typed keys reach no box.
  h.screen.TypeText("12");
  h.screen.TypeKey(platform::Key::kBackspace);
  h.windows.ProcessPendingMessages();
  for (const std::uint32_t id : kFirstPage) {
    EXPECT_EQ(h.world.Get(id).Text(), "") << "no box of page 1 took the keys";
  }
  // Kind property indices sit 8 above the runtime's property numbers; page 1 is the second tab,
  // counting from zero.
  EXPECT_EQ(
      h.runtime.ReadProperty(kMainWindowId, kPageControlId, 8 + ui::kCurrentPageIndex, kWholeValue),
      1u);

  t.ClickTab(2);
  EXPECT_EQ(t.Shown(), std::set<std::uint32_t>{kStatementLabelId});
  t.ClickTab(0);
  EXPECT_EQ(t.Shown(), kFirstPage);
  // The focus returns to the oxygen box, not to the T90 box that held it before the switch.
  EXPECT_EQ(h.windows.Focus(), t.Of(kOxygenEditBoxId)) << "page 1 gives the focus back";
  t.TakeSeen();
  t.ClickTab(0);
  // Clicking the current tab raises no changing or changed event.
  EXPECT_EQ(t.TakeSeen(), std::vector<std::string>{"2"}) << "the current tab: only the press";
  EXPECT_TRUE(h.error_box.shown.empty());
}

TEST(PageControlRuntimeTest, AHandlerThatDeliversZeroKeepsThePage) {
  RealTabs t(&KeepThePage);
  RuntimeHarness& h = *t.harness;
  ASSERT_TRUE(h.windows.SetFocus(t.Of(kOxygenEditBoxId)));
  t.ClickTab(1);
  // The changed event never comes once the changing handler keeps the page.
  EXPECT_EQ(t.TakeSeen(), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(t.Shown(), kFirstPage);
  EXPECT_EQ(h.windows.Focus(), t.Of(kOxygenEditBoxId));
  EXPECT_EQ(
      h.runtime.ReadProperty(kMainWindowId, kPageControlId, 8 + ui::kCurrentPageIndex, kWholeValue),
      0u);
  // A write of page 2 also raises changing, and the handler cancels it.
  h.runtime.WriteProperty(kMainWindowId, kPageControlId, 8 + ui::kCurrentPageIndex, kWholeValue, 2);
  EXPECT_EQ(t.Shown(), kFirstPage) << "a write is cancelled alike";
}

// The program's form with 高级选择夹1's kind data changed by `edit`.
std::vector<std::uint8_t> FormWithTabs(
    const std::function<void(std::vector<std::uint8_t>&)>& edit) {
  ui::FormDescription form = ProgramForm();
  ui::WindowTemplate& window = form.windows.at(0);
  // FindUnit must find the page control, since its result is dereferenced.
  edit(window.units[*window.FindUnit(kPageControlId)].kind_data);
  return ui::EncodeFormDescription(form);
}

TEST(PageControlRuntimeTest, APageWithoutComponentsOwnsNoSegmentOfTheChildList) {
  RealTabs t(&OnPageChanging, FormWithTabs([](std::vector<std::uint8_t>& bytes) {
    ui::PageControlData data = ui::PageControlData::Decode(bytes).value();
    ui::PageEntry empty;
    empty.title = "\xBF\xD5";  // 空: a 50-pixel tab at x 84-134
    empty.no_components = 1;
    // Inserted as the second page, so the original second and third pages become the third and
    // fourth.
    data.pages.pages.insert(data.pages.pages.begin() + 1, empty);
    bytes = data.Encode();
  }));
  ASSERT_TRUE(t.control);
  t.ClickAt({175, 12});  // 蒸发指数描述, now the third tab
  EXPECT_EQ(t.Shown(), std::set<std::uint32_t>{kDescriptionLabelId}) << "the second segment";
  // Inside the inserted empty tab.
  t.ClickAt({109, 12});
  EXPECT_TRUE(t.Shown().empty()) << "a page without components shows none";
  t.ClickAt({42, 12});
  EXPECT_EQ(t.Shown(), kFirstPage);
}

TEST(PageControlRuntimeTest, KindDataCutShortRefusesTheWindow) {
  RealTabs t(&OnPageChanging, FormWithTabs([](std::vector<std::uint8_t>& bytes) {
    bytes.resize(100);  // inside the page list
  }));
  // The window is refused, so the page control never gets a control.
  EXPECT_FALSE(t.control);
  EXPECT_EQ(t.harness->ErrorBoxText(), ErrorTextFor("载入启动窗口失败"));
}

// The window on each page, saved for a look (with stand-ins for the other
// kinds only the tab control shows); its pixels checked where they matter.
TEST(PageControlRuntimeTest, ScreenshotsOfTheThreePages) {
  RealTabs t;
  RuntimeHarness& h = *t.harness;
  // The directory comes from the build as EVAP_SCREENSHOT_DIR.
  const std::filesystem::path dir = EVAP_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  const auto at = [&](Point client) {
    return h.screen.PixelAt(h.windows.ClientToScreen(t.control, client));
  };
  constexpr Colour kOrange = Colour::Rgb(230, 139, 44);
  constexpr Colour kBorder = Colour::Rgb(145, 167, 180);
  // Left edges of the three tabs; adding 20 lands inside each tab's top edge.
  const int lefts[] = {1, 84, 167};
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    if (page > 0) t.ClickTab(page);
    // The pointer moves to the corner so that no tab is drawn as hovered.
    h.screen.MovePointer({0, 0});
    h.windows.ProcessPendingMessages();
    const platform::WindowId top = h.windows.TopLevelOf(t.control);
    const std::filesystem::path file =
        dir / ("page_control_page" + std::to_string(page + 1) + ".png");
    EXPECT_TRUE(platform::WritePng(h.windows.Snapshot(top), file).ok());
    EXPECT_EQ(at({lefts[page] + 20, 0}), kOrange) << "the raised tab's edge";
    EXPECT_EQ(at({lefts[page] + 20, 22}), Colour::Rgb(252, 252, 254)) << "the frame's opening";
    // A point on the frame to the right of every tab keeps the border colour on all pages.
    EXPECT_EQ(at({300, 22}), kBorder);
  }
}

}  // namespace
}  // namespace evap::app::testing
