// What a present carries: the part of a top-level window that painting
// changed, or all of it after any other change; and that the screen, which
// takes only that part, still shows the window as composing it afresh would.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/gfx/golden.h"
#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

// Paints its clip in another shade each time, so that every paint changes
// the pixels it covers.
class Shifting : public WindowHandler {
 public:
  explicit Shifting(std::uint8_t blue) : blue_(blue) {}
  void OnPaint(Canvas& canvas) override {
    shade_ = static_cast<std::uint8_t>(shade_ + 40);
    canvas.FillRect(canvas.ClipBounds(), Colour::Rgb(shade_, 120, blue_));
  }

 private:
  std::uint8_t blue_;
  std::uint8_t shade_ = 0;
};

// A framed 200 x 150 window at (20, 20) with its bottom-right corner cut
// away by its shape; its client area starts at (3, 26).  In it a page at
// (10, 20), 100 x 80, that is at (13, 46) in the window, with 2-pixel
// edges: its client area lies at (15, 48) - (111, 124).  On the page a box
// at (60, 10), 60 x 30, at (75, 58) in the window, whose right 24 columns
// lie past the page's client area.  Beside the page a panel that overlaps
// it.
struct DamageDesk : Desk {
  DamageDesk() {
    EXPECT_TRUE(windows.RegisterClass(ClassNamed("Form", {}, kWhite)).ok());
    top = Make(Params("Form", Rect::Sized(20, 20, 200, 150)), 0);
    windows.SetShape(top, kShape);
    WindowParams page_params = Params("Plain", Rect::Sized(10, 20, 100, 80), top);
    page_params.edges.client_edge = true;
    page = Make(page_params, 60);
    box = Make(Params("Plain", Rect::Sized(60, 10, 60, 30), page), 120);
    panel = Make(Params("Plain", Rect::Sized(90, 60, 60, 40), top), 180);
    windows.Activate(top);
    Run();
    shown = screen.Stacking().back();
  }

  WindowId Make(const WindowParams& params, std::uint8_t blue) {
    return *windows.Create(params, std::make_unique<Shifting>(blue));
  }

  // Whether the screen holds exactly what composing the window afresh gives.
  ::testing::AssertionResult ShowsSnapshot() const {
    const Surface* pixels = screen.WindowPixels(shown);
    if (pixels == nullptr) return ::testing::AssertionFailure() << "the window is not on show";
    const Surface expected = windows.Snapshot(top);
    if (*pixels == expected) return ::testing::AssertionSuccess();
    const ImageComparison c = CompareImages(*pixels, expected);
    std::ostringstream out;
    out << c.differing_pixels << " pixels differ";
    if (c.first_difference) PrintTo(*c.first_difference, &(out << "; first at "));
    return ::testing::AssertionFailure() << out.str();
  }

  static inline const Region kShape =
      Region(Rect::Sized(0, 0, 200, 150)).Subtract(Region(Rect{100, 100, 200, 150}));
  static inline const Region kWhole = kShape;  // everything of the window that is seen

  WindowId top;
  WindowId page;
  WindowId box;
  WindowId panel;
  ScreenWindowId shown;
};

using Change = std::function<void(DamageDesk&)>;

TEST(DamageTest, AFirstPresentCarriesTheWholeWindow) {
  DamageDesk desk;
  EXPECT_EQ(desk.screen.LastDamage(desk.shown), Region(Rect::Sized(0, 0, 200, 150)));
  EXPECT_TRUE(desk.ShowsSnapshot());
  const int presents = desk.screen.PresentCount();
  desk.Run();
  EXPECT_EQ(desk.screen.PresentCount(), presents) << "nothing changed, nothing presented";
}

TEST(DamageTest, PaintingPresentsWhatWasPaintedAsFarAsItIsSeen) {
  struct Row {
    Change change;
    Region damage;  // window coordinates
    const char* why;
  };
  const Row rows[] = {
      {[](DamageDesk& d) { d.windows.Invalidate(d.box, Rect::Sized(2, 0, 1, 16)); },
       Region(Rect::Sized(77, 58, 1, 16)), "a caret's column in a window two levels down"},
      {[](DamageDesk& d) { d.windows.Invalidate(d.box, Rect::Sized(30, 5, 20, 10)); },
       Region(Rect{105, 63, 111, 73}), "cut where the page's client area ends, as the box is"},
      {[](DamageDesk& d) { d.windows.Invalidate(d.box, Rect::Sized(45, 5, 10, 10)); }, Region(),
       "wholly past the page's client area: nothing seen, nothing presented"},
      {[](DamageDesk& d) { d.windows.Invalidate(d.page); },
       Region(Rect{15, 48, 111, 124}).Subtract(Region(Rect{100, 100, 200, 150})),
       "a page's client area, less what the window's shape cuts away; the box and the panel "
       "above it composed again there"},
      {[](DamageDesk& d) { d.windows.Invalidate(d.top, Rect::Sized(0, 0, 5, 5)); },
       Region(Rect::Sized(3, 26, 5, 5)), "the top-level window's own client area"},
      {[](DamageDesk& d) {
         d.windows.Invalidate(d.box, Rect::Sized(0, 0, 1, 1));
         d.windows.Invalidate(d.panel, Rect::Sized(59, 0, 1, 1));
       },
       Region::FromRects(std::vector<Rect>{Rect::Sized(75, 58, 1, 1), Rect::Sized(152, 86, 1, 1)}),
       "two windows painted between presents"},
      {[](DamageDesk& d) { d.windows.SetText(d.top, "Title"); }, DamageDesk::kWhole,
       "the frame drawn again: the whole window"},
  };
  DamageDesk desk;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const int presents = desk.screen.PresentCount();
    row.change(desk);
    desk.Run();
    if (row.damage.IsEmpty()) {
      EXPECT_EQ(desk.screen.PresentCount(), presents);
      continue;
    }
    EXPECT_EQ(desk.screen.PresentCount(), presents + 1);
    EXPECT_EQ(desk.screen.LastDamage(desk.shown), row.damage);
    EXPECT_TRUE(desk.ShowsSnapshot());
  }
}

