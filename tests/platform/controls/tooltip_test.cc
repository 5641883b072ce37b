// The tooltip: when its hint shows, where, what it looks like and what
// hides it again.
#include "platform/controls/tooltip.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/font/text_layout.h"
#include "tests/platform/font/text_samples.h"
#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

using namespace std::chrono_literals;

// The hint's fill colour; the tests count every pixel inside the border that differs from it as
// ink, and check that a point inside a hidden hint no longer has it.
constexpr Colour kInfoBackground = Colour::Rgb(255, 255, 225);

// A tool window that relays its mouse input to its tooltip.
class Tool final : public WindowHandler {
 public:
  void OnPaint(Canvas& canvas) override { canvas.FillRect(canvas.ClipBounds(), kGrey); }
  // Mouse events that arrive before tip is set, while TooltipDesk is still building the tooltip,
  // are dropped.
  void OnMouse(const MouseEvent& event) override {
    if (tip != nullptr) tip->Relay(event);
  }
  Tooltip* tip = nullptr;
};

// A white 300 x 200 window at (0, 0) with a grey tool at `tool_rect`
// (screen coordinates when `top_level_tool`).
struct TooltipDesk {
  explicit TooltipDesk(std::string text, Rect tool_rect = Rect::Sized(50, 50, 40, 20),
                       bool top_level_tool = false) {
    main = desk.Add("main", {}, Rect::Sized(0, 0, 300, 200), kWhite);
    // The raw pointer is taken before the handler is moved into Create, since the unique_ptr is
    // empty afterwards; it is how tip gets wired in once the Tooltip exists.
    auto handler = std::make_unique<Tool>();
    Tool* relay = handler.get();
    // With no parent the tool is top level and tool_rect is in screen coordinates; otherwise the
    // tool is a child of main.
    WindowParams params = Params("Plain", tool_rect, top_level_tool ? WindowId{} : main);
    params.frame.kind = FrameKind::kNone;
    tool = *desk.windows.Create(params, std::move(handler));
    tip = std::make_unique<Tooltip>(desk.windows, tool, std::move(text));
    relay->tip = tip.get();
    // main is made active here so the first test can check that showing the hint leaves it active.
    desk.windows.Activate(main);
    desk.Run();
  }
  // Timers fire only when the clock moves and Run then dispatches them, so waiting is AdvanceClock
  // followed by Run.
  void Wait(Ticks ticks) {
    desk.screen.AdvanceClock(ticks);
    desk.Run();
  }
  void MoveTo(Point p) {
    desk.screen.MovePointer(p);
    desk.Run();
  }
  Rect TipRect() const { return desk.windows.WindowRect(tip->Window()); }

  Desk desk;
  WindowId main;
  WindowId tool;
  std::unique_ptr<Tooltip> tip;
};

const std::string kLeftHint = Gbk("向左滚动子夹头");

TEST(TooltipTest, ShowsAfterTheHoverDelayUnderThePointer) {
  TooltipDesk t(kLeftHint);
  t.MoveTo({60, 55});
  t.Wait(499ms);
  EXPECT_FALSE(t.tip->IsShown()) << "the hover delay is the double-click time, 500 ms";
  t.Wait(1ms);
  ASSERT_TRUE(t.tip->IsShown());
  // Seven characters of 12 pixels each, then a one-pixel border and kPaddingX on each side.
  const int width = 7 * 12 + 2 * (1 + Tooltip::kPaddingX);
  // The hint's top-left is the pointer's x and its y moved down by kBelowPointer; its height is
  // the 12-pixel line plus 3 pixels above and below.
  EXPECT_EQ(t.TipRect(), Rect::Sized(60, 55 + Tooltip::kBelowPointer, width, 12 + 2 * 3));
  EXPECT_EQ(t.desk.windows.ActiveWindow(), t.main) << "the hint takes no activation";

  const Rect r = t.TipRect();
  EXPECT_EQ(t.desk.screen.PixelAt(r.Origin()), Colour::Rgb(0, 0, 0)) << "a black border";
  EXPECT_EQ(t.desk.screen.PixelAt({r.left + 1, r.top + 1}), kInfoBackground);
  int ink = 0;
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    for (int x = r.left + 1; x < r.right - 1; ++x) {
      if (t.desk.screen.PixelAt({x, y}) != kInfoBackground) ++ink;
    }
  }
  EXPECT_GT(ink, 100) << "the text is drawn";
  // WindowFromPoint at the pointer still finds the tool, so the hint does not cover the pointer
  // and cannot take its mouse input.
  EXPECT_EQ(t.desk.windows.WindowFromPoint({60, 55}), t.tool)
      << "the hint is not under the pointer";
}

