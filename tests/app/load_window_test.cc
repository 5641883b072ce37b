// LoadWindow on the program's form with fake kinds: creation order, control
// identifiers, parents, stacking, initial visibility, the load events, the
// start state, the already-loaded case and the failures.
#include <gtest/gtest.h>

#include "app/services.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"
#include "ui/form/form_writer.h"
#include "ui/form/kind_data.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;
using platform::WindowId;

// The form's components in table order, records 1 to 16.
const std::vector<std::uint32_t> kComponentsInTableOrder = {
    kStatementLabelId, kDescriptionLabelId, kOxygenEditBoxId, kOxygenLabelId,
    kT10LabelId,       kT10EditBoxId,       kT90LabelId,      kT90EditBoxId,
    kT50EditBoxId,     kT50LabelId,         kResultEditBoxId, kCalculateButtonId,
    kIndexLabelId,     kShopLinkId,         kPageControlId,   kTitleLabelId};

// One trace line per id in the given order, for example "resolve " followed by Hex of the id.
std::vector<std::string> Lines(const std::string& what, const std::vector<std::uint32_t>& ids) {
  std::vector<std::string> lines;
  for (const std::uint32_t id : ids)
    lines.push_back(what + " " + Hex(id));
  return lines;
}

TEST(LoadWindowTest, BuildsTheWindowThenTheComponentsFromTheLastRecordWithTheirNotices) {
  RuntimeHarness h;
  // The expected trace begins at the window's creation, so the lines InitializeRuntime wrote are
  // taken away first.
  h.runtime.InitializeRuntime();
  h.TakeTrace();
  h.runtime.LoadWindow(kMainWindowId);

  // Components are expected from the last record back to the first.
  const std::vector<std::uint32_t> reversed(kComponentsInTableOrder.rbegin(),
                                            kComponentsInTableOrder.rend());
  Trace expected = {"create 0 window"};
  for (std::size_t i = 0; i < reversed.size(); ++i) {
    // Control ids go up by 10 from 100 in creation order: the title label (record 16) gets 100 and
    // the statement label (record 1) gets 250.
    expected.push_back("create " + std::to_string(100 + 10 * i) + " " + Hex(reversed[i]));
  }
  // Resolve notices follow the same order, with the window's own unit last.
  for (const std::string& line : Lines("resolve", reversed))
    expected.push_back(line);
  // Only the window logs the all-created notice, once, between the resolve and complete passes.
  expected.insert(expected.end(), {"resolve window", "all created window"});
  for (const std::string& line : Lines("complete", reversed))
    expected.push_back(line);
  // The window is again notified after every component.
  expected.push_back("complete window");
  EXPECT_EQ(h.TakeTrace(), expected);

  const FakeComponent& window = h.world.Get(ui::kWindowItself);
  EXPECT_FALSE(window.Params().parent) << "a top-level window with no owner";
  EXPECT_EQ(window.Params().rect, platform::Rect::Sized(50, 50, 420, 374));
  EXPECT_EQ(window.Params().window_id, kMainWindowId);
  for (const std::uint32_t id : kComponentsInTableOrder) {
    SCOPED_TRACE(Hex(id));
    const FakeComponent& component = h.world.Get(id);
    // tab_stop holds exactly for the edit boxes.
    EXPECT_EQ(component.Params().tab_stop, component.Kind() == ui::kEditBoxKind);
    EXPECT_FALSE(component.Params().disabled);
    EXPECT_EQ(component.Params().window_id, kMainWindowId);
  }
  EXPECT_EQ(h.world.Get(kResultEditBoxId).Params().rect, platform::Rect::Sized(135, 226, 209, 24));
  EXPECT_TRUE(h.runtime.IsLoaded(kMainWindowId));
  // No event suppression is left over once the load is done.
  EXPECT_EQ(h.runtime.SuppressionCount(), 0);
}

