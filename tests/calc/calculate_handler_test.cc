// OnCalculateClick: the order of its service calls, and with the runtime and
// fake edit boxes, the result text of every row of the index table, the
// change events of the result box and the value heap's balance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "app/constant_pool.h"
#include "app/services.h"
#include "calc/calculate_handler.h"
#include "calc/fpu.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"
#include "tests/calc/worked_rows.h"

namespace evap::calc {
namespace {

using namespace evap::resources;
using app::RuntimeServices;
using app::TaggedValue;

// Services that answer reads from a table of box texts (absent: null) and
// write down every call, texts by value and the pool's empty text as "pool".
class RecordingServices final : public RuntimeServices {
 public:
  void InitializeRuntime() override {}
  void LoadWindow(std::uint32_t) override {}
  void RunMessageLoop() override {}
  // Copies the box's text into a block from AllocateValue and answers it as a value. A component
  // not in the table answers 0; in the first test's trace the handler then converts the pool's
  // empty text and frees nothing.
  std::uint64_t ReadProperty(std::uint32_t window, std::uint32_t component, std::uint32_t index,
                             std::int32_t part) override {
    calls.push_back("read " + Ids(window, component, index, part));
    const auto found = boxes.find(component);
    if (found == boxes.end()) return 0;
    char* text = static_cast<char*>(AllocateValue(found->second.size() + 1));
    std::memcpy(text, found->second.c_str(), found->second.size() + 1);
    return app::ValueOfText(text);
  }
  void WriteProperty(std::uint32_t window, std::uint32_t component, std::uint32_t index,
                     std::int32_t part, std::uint64_t value) override {
    calls.push_back("write " + Ids(window, component, index, part) + " " +
                    Shown(app::TextOfValue(value)));
  }
  TaggedValue CallLibraryCommand(app::LibraryCommand command,
                                 std::span<const TaggedValue> arguments) override {
    TaggedValue result{};
    // Runs the command against these services first, then records it by its first argument's tag:
    // a text argument is recorded as a number conversion, anything else as a text conversion
    // together with the text it produced.
    command(*this, result, arguments);
    const bool to_number = arguments[0].tag == app::kTextTag;
    calls.push_back(to_number ? "ToNumber " + Shown(arguments[0].AsText())
                              : "ToText -> " + Shown(result.AsText()));
    return result;
  }
  void* AllocateValue(std::size_t bytes) override { return std::malloc(bytes); }
  void FreeValue(const void* block) override {
    // Records the text before freeing it, because after std::free the block can no longer be read.
    calls.push_back("free " + Shown(static_cast<const char*>(block)));
    std::free(const_cast<void*>(block));
  }
  void RegisterEndRoutine(app::ProgramRoutine) override {}
  void ExitProgram(int) override {}
  void DeliverEventResult(std::uint32_t) override {}

  std::map<std::uint32_t, std::string> boxes;
  std::vector<std::string> calls;

 private:
  static std::string Ids(std::uint32_t window, std::uint32_t component, std::uint32_t index,
                         std::int32_t part) {
    return app::testing::Hex(window) + " " + app::testing::Hex(component) + " " +
           std::to_string(index) + " " + std::to_string(part);
  }
  // Shows null as "null", the pool's empty text (matched by address) as "pool", and any other text
  // quoted. This keeps the pool apart from an empty copied text.
  static std::string Shown(const char* text) {
    if (text == nullptr) return "null";
    if (text == app::PoolEmptyText()) return "pool";
    std::string shown = "\"";
    shown += text;
    shown += '"';
    return shown;
  }
};

TEST(CalculateHandlerTest, ClearsTheResultThenReadsConvertsAndReleasesEachBoxInTurn) {
  RecordingServices services;
  services.boxes = {{kOxygenEditBoxId, "2.7"}, {kT10EditBoxId, "53.5"}, {kT90EditBoxId, "165.3"}};
  OnCalculateClick(services);
  // The result is cleared with the pool text first. Then each box is read, converted and freed in
  // turn: O2, T10, T50 (0x16010013), T90 (0x16010012). T50 is absent, so it converts the pool text
  // and frees nothing. "275.25" is then written and freed.
  EXPECT_EQ(services.calls, (std::vector<std::string>{
                                "write 0x52010001 0x16010015 8 -1 pool",
                                "read 0x52010001 0x1601000D 8 -1",
                                "ToNumber \"2.7\"",
                                "free \"2.7\"",
                                "read 0x52010001 0x16010010 8 -1",
                                "ToNumber \"53.5\"",
                                "free \"53.5\"",
                                "read 0x52010001 0x16010013 8 -1",
                                "ToNumber pool",
                                "read 0x52010001 0x16010012 8 -1",
                                "ToNumber \"165.3\"",
                                "free \"165.3\"",
                                "ToText -> \"275.25\"",
                                "write 0x52010001 0x16010015 8 -1 \"275.25\"",
                                "free \"275.25\"",
                            }));
}

TEST(CalculateHandlerTest, TheResultBoxReceivesEachRowsTextAndEveryTextReadIsReleasedOnce) {
  // Resets the floating-point unit so that state left by earlier tests cannot change the result
  // texts.
  ResetFloatingPointUnit();
  app::testing::HarnessOptions options;
  options.handlers = {&OnCalculateClick};
  app::testing::RuntimeHarness h(std::move(options));
  h.Start();
  app::testing::FakeComponent& result = h.world.Get(kResultEditBoxId);
  // A stale text that every row's result must replace.
  result.SetText("earlier result");

  for (const evap::test::WorkedRow& row : evap::test::kWorkedRows) {
    SCOPED_TRACE(std::string(row.o2) + " | " + row.t10 + " | " + row.t50 + " | " + row.t90);
    const std::pair<std::uint32_t, const char*> inputs[] = {{kOxygenEditBoxId, row.o2},
                                                            {kT10EditBoxId, row.t10},
                                                            {kT50EditBoxId, row.t50},
                                                            {kT90EditBoxId, row.t90}};
    std::size_t texts = 0;
    for (const auto& [box, utf8] : inputs) {
      // Rows are written in UTF-8 and the boxes hold GBK. Only non-empty inputs are counted,
      // because the allocation checks below assume an empty box adds no block.
      h.world.Get(box).SetText(platform::Utf8ToGbk(utf8).value());
      if (*utf8 != '\0') ++texts;
    }
    const app::ValueHeap::Counts before = h.runtime.Heap().GetCounts();
    result.change_event_results.clear();

    ui::EventRecord click{.window_id = kMainWindowId, .component_id = kCalculateButtonId};
    EXPECT_EQ(h.runtime.RaiseEvent(click), 1);

    EXPECT_EQ(result.Text(), row.result);
    // One change event comes from clearing the result and one from writing it, each answering 0.
    EXPECT_EQ(result.change_event_results, (std::vector<int>{0, 0}))
        << "each of the two writes raises the change event, which has no handler";
    const app::ValueHeap::Counts after = h.runtime.Heap().GetCounts();
    // For example, a row with all four boxes filled gives 5 allocations and 5 frees: four texts
    // read plus the text ToText makes.
    EXPECT_EQ(after.allocations - before.allocations, texts + 1) << "the texts read and ToText's";
    EXPECT_EQ(after.frees - before.frees, texts + 1);
    // An unchanged ignored count shows the handler never freed null or a pool address.
    EXPECT_EQ(after.ignored, before.ignored) << "no FreeValue of null or of the pool";
    EXPECT_EQ(h.runtime.Heap().LiveBlocks(), 0u);
  }
  EXPECT_TRUE(h.error_box.shown.empty());
}

}  // namespace
}  // namespace evap::calc
