// Many calculations through the runtime, as the user makes them: the four
// boxes written, the button clicked, the result read.  Every text the
// runtime hands out goes back to the value heap; the sanitizer build runs
// this with the leak checker on, which fails the test process on any block
// lost elsewhere (kinds, window system, runtime).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/services.h"
#include "calc/compute_index.h"
#include "platform/shell/recording_fakes.h"
#include "resources/main_window_ids.h"
#include "tools/headless-demo/headless_program.h"

namespace evap::app {
namespace {

namespace ids = resources;
using platform::Point;
using platform::Rect;

constexpr int kCalculations = 10000;

// Rows of GBK inputs that take the conversions down their different roads:
// lab values, full-width digits, junk after a number, empty boxes,
// infinities and a text longer than any number.
const std::array<std::array<std::string, 4>, 6> kRows = {{
    {"2.7", "53.5", "98.7", "165.3"},
    {"\xA3\xB1\xA3\xAE\xA3\xB5", "\xA3\xB5\xA3\xB0", "100", "160"},
    {"12abc", "", "", ""},
    {"", "1e400", "-1e400", ""},
    {"", "1e308", "5e307", "-1.7e308"},
    {std::string(300, '9'), "-0", "\xD6\xD0", "0.000000000000000000001"},
}};

class CalculationLeakTest : public ::testing::Test {
 protected:
  void Write(std::uint32_t box, const std::string& gbk) {
    program_.Runtime().WriteProperty(ids::kMainWindowId, box, kTextProperty, kWholeValue,
                                     ValueOfText(gbk.c_str()));
  }
  std::string Read(std::uint32_t box) {
    Runtime& runtime = program_.Runtime();
    const char* text =
        TextOfValue(runtime.ReadProperty(ids::kMainWindowId, box, kTextProperty, kWholeValue));
    if (text == nullptr) return {};
    std::string copy(text);
    runtime.FreeValue(text);
    return copy;
  }

  platform::RecordingProcess process_;
  tools::HeadlessProgram program_{process_, nullptr};
};

TEST_F(CalculationLeakTest, EveryBlockGoesBackToTheValueHeap) {
  const ValueHeap& heap = program_.Runtime().Heap();
  const std::size_t live_at_start = heap.LiveBlocks();
  const std::size_t allocations_at_start = heap.GetCounts().allocations;
  const Rect button = program_.ScreenRectOf(ids::kCalculateButtonId);
  const Point middle{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  const std::array<std::uint32_t, 4> boxes = {ids::kOxygenEditBoxId, ids::kT10EditBoxId,
                                              ids::kT50EditBoxId, ids::kT90EditBoxId};

  for (int i = 0; i < kCalculations; ++i) {
    const auto& row = kRows[static_cast<std::size_t>(i) % kRows.size()];
    for (std::size_t box = 0; box < boxes.size(); ++box)
      Write(boxes[box], row[box]);
    program_.Screen().AdvanceClock(platform::Ticks(1000));
    program_.Screen().Click(middle);
    program_.Run();
    const std::string expected =
        calc::ComputeIndexText(row[0].c_str(), row[1].c_str(), row[2].c_str(), row[3].c_str())
            .str();
    ASSERT_EQ(Read(ids::kResultEditBoxId), expected) << "calculation " << i;
    ASSERT_EQ(heap.LiveBlocks(), live_at_start) << "after calculation " << i;
  }
  // At least the result's text made by each click and its copy read here.
  EXPECT_GE(heap.GetCounts().allocations - allocations_at_start,
            static_cast<std::size_t>(kCalculations) * 2)
      << "the texts came from the value heap";

  EXPECT_EQ(program_.CloseAndExit(), 0);
  EXPECT_EQ(heap.LiveBlocks(), live_at_start) << "after the shutdown";
  EXPECT_FALSE(process_.exit_status) << "no runtime error on the way";
}

}  // namespace
}  // namespace evap::app