TEST(LoadWindowTest, PlacesStacksAndShowsTheFormsComponents) {
  RuntimeHarness h;
  h.Start();
  auto control = [&](std::uint32_t id) { return h.world.Get(id).Control(); };
  const WindowId top = control(ui::kWindowItself);
  // The page control holds every component except the title label.
  const WindowId pages = control(kPageControlId);

  // Back to front: later records lie below earlier ones among siblings.
  EXPECT_EQ(h.windows.Children(top), (std::vector<WindowId>{control(kTitleLabelId), pages}));
  std::vector<WindowId> page_children;
  // Indices 13 down to 0: records 14 to 1 in reverse table order, which puts the page's children
  // front to back.
  for (std::size_t i = 14; i-- > 0;)
    page_children.push_back(control(kComponentsInTableOrder[i]));
  EXPECT_EQ(h.windows.Children(pages), page_children);

  for (const std::uint32_t id : kComponentsInTableOrder) {
    SCOPED_TRACE(Hex(id));
    // Records 1 and 2 sit on later pages, so they are the only hidden ones.
    const bool later_page = id == kStatementLabelId || id == kDescriptionLabelId;
    EXPECT_EQ(h.windows.IsShown(control(id)), !later_page);
  }
  EXPECT_TRUE(h.windows.IsShown(top));
  // The loaded window also becomes the active one.
  EXPECT_EQ(h.windows.ActiveWindow(), top);
}

// Handlers that leave a line in the trace, through the services only: the
// title label's text becomes the event and whether the window is on show.
template <int kEvent>
void NoteEvent(RuntimeServices& runtime) {
  // Reads the visible property of unit 0 as a whole value; any nonzero answer counts as shown.
  const bool shown = runtime.ReadProperty(kMainWindowId, 0, kVisibleProperty, kWholeValue) != 0;
  // For example, NoteEvent<3> on a hidden window writes "event 3 hidden" into the title label.
  const std::string note = "event " + std::to_string(kEvent) + (shown ? " shown" : " hidden");
  runtime.WriteProperty(kMainWindowId, kTitleLabelId, kTextProperty, kWholeValue,
                        ValueOfText(note.c_str()));
}

// Keeps only the write lines, which are the ones the handlers cause.
std::vector<std::string> Writes(const Trace& trace) {
  std::vector<std::string> writes;
  for (const std::string& line : trace) {
    if (line.starts_with("write")) writes.push_back(line);
  }
  return writes;
}

TEST(LoadWindowTest, RaisesTheWindowsEventsBeforeShowingItAndFocusGainedAfter) {
  HarnessOptions options;
  options.handlers = {&NoteEvent<0>, &NoteEvent<3>, &NoteEvent<4>, &NoteEvent<-7>};
  // Window events 0, 3 and 4 go to handlers 0 to 2, and focus gained goes to handler 3 both for
  // the oxygen box and for the window.
  options.form = FormWithBindings({{kMainWindowUnitId, 0, 0},
                                   {kMainWindowUnitId, 3, 1},
                                   {kMainWindowUnitId, 4, 2},
                                   {kOxygenEditBoxId, ui::kFocusGainedEvent, 3},
                                   {kMainWindowUnitId, ui::kFocusGainedEvent, 3}});
  RuntimeHarness h(std::move(options));
  // Activation puts the focus on the oxygen box, and the load-complete notice then moves it to the
  // T10 box.
  h.world.focus_on_activation = kOxygenEditBoxId;
  h.world.focus_on_complete = kT10EditBoxId;
  h.Start();

  const std::string title = Hex(kTitleLabelId);
  // The three window events run while it is hidden; the single focus-gained line comes after
  // showing.
  EXPECT_EQ(Writes(h.TakeTrace()), (std::vector<std::string>{
                                       "write 0=event 0 hidden " + title,
                                       "write 0=event 3 hidden " + title,
                                       "write 0=event 4 hidden " + title,
                                       "write 0=event -7 shown " + title,
                                   }))
      << "focus gained only for the unit holding the focus, the oxygen box";
  EXPECT_EQ(h.windows.Focus(), h.world.Get(kOxygenEditBoxId).Control())
      << "the focus goes back where it was before the load-complete notices";
}

TEST(LoadWindowTest, EventsRaisedWhileBuildingRunNoHandler) {
  HarnessOptions options;
  options.handlers = {&NoteEvent<0>};
  options.form = FormWithBindings({{kOxygenEditBoxId, 0, 0}});
  RuntimeHarness h(std::move(options));
  // Each EditBox raises its change event while references are resolved.
  h.world.raise_while_loading = true;
  h.Start();

  FakeComponent& box = h.world.Get(kOxygenEditBoxId);
  // The event raised during the build answered 0 and ran no handler, so no write line appears.
  EXPECT_EQ(box.change_event_results, std::vector<int>{0});
  EXPECT_TRUE(Writes(h.TakeTrace()).empty());
  box.change_event_results.clear();
  // Writing the text through the runtime reaches the fake's Write, which raises event 0 again; now
  // the bound handler runs and the answer is 1.
  h.runtime.WriteProperty(kMainWindowId, kOxygenEditBoxId, kTextProperty, kWholeValue, 0);
  EXPECT_EQ(box.change_event_results, std::vector<int>{1}) << "bound, once the window is built";
}

