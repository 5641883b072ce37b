// What is seen: stacking, showing and hiding, clipping to the parent and
// window shapes, both on the screen and for the mouse.
#include <gtest/gtest.h>

#include "platform/gfx/golden.h"
#include "platform/gfx/shape.h"
#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

// Stacking is one order shared by drawing and hit-testing. Every reorder is checked both by a
// screen pixel and by WindowFromPoint.
TEST(CompositionTest, SiblingsStackAndChildrenLieAboveTheirParent) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(100, 100, 200, 100), kWhite);
  // Created later is in front: green over red where they overlap.
  const WindowId red = desk.Add("red", top, Rect::Sized(10, 10, 60, 40), kRed);
  const WindowId green = desk.Add("green", top, Rect::Sized(40, 20, 60, 40), kGreen);
  desk.Run();
  // Top sits at (100,100) and is frameless. Red spans x 110–170 and y 110–150; green spans x
  // 140–200 and y 120–160. So (150,130) lies in both.
  const Point overlap{150, 130};
  EXPECT_EQ(desk.screen.PixelAt(overlap), kGreen);
  EXPECT_EQ(desk.windows.WindowFromPoint(overlap), green);
  // Children are listed back to front, so the front window comes last.
  EXPECT_EQ(desk.windows.Children(top), (std::vector<WindowId>{red, green}));

  // The first argument goes directly behind the second, which puts red in front at the overlap.
  desk.windows.PlaceBelow(green, red);
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(overlap), kRed);
  EXPECT_EQ(desk.windows.WindowFromPoint(overlap), red);
  desk.windows.PlaceAtTop(green);
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(overlap), kGreen);
  // This sends green behind red once more, undoing the PlaceAtTop above.
  desk.windows.PlaceAtBottom(green);
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(overlap), kRed);

  // A child stays above its parent even when the parent is stacked on top
  // of the child's sibling subtree.
  const WindowId blue = desk.Add("blue", red, Rect::Sized(0, 0, 10, 10), kBlue);
  // Green is raised first and then red, so red's subtree ends frontmost. Blue covers
  // (110,110)–(120,120) on screen, on top of red.
  desk.windows.PlaceAtTop(green);
  desk.windows.PlaceAtTop(red);
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt({110, 110}), kBlue);
  EXPECT_EQ(desk.windows.WindowFromPoint({110, 110}), blue);
}

// Among top-level windows, later ones start in front and Activate brings a window forward. An
// always-on-top window stays above both whatever is activated.
TEST(CompositionTest, TopLevelWindowsStackByActivationAndOnTopBand) {
  Desk desk;
  const WindowId a = desk.Add("a", {}, Rect::Sized(0, 0, 50, 50), kRed);
  const WindowId b = desk.Add("b", {}, Rect::Sized(25, 25, 50, 50), kGreen);
  desk.Run();
  // (30,30) lies in both a (0–50) and b (25–75), so the later window b wins.
  EXPECT_EQ(desk.screen.PixelAt({30, 30}), kGreen);
  desk.windows.Activate(a);
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt({30, 30}), kRed);
  EXPECT_EQ(desk.windows.TopLevelWindows(), (std::vector<WindowId>{b, a}));

  // The on-top window gets its own class and is created directly, not through Add, so that
  // always_on_top can be set.
  ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Pin")).ok());
  WindowParams pinned = Params("Pin", Rect::Sized(40, 40, 20, 20));
  pinned.frame.kind = FrameKind::kNone;
  pinned.frame.always_on_top = true;
  const WindowId pin = *desk.windows.Create(pinned);
  desk.windows.Activate(b);
  desk.Run();
  // b moves to the front of the ordinary windows but stays below pin, which is last in the list.
  EXPECT_EQ(desk.windows.TopLevelWindows(), (std::vector<WindowId>{a, b, pin}));
  // (45,45) lies inside a, b and pin (40–60).
  EXPECT_EQ(desk.windows.WindowFromPoint({45, 45}), pin)
      << "activation stays below the on-top band";
}