TEST(TooltipTest, StaysOnTheScreenNearItsEdges) {
  // The tool spans 990..1024 by 740..768 in screen coordinates, so the pointer at (1020, 760)
  // leaves no room to the right or below for the hint.
  TooltipDesk t(kLeftHint, Rect::Sized(990, 740, 34, 28), true);
  t.MoveTo({1020, 760});
  t.Wait(500ms);
  ASSERT_TRUE(t.tip->IsShown());
  const Rect r = t.TipRect();
  // The hint is moved left until its right edge meets 1024, where the tool also ends (990 + 34).
  EXPECT_EQ(r.right, 1024);
  EXPECT_EQ(r.bottom, 760) << "above the pointer when there is no room below";
}

TEST(TooltipTest, LeavingPressingOrLosingTheToolHidesTheHint) {
  struct Row {
    std::function<void(TooltipDesk&)> act;
    const char* why;
  };
  const Row rows[] = {
      {[](TooltipDesk& t) {
         t.MoveTo({200, 150});
       },
       "the pointer leaves the tool"},
      {[](TooltipDesk& t) {
         t.desk.screen.Click({62, 56});
         t.desk.Run();
       },
       "a press over the tool"},
      {[](TooltipDesk& t) {
         t.desk.screen.Click({62, 56}, MouseButton::kRight);
         t.desk.Run();
       },
       "a right press"},
      {[](TooltipDesk& t) { t.desk.windows.Show(t.tool, Visibility::kHidden); }, "the tool hidden"},
      {[](TooltipDesk& t) { t.desk.windows.Destroy(t.tool); }, "the tool destroyed"},
  };
  // Each row gets a fresh desk, so a hint hidden by one act cannot affect the next.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    TooltipDesk t(kLeftHint);
    t.MoveTo({60, 55});
    t.Wait(500ms);
    ASSERT_TRUE(t.tip->IsShown());
    // Taken while the hint shows, so that after the act the same screen point tells whether the
    // hint's pixels were painted over.
    const Point inside = t.TipRect().Origin() + Point{2, 2};
    row.act(t);
    // One poll interval lets the tooltip notice changes that no mouse event reports, such as the
    // tool being hidden or destroyed.
    t.Wait(Tooltip::kPollInterval);
    EXPECT_FALSE(t.tip->IsShown());
    EXPECT_NE(t.desk.screen.PixelAt(inside), kInfoBackground) << "gone from the screen";
  }
}

TEST(TooltipTest, AfterAPressItWaitsForTheNextVisit) {
  TooltipDesk t(kLeftHint);
  t.MoveTo({60, 55});
  // The press comes before the hover delay runs out, so the hint never showed during this visit.
  t.desk.screen.Click({60, 55});
  t.desk.Run();
  t.MoveTo({61, 55});
  // Twice the hover delay, with the pointer moved inside the tool, still shows nothing: only
  // leaving the tool ends the visit.
  t.Wait(1000ms);
  EXPECT_FALSE(t.tip->IsShown()) << "still the same visit";
  // (200, 150) lies outside the tool's 50..90 by 50..70, which ends the visit; the poll interval
  // lets the tooltip see it.
  t.MoveTo({200, 150});
  t.Wait(Tooltip::kPollInterval);
  t.MoveTo({60, 55});
  t.Wait(500ms);
  EXPECT_TRUE(t.tip->IsShown()) << "a new visit";
}

TEST(TooltipTest, AnEmptyTextShowsNothingUntilItGetsOne) {
  TooltipDesk t("");
  t.MoveTo({60, 55});
  t.Wait(1000ms);
  EXPECT_FALSE(t.tip->IsShown());
  t.tip->SetText(kLeftHint);
  // The small move starts a new hover delay now that the text is set.
  t.MoveTo({61, 55});
  t.Wait(500ms);
  EXPECT_TRUE(t.tip->IsShown());
  t.tip->SetText("");
  // No Run is needed: SetText with an empty text hides the hint at once.
  EXPECT_FALSE(t.tip->IsShown()) << "an empty text hides it";
}

TEST(TooltipTest, ItsWindowGoesWithIt) {
  TooltipDesk t(kLeftHint);
  const WindowId window = t.tip->Window();
  EXPECT_TRUE(t.desk.windows.Exists(window));
  // Destroying the Tooltip takes its window with it.
  t.tip.reset();
  EXPECT_FALSE(t.desk.windows.Exists(window));
}

}  // namespace
}  // namespace evap::platform