TEST(LoadWindowTest, AWindowThatIsLoadedIsBroughtForwardNotBuiltAgain) {
  RuntimeHarness h;
  h.Start();
  const WindowId top = h.world.Get(ui::kWindowItself).Control();
  // Minimised first, so that LoadWindow restoring it to normal is observable.
  h.windows.SetWindowState(top, platform::WindowState::kMinimised);
  const std::size_t created = h.world.created.size();

  h.runtime.LoadWindow(kMainWindowId);
  // Loading again creates no component.
  EXPECT_EQ(h.world.created.size(), created);
  EXPECT_EQ(h.windows.GetWindowState(top), platform::WindowState::kNormal);
  EXPECT_TRUE(h.error_box.shown.empty());
}

TEST(LoadWindowTest, ShowsTheWindowByItsStartStateWhenTheModeAsks) {
  struct Row {
    std::uint32_t mode;
    ui::StartState state;
    bool resizable;
    platform::WindowState expected_state;
    platform::Rect expected_rect;
    const char* why;
  };
  // The window's stored rectangle, the same one the first test checks.
  const platform::Rect stored = platform::Rect::Sized(50, 50, 420, 374);
  const platform::Rect screen = platform::Rect::Sized(0, 0, 1024, 768);
  // Mode 3 applies the start state; mode 0 ignores it.
  const Row rows[] = {
      {3, ui::StartState::kNormal, false, platform::WindowState::kNormal, stored, "normal"},
      {3, ui::StartState::kMaximised, true, platform::WindowState::kMaximised, screen,
       "a resizable frame is maximised"},
      {3, ui::StartState::kMaximised, false, platform::WindowState::kNormal, screen,
       "a fixed frame is made to cover the screen instead"},
      {3, ui::StartState::kMinimised, false, platform::WindowState::kMinimised, stored,
       "minimised"},
      {0, ui::StartState::kMaximised, true, platform::WindowState::kNormal, stored,
       "mode 0 shows every window normally"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    HarnessOptions options;
    options.mode = row.mode;
    // A fresh harness for each row, so no row sees another's window.
    RuntimeHarness h(std::move(options));
    h.world.start_state = row.state;
    h.world.resizable_frame = row.resizable;
    h.Start();
    const WindowId top = h.world.Get(ui::kWindowItself).Control();
    EXPECT_EQ(h.windows.GetWindowState(top), row.expected_state);
    EXPECT_EQ(h.windows.WindowRect(top), row.expected_rect);
  }
}

TEST(LoadWindowTest, AWindowThatCannotBeBuiltFailsAsAWholeWithTheStartWindowError) {
  struct Row {
    std::uint32_t window_id;
    std::optional<std::uint32_t> refused;
    const char* why;
  };
  const Row rows[] = {
      {kMainWindowId, kShopLinkId, "one component's kind data is refused"},
      {kMainWindowId, ui::kWindowItself, "the window's own kind data is refused"},
      {0x52010002, std::nullopt, "no such window in the form"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    RuntimeHarness h;
    if (row.refused) h.world.refused.insert(*row.refused);
    // This failure must end the process without running registered end routines.
    h.runtime.RegisterEndRoutine([](RuntimeServices&) { ADD_FAILURE() << "end routine ran"; });
    h.runtime.InitializeRuntime();
    h.runtime.LoadWindow(row.window_id);

    EXPECT_EQ(h.ErrorBoxText(), ErrorTextFor("载入启动窗口失败"));
    EXPECT_EQ(h.process.exit_status, -1);
    // Whatever was created before the failure is destroyed again.
    EXPECT_TRUE(h.world.live.empty()) << "nothing of the window is left";
    EXPECT_EQ(h.windows.TopLevelWindows().size(), 0u);
    EXPECT_FALSE(h.runtime.IsLoaded(row.window_id));
  }
}

TEST(LoadWindowTest, AUnitOfAKindNoLibraryHasFailsTheLoad) {
  ui::FormDescription form = ProgramForm();
  // Gives unit 3 of the first window a kind number that no fake library lists.
  form.windows[0].units[3].kind = 0x00010099;
  HarnessOptions options;
  options.form = ui::EncodeFormDescription(form);
  RuntimeHarness h(std::move(options));
  h.Start();
  EXPECT_EQ(h.ErrorBoxText(), ErrorTextFor("载入启动窗口失败"));
  EXPECT_TRUE(h.world.live.empty());
}

}  // namespace
}  // namespace evap::app::testing
