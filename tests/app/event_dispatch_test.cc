// RaiseEvent: bound and unbound events, the current event source, nested
// dispatch and the three failures.
#include <gtest/gtest.h>

#include "app/services.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;

// Only the three addressing fields are set; result and result_flag keep their defaults, which the
// delivery test relies on to see that nothing was delivered.
ui::EventRecord Event(std::uint32_t window_id, std::uint32_t component_id, std::int32_t event) {
  return {.window_id = window_id, .component_id = component_id, .event = event};
}

void Note(RuntimeServices& runtime, std::uint32_t label, const std::string& text) {
  runtime.WriteProperty(kMainWindowId, label, kTextProperty, kWholeValue,
                        ValueOfText(text.c_str()));
}

// Formats the source as its two hex ids separated by a space; the dynamic_cast throws
// std::bad_cast if the services are not a Runtime.
std::string SourceOf(RuntimeServices& runtime) {
  const EventSource source = dynamic_cast<Runtime&>(runtime).CurrentEventSource();
  return Hex(source.window_id) + " " + Hex(source.component_id);
}

// Notes the event source in the title label.
void NoteSource(RuntimeServices& runtime) {
  Note(runtime, kTitleLabelId, SourceOf(runtime));
}

// Writes the result box, whose change event is bound to NoteSource, then
// notes its own source again.
void WriteResultBox(RuntimeServices& runtime) {
  Note(runtime, kResultEditBoxId, "1");
  Note(runtime, kIndexLabelId, SourceOf(runtime));
}

// Keeps only trace lines that start with "write", so the assertions ignore any other trace the
// runtime makes.
std::vector<std::string> Writes(const Trace& trace) {
  std::vector<std::string> writes;
  for (const std::string& line : trace) {
    if (line.starts_with("write")) writes.push_back(line);
  }
  return writes;
}

// Handler 0 is bound to both the button's click and event 5 of the window's unit. The trace
// expected below shows the click noting the button's id and the window event noting the window's
// unit id, not ui::kWindowItself.
TEST(EventDispatchTest, ABoundEventRunsItsHandlerWithTheEventAsSource) {
  HarnessOptions options;
  options.handlers = {&NoteSource};
  options.form = FormWithBindings({{kMainWindowUnitId, 5, 0}});  // and the click, bound to 0
  RuntimeHarness h(std::move(options));
  h.Start();
  h.TakeTrace();

  ui::EventRecord click = Event(kMainWindowId, kCalculateButtonId, 0);
  EXPECT_EQ(h.runtime.RaiseEvent(click), 1);
  ui::EventRecord window_event = Event(kMainWindowId, ui::kWindowItself, 5);
  EXPECT_EQ(h.runtime.RaiseEvent(window_event), 1);
  EXPECT_EQ(Writes(h.TakeTrace()), (std::vector<std::string>{
                                       "write 0=0x52010001 0x16010016 " + Hex(kTitleLabelId),
                                       "write 0=0x52010001 0x06010000 " + Hex(kTitleLabelId),
                                   }))
      << "the window's own events name its unit";
  // After both dispatches the source's window id reads 0 while its component id still holds the
  // window's unit id.
  EXPECT_EQ(h.runtime.CurrentEventSource().window_id, 0u);
  EXPECT_EQ(h.runtime.CurrentEventSource().component_id, kMainWindowUnitId);
  EXPECT_EQ(click.result_flag, 0u) << "a handler that delivers nothing leaves the flag";
}

void DeliverNothing(RuntimeServices& runtime) {
  (void)runtime;
}
void DeliverZero(RuntimeServices& runtime) {
  runtime.DeliverEventResult(0);
}
void DeliverTwice(RuntimeServices& runtime) {
  runtime.DeliverEventResult(5);
  runtime.DeliverEventResult(7);
}
void DeliverOne(RuntimeServices& runtime) {
  runtime.DeliverEventResult(1);
}
// Delivers 9, then writes the result box, whose change event is bound to
// DeliverOne.
void DeliverAroundANestedEvent(RuntimeServices& runtime) {
  runtime.DeliverEventResult(9);
  Note(runtime, kResultEditBoxId, "1");
}