// Show changes visibility but never the active window.
TEST(CompositionTest, ShowAndHideWithoutActivating) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 100, 100), kWhite);
  const WindowId child = desk.Add("child", top, Rect::Sized(10, 10, 20, 20), kRed);
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt({15, 15}), kRed);
  EXPECT_FALSE(desk.windows.ActiveWindow()) << "creating a visible window activates nothing";

  desk.windows.Show(child, Visibility::kHidden);
  desk.Run();
  // Top's white background now shows where the child was.
  EXPECT_EQ(desk.screen.PixelAt({15, 15}), kWhite);
  EXPECT_EQ(desk.windows.WindowFromPoint({15, 15}), top) << "hidden windows take no clicks";
  EXPECT_FALSE(desk.windows.IsShown(child));

  // The child is made visible again before the parent is hidden. That way, reshowing top alone
  // brings the red back.
  desk.windows.Show(child, Visibility::kShown);
  desk.windows.Show(top, Visibility::kHidden);
  desk.Run();
  // With top hidden, nothing covers (15,15), so the desktop colour shows.
  EXPECT_EQ(desk.screen.PixelAt({15, 15}), kDesktopColour);
  EXPECT_FALSE(desk.windows.IsShown(child)) << "visible itself, but its parent is hidden";
  desk.windows.Show(top, Visibility::kShown);
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt({15, 15}), kRed);
  EXPECT_FALSE(desk.windows.ActiveWindow());
}

// A child keeps its full rectangle but is drawn and hit only inside its parent's client area.
TEST(CompositionTest, ChildIsCutOffAtItsParentsClientArea) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 300, 200), kWhite);
  const WindowId page = desk.Add("page", top, Rect::Sized(1, 48, 100, 50), kGrey);
  // 8 pixels wider than its parent, starting at 8: its last 16 columns lie
  // outside the page.
  const WindowId label = desk.Add("label", page, Rect::Sized(8, 10, 108, 20), kBlue);
  desk.Run();
  // The page starts at x 1 and is 100 wide, so column 101 is the first one outside it. The label
  // spans screen columns 9–116.
  const int page_right = 1 + 100;
  EXPECT_EQ(desk.screen.PixelAt({page_right - 1, 60}), kBlue) << "last column inside the page";
  EXPECT_EQ(desk.screen.PixelAt({page_right, 60}), kWhite) << "first column past the page";
  // Column 108 still lies in the label's cut-off part, yet shows top's white.
  EXPECT_EQ(desk.screen.PixelAt({page_right + 7, 60}), kWhite);
  EXPECT_EQ(desk.windows.WindowFromPoint({page_right - 1, 60}), label);
  EXPECT_EQ(desk.windows.WindowFromPoint({page_right + 3, 60}), top)
      << "the cut-off part takes no clicks either";
  EXPECT_EQ(desk.windows.WindowRect(label).Width(), 108) << "the child keeps its full size";
}

// ShapeOutside cuts away the pixels equal to the given colour. Here that turns the two white
// pixels at (0,0) and (1,0) into holes.
TEST(CompositionTest, ShapeDecidesWhatIsSeenAndWhatIsHit) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 100, 100), kWhite);
  const WindowId below = desk.Add("below", top, Rect::Sized(0, 0, 100, 100), kGreen);
  const WindowId button = desk.Add("button", top, Rect::Sized(10, 10, 20, 10), kBlue);
  // The button's picture has a white corner that is cut away.
  Surface picture({20, 10}, kBlue);
  picture.Set({0, 0}, kWhite);
  picture.Set({1, 0}, kWhite);
  desk.windows.SetShape(button, ShapeOutside(picture, kWhite));
  desk.Run();
  // Screen (10,10) is button pixel (0,0), one of the holes.
  EXPECT_EQ(desk.screen.PixelAt({10, 10}), kGreen) << "the cut-away corner shows what is beneath";
  EXPECT_EQ(desk.screen.PixelAt({12, 10}), kBlue);

  // (11,10) is the hole at button pixel (1,0), so that click reaches "below". (12,10) is button
  // pixel (2,0), so that click reaches the button.
  desk.screen.Click({11, 10});
  desk.screen.Click({12, 10});
  desk.Run();
  // The first press activates and focuses the top-level window "top". Coordinates in the log are
  // client-relative to each receiver: below sits at (0,0), and the button sits at (10,10).
  EXPECT_EQ(desk.TakeLog(),
            (Log{"below move 11,10", "top activated", "top focus gained", "below press left 11,10",
                 "below release left 11,10", "button move 2,0", "button press left 2,0",
                 "button release left 2,0"}));
  // Passing nullopt drops the shape, so the full rectangle hits again.
  desk.windows.SetShape(button, std::nullopt);
  desk.Run();
  EXPECT_EQ(desk.windows.WindowFromPoint({10, 10}), button);
  (void)below;
}