// Moving, hiding, restacking, reshaping, resizing or destroying a window
// may uncover anything: the whole window is composed and presented again.
TEST(DamageTest, AnyOtherChangePresentsTheWholeWindow) {
  const Rect window = Rect::Sized(0, 0, 200, 150);
  struct Row {
    Change change;
    const char* why;
  };
  const Row rows[] = {
      {[](DamageDesk& d) { d.windows.SetWindowRect(d.box, Rect::Sized(5, 5, 60, 30)); },
       "a child moved"},
      {[](DamageDesk& d) { d.windows.Show(d.panel, Visibility::kHidden); }, "a child hidden"},
      {[](DamageDesk& d) { d.windows.Show(d.panel, Visibility::kShown); }, "a child shown"},
      {[](DamageDesk& d) { d.windows.PlaceAtBottom(d.panel); }, "a child put behind the page"},
      {[](DamageDesk& d) { d.windows.PlaceAtTop(d.panel); }, "and in front again"},
      {[](DamageDesk& d) { d.windows.SetShape(d.page, Region(Rect::Sized(0, 0, 50, 50))); },
       "a child's shape"},
      {[](DamageDesk& d) { d.windows.SetShape(d.top, Region(Rect::Sized(0, 0, 150, 100))); },
       "a smaller shape for the window: what it cut off goes"},
      {[](DamageDesk& d) { d.windows.SetShape(d.top, std::nullopt); }, "no shape"},
      {[](DamageDesk& d) { d.windows.SetWindowRect(d.page, Rect::Sized(10, 20, 70, 60)); },
       "a child resized"},
      {[](DamageDesk& d) { d.windows.SetParent(d.box, d.top); }, "a child under another parent"},
      {[](DamageDesk& d) { d.windows.Destroy(d.box); }, "a child destroyed"},
      {[](DamageDesk& d) {
         d.windows.Show(d.top, Visibility::kHidden);
         d.Run();
         d.windows.Invalidate(d.page);
         d.windows.Show(d.top, Visibility::kShown);
       },
       "hidden and shown again"},
      {[](DamageDesk& d) {
         d.windows.SetWindowState(d.top, WindowState::kMinimised);
         d.Run();
         d.windows.SetWindowState(d.top, WindowState::kNormal);
       },
       "minimised and restored"},
  };
  DamageDesk desk;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    row.change(desk);
    desk.Run();
    EXPECT_EQ(desk.screen.LastDamage(desk.shown), Region(window));
    EXPECT_TRUE(desk.ShowsSnapshot());
    // A small paint after it shows that the kept picture is right too.
    desk.windows.Invalidate(desk.top, Rect::Sized(0, 0, 1, 1));
    desk.Run();
    EXPECT_TRUE(desk.ShowsSnapshot());
  }
}

TEST(DamageTest, AResizedWindowIsPresentedWhole) {
  DamageDesk desk;
  desk.windows.SetWindowRect(desk.top, Rect::Sized(20, 20, 240, 160));
  desk.Run();
  EXPECT_EQ(desk.screen.LastDamage(desk.shown), Region(Rect::Sized(0, 0, 240, 160)));
  EXPECT_TRUE(desk.ShowsSnapshot());
}

// A window the screen refuses is no loss: the screen keeps what it had,
// and once it takes windows again the window comes whole.  PresentNow
// paints and presents at once and answers the refusal.
TEST(DamageTest, ARefusedWindowIsPresentedWholeOnceTheScreenTakesItAgain) {
  Desk desk;
  Probe* probe = nullptr;
  const WindowId top = desk.Add("top", {}, Rect::Sized(10, 10, 40, 30), kRed, &probe);
  desk.screen.RefusePresents("desktop window: no more windows");
  const Status refused = desk.windows.PresentNow(top);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "desktop window: no more windows");
  EXPECT_EQ(probe->paints, 1) << "painted before the present";
  EXPECT_TRUE(desk.screen.Stacking().empty());
  desk.Run();
  EXPECT_TRUE(desk.screen.Stacking().empty()) << "the loop's present is refused too";

  desk.screen.AcceptPresents();
  ASSERT_TRUE(desk.windows.PresentNow(top).ok());
  ASSERT_EQ(desk.screen.Stacking().size(), 1u);
  EXPECT_EQ(desk.screen.LastDamage(desk.screen.Stacking().back()),
            Region(Rect::Sized(0, 0, 40, 30)));
  EXPECT_EQ(desk.screen.PixelAt({30, 20}), kRed);
  EXPECT_EQ(probe->paints, 1) << "nothing was painted again";
  EXPECT_TRUE(desk.windows.PresentNow(top).ok()) << "nothing new to show is no failure";
}

}  // namespace
}  // namespace evap::platform