TEST(EventDispatchTest, AHandlerDeliversItsResultToItsOwnEvent) {
  struct Row {
    ProgramRoutine handler;
    std::uint32_t flag;
    std::uint32_t result;
    const char* why;
  };
  // Each row gets a fresh harness. Handler 1, DeliverOne, is bound to the result box's change, so
  // only the last row raises a nested event; its delivered 1 must not replace the 9 already on the
  // click.
  const Row rows[] = {
      {&DeliverNothing, 0, 0, "nothing delivered: the record stays as it was"},
      {&DeliverZero, 1, 0, "a delivered 0 is a result too"},
      {&DeliverTwice, 1, 7, "the last delivery counts"},
      {&DeliverAroundANestedEvent, 1, 9, "the nested event's result stays with it"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    HarnessOptions options;
    options.handlers = {row.handler, &DeliverOne};
    options.form = FormWithBindings({{kResultEditBoxId, 0, 1}});
    RuntimeHarness h(std::move(options));
    h.Start();
    h.runtime.DeliverEventResult(3);  // no handler runs: nothing happens
    ui::EventRecord click = Event(kMainWindowId, kCalculateButtonId, 0);
    EXPECT_EQ(h.runtime.RaiseEvent(click), 1);
    EXPECT_EQ(click.result_flag, row.flag);
    EXPECT_EQ(click.result, row.result);
  }
}

TEST(EventDispatchTest, AnUnboundEventIsSilentlyNotHandled) {
  RuntimeHarness h;
  h.Start();
  h.TakeTrace();
  // The default form binds none of these: the click's event 1, the result box's event 0 and the
  // window's own event 0.
  for (ui::EventRecord record :
       {Event(kMainWindowId, kCalculateButtonId, 1), Event(kMainWindowId, kResultEditBoxId, 0),
        Event(kMainWindowId, ui::kWindowItself, 0)}) {
    EXPECT_EQ(h.runtime.RaiseEvent(record), 0);
  }
  // An unbound event neither traces nor opens the error box; RaiseEvent only returns 0.
  EXPECT_TRUE(h.TakeTrace().empty());
  EXPECT_TRUE(h.error_box.shown.empty());
}

TEST(EventDispatchTest, AHandlerCanRaiseANestedEventAndKeepsItsSource) {
  HarnessOptions options;
  options.handlers = {&WriteResultBox, &NoteSource};
  options.form = FormWithBindings({{kResultEditBoxId, 0, 1}});
  RuntimeHarness h(std::move(options));
  h.Start();
  h.TakeTrace();

  ui::EventRecord click = Event(kMainWindowId, kCalculateButtonId, 0);
  EXPECT_EQ(h.runtime.RaiseEvent(click), 1);
  // The nested change event was recorded once, with 1.
  EXPECT_EQ(h.world.Get(kResultEditBoxId).change_event_results, std::vector<int>{1});
  // Order matters: the nested handler writes the title with the result box as source, then the
  // outer handler, back from its nested event, still sees the button as its source.
  EXPECT_EQ(Writes(h.TakeTrace()), (std::vector<std::string>{
                                       "write 0=1 " + Hex(kResultEditBoxId),
                                       "write 0=0x52010001 0x16010015 " + Hex(kTitleLabelId),
                                       "write 0=0x52010001 0x16010016 " + Hex(kIndexLabelId),
                                   }));
  EXPECT_EQ(h.runtime.CurrentEventSource().window_id, 0u);
}

TEST(EventDispatchTest, EventsThatNameNoKnownUnitAreFatal) {
  struct Row {
    ui::EventRecord record;
    std::optional<std::uint32_t> core_flags;
    const char* message;
    const char* why;
  };
  const Row rows[] = {
      {Event(0x52010002, kCalculateButtonId, 0), std::nullopt, "未找到引发事件的窗口",
       "a window that is not loaded"},
      {Event(kMainWindowId, 0x16010099, 0), std::nullopt, "未找到引发事件的窗口组件",
       "a component the window does not hold"},
      {Event(kMainWindowId, kCalculateButtonId, 0), 0x01, "引发事件的窗口组件无效",
       "a kind with neither state bit 0x40 nor 0x04 (the window's own events fail first)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    HarnessOptions options;
    options.core_flags = row.core_flags;
    RuntimeHarness h(std::move(options));
    // The end routine must not run on these fatal errors; it fails the test if called.
    h.runtime.RegisterEndRoutine([](RuntimeServices&) { ADD_FAILURE() << "end routine ran"; });
    h.Start();
    ui::EventRecord record = row.record;
    // Each failure returns 0, shows the error box exactly once with its message and sets the exit
    // status to -1.
    EXPECT_EQ(h.runtime.RaiseEvent(record), 0);
    EXPECT_EQ(h.ErrorBoxText(), ErrorTextFor(row.message));
    EXPECT_EQ(h.error_box.shown.size(), 1u);
    EXPECT_EQ(h.process.exit_status, -1);
  }
}

TEST(EventDispatchTest, AKindThatOnlyHandlesEventsStillRaisesThem) {
  HarnessOptions options;
  // Only the events bit is set: the kind counts as valid, unlike the 0x01 row above, and the click
  // dispatches without an error.
  options.core_flags = ui::kHandlesEvents;
  options.handlers = {&NoteSource};
  RuntimeHarness h(std::move(options));
  h.Start();
  ui::EventRecord click = Event(kMainWindowId, kCalculateButtonId, 0);
  EXPECT_EQ(h.runtime.RaiseEvent(click), 1);
  EXPECT_TRUE(h.error_box.shown.empty());
}

TEST(EventDispatchTest, NoHandlerRunsWhileTheErrorBoxIsOpenOrAfterIt) {
  HarnessOptions options;
  options.handlers = {&NoteSource};
  RuntimeHarness h(std::move(options));
  h.Start();
  h.TakeTrace();
  ui::EventRecord click = Event(kMainWindowId, kCalculateButtonId, 0);
  int during = -1;
  // The hook runs while the box is up, so the click is raised in the middle of the error report;
  // it, and the click after the report, must both return 0 and write nothing.
  h.error_box.while_shown = [&] { during = h.runtime.RaiseEvent(click); };
  h.runtime.ReportRuntimeError("", 0);
  EXPECT_EQ(during, 0);
  EXPECT_EQ(h.runtime.RaiseEvent(click), 0);
  EXPECT_TRUE(Writes(h.TakeTrace()).empty());
}

}  // namespace
}  // namespace evap::app::testing