// The golden image covers a framed window with a class background, a scaled icon and overlapping,
// clipped children.
TEST(CompositionTest, DemoWindowMatchesGolden) {
  Desk desk;
  ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Framed", {}, kButtonFace)).ok());
  const WindowParams params = Params("Framed", Rect::Sized(20, 20, 200, 150));
  const WindowId top = *desk.windows.Create(params);
  // A 32-pixel icon: a dark ring on transparency, scaled down for the title.
  Surface ring({32, 32}, Colour::Argb(0, 0, 0, 0));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // d is the squared distance from (16,16). Keeping 100 ≤ d < 225 colours the radii from 10 to
      // just under 15, a ring about 5 pixels thick. All other pixels stay fully transparent.
      const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
      if (d >= 100 && d < 225) ring.Set({x, y}, Colour::Rgb(0, 90, 160));
    }
  }
  auto icon = std::make_shared<Icon>();
  icon->AddImage(ring);
  desk.windows.SetIcon(top, icon);
  desk.Add("a", top, Rect::Sized(10, 10, 80, 60), kRed);
  desk.Add("b", top, Rect::Sized(50, 40, 80, 60), kGreen);
  // c starts at x 150 and is 80 wide, which runs past the 200-pixel window, so clipping is part of
  // the image.
  const WindowId c = desk.Add("c", top, Rect::Sized(150, 80, 80, 30), kBlue);
  (void)c;
  // The window is activated before Run, so the snapshot and the presented pixels share that state.
  desk.windows.Activate(top);
  desk.Run();
  const Surface window = desk.windows.Snapshot(top);
  // Snapshot composes the window afresh, while the screen holds what was presented. Equality ties
  // the present path to the composer.
  EXPECT_EQ(window, *desk.screen.WindowPixels(desk.screen.Stacking().back()))
      << "the screen shows exactly the composed window";
  const Status golden =
      MatchGolden(window, EVAP_GOLDEN_DIR "/wm_framed_window.png", EVAP_GOLDEN_OUT);
  EXPECT_TRUE(golden.ok()) << golden.error().message;
}

}  // namespace
}  // namespace evap::platform

namespace evap::platform {
namespace {

// TakePlace moves the replacement into the old window's parent, stacking slot, rectangle,
// visibility, enabled state and children, then destroys the old window.
TEST(CompositionTest, ReplacementTakesTheOldWindowsPlace) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 100, 100), kWhite);
  const WindowId back = desk.Add("back", top, Rect::Sized(0, 0, 50, 50), kGrey);
  const WindowId old = desk.Add("old", top, Rect::Sized(10, 10, 40, 30), kGrey);
  const WindowId front = desk.Add("front", top, Rect::Sized(60, 0, 20, 20), kGrey);
  const WindowId inner_a = desk.Add("a", old, Rect::Sized(0, 0, 5, 5), kGrey);
  const WindowId inner_b = desk.Add("b", old, Rect::Sized(5, 0, 5, 5), kGrey);
  // The old window is disabled and hidden so that these states can be seen carrying over to fresh.
  desk.windows.Enable(old, Enablement::kDisabled);
  desk.windows.Show(old, Visibility::kHidden);
  // Made elsewhere, visible and enabled, at another place.
  const WindowId fresh = desk.Add("fresh", front, Rect::Sized(1, 1, 3, 3), kWhite);
  desk.Run();
  // This clears the creation notices, so the next TakeLog holds only what TakePlace caused.
  desk.TakeLog();

  desk.windows.TakePlace(fresh, old);
  EXPECT_FALSE(desk.windows.Exists(old));
  EXPECT_EQ(desk.windows.Children(top), (std::vector<WindowId>{back, fresh, front}));
  EXPECT_EQ(desk.windows.WindowRect(fresh), Rect::Sized(10, 10, 40, 30));
  EXPECT_FALSE(desk.windows.IsVisible(fresh));
  EXPECT_FALSE(desk.windows.IsEnabled(fresh));
  EXPECT_EQ(desk.windows.Children(fresh), (std::vector<WindowId>{inner_a, inner_b}));
  EXPECT_EQ(desk.TakeLog(), (Log{"fresh disabled", "old destroyed"}))
      << "the children moved and live on";

  // Between top-level windows nothing is moved or destroyed.
  desk.windows.TakePlace(top, front);
  EXPECT_TRUE(desk.windows.Exists(front)) << "top-level windows keep their places";
}

TEST(CompositionTest, ReplacementTakesTheFocus) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 100, 100), kWhite);
  const WindowId old = desk.Add("old", top, Rect::Sized(10, 10, 40, 30), kGrey);
  const WindowId fresh = desk.Add("fresh", top, Rect::Sized(0, 0, 3, 3), kWhite);
  // ASSERT makes sure the focus really started on the old window.
  ASSERT_TRUE(desk.windows.SetFocus(old));
  desk.windows.TakePlace(fresh, old);
  EXPECT_EQ(desk.windows.Focus(), fresh);
}

}  // namespace
}  // namespace evap::platform
