/*
 * Exercises the in-memory HeadlessScreen. The tests cover stacking order and window shapes,
 * presents limited to their damage, refused presents, injected input, and waits measured on the
 * screen's own clock. Each test presents plain-coloured surfaces through the At helper, then reads
 * back pixels, damage, stacking and events.
 */
#include "platform/backend/headless_screen.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

constexpr Colour kRed = Colour::Rgb(255, 0, 0);
constexpr Colour kGreen = Colour::Rgb(0, 255, 0);

// Only the bounds and the on-top flag are set; every other field keeps ScreenWindowState's
// defaults.
ScreenWindowState At(Rect bounds, bool on_top = false) {
  ScreenWindowState state;
  state.bounds = bounds;
  state.always_on_top = on_top;
  return state;
}

TEST(HeadlessScreenTest, ShowsWindowsInStackingOrderThroughTheirShapes) {
  HeadlessScreen screen({100, 80});
  ASSERT_TRUE(screen
                  .PresentWindow(ScreenWindowId{1}, At(Rect::Sized(10, 10, 30, 30), true),
                                 Surface({30, 30}, kRed), Region())
                  .ok());
  // The shape removes the window's bottom-right 5 x 5 corner in window coordinates. With the
  // window at (20, 20), that is screen (45, 45) to (49, 49), so (47, 47) shows the desktop.
  ScreenWindowState shaped = At(Rect::Sized(20, 20, 30, 30));
  shaped.shape = Region(Rect::Sized(0, 0, 30, 30)).Subtract(Region(Rect::Sized(25, 25, 5, 5)));
  ASSERT_TRUE(
      screen.PresentWindow(ScreenWindowId{2}, shaped, Surface({30, 30}, kGreen), Region()).ok());
  // (25, 25) lies in both windows. Window 1 stays in front although window 2 was presented after
  // it.
  EXPECT_EQ(screen.PixelAt({25, 25}), kRed) << "the on-top window stays in front";
  EXPECT_EQ(screen.PixelAt({42, 42}), kGreen);
  EXPECT_EQ(screen.PixelAt({47, 47}), kDesktopColour) << "outside the shape";
  EXPECT_EQ(screen.Screenshot().At({47, 47}), kDesktopColour);
  EXPECT_EQ(screen.Screenshot().At({42, 42}), kGreen);

  // At (60, 40), window 1 covers x 60 to 89, which uncovers (25, 25) and leaves window 2's green
  // there.
  screen.MoveWindow(ScreenWindowId{1}, {60, 40});
  EXPECT_EQ(screen.PixelAt({25, 25}), kGreen);
  screen.MinimiseWindow(ScreenWindowId{2});
  EXPECT_EQ(screen.PixelAt({42, 42}), kDesktopColour);
  EXPECT_TRUE(screen.IsMinimised(ScreenWindowId{2}));
  // The minimised window drops out of Stacking, leaving only window 1.
  EXPECT_EQ(screen.Stacking(), (std::vector<ScreenWindowId>{ScreenWindowId{1}}));
  screen.DestroyWindow(ScreenWindowId{1});
  EXPECT_TRUE(screen.Stacking().empty());
}

// As a desktop does, the screen keeps what it showed and takes only the
// damaged part of later pixels of the same size.
TEST(HeadlessScreenTest, APresentTakesOnlyItsDamageUnlessTheSizeIsNew) {
  HeadlessScreen screen({100, 80});
  const ScreenWindowId id{1};
  ASSERT_TRUE(
      screen.PresentWindow(id, At(Rect::Sized(0, 0, 20, 10)), Surface({20, 10}, kRed), Region())
          .ok());
  // The damage passed in is empty, yet all of the window is taken because nothing of it was shown
  // before.
  EXPECT_EQ(screen.LastDamage(id), Region(Rect::Sized(0, 0, 20, 10))) << "the first takes all";
  EXPECT_EQ(screen.PixelAt({15, 5}), kRed);

  const Region damage(Rect::Sized(0, 0, 10, 10));
  ASSERT_TRUE(
      screen.PresentWindow(id, At(Rect::Sized(0, 0, 20, 10)), Surface({20, 10}, kGreen), damage)
          .ok());
  EXPECT_EQ(screen.LastDamage(id), damage);
  EXPECT_EQ(screen.PixelAt({5, 5}), kGreen);
  // (15, 5) lies outside the 10 x 10 damage, so it keeps the earlier red even though the new
  // surface is all green.
  EXPECT_EQ(screen.PixelAt({15, 5}), kRed) << "outside the damage";

  ASSERT_TRUE(
      screen.PresentWindow(id, At(Rect::Sized(0, 0, 30, 10)), Surface({30, 10}, kGreen), damage)
          .ok());
  // Going from 20 to 30 pixels wide makes the given damage irrelevant.
  EXPECT_EQ(screen.LastDamage(id), Region(Rect::Sized(0, 0, 30, 10))) << "a new size takes all";
  EXPECT_EQ(screen.PixelAt({15, 5}), kGreen);
}

TEST(HeadlessScreenTest, ARefusedPresentChangesNothingOnTheScreen) {
  HeadlessScreen screen({100, 80});
  const ScreenWindowId id{1};
  ASSERT_TRUE(
      screen.PresentWindow(id, At(Rect::Sized(0, 0, 20, 10)), Surface({20, 10}, kRed), Region())
          .ok());
  // From here on, every present fails with this message until AcceptPresents is called.
  screen.RefusePresents("no more windows");
  const Status refused =
      screen.PresentWindow(id, At(Rect::Sized(0, 0, 20, 10)), Surface({20, 10}, kGreen),
                           Region(Rect::Sized(0, 0, 20, 10)));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "no more windows");
  // A present that would make a new window is refused as well.
  EXPECT_FALSE(screen
                   .PresentWindow(ScreenWindowId{2}, At(Rect::Sized(50, 50, 5, 5)),
                                  Surface({5, 5}, kGreen), Region())
                   .ok());
  EXPECT_EQ(screen.PixelAt({5, 5}), kRed) << "the old pixels stay";
  EXPECT_EQ(screen.Stacking(), (std::vector<ScreenWindowId>{id})) << "no new window";

  screen.AcceptPresents();
  EXPECT_TRUE(screen
                  .PresentWindow(id, At(Rect::Sized(0, 0, 20, 10)), Surface({20, 10}, kGreen),
                                 Region(Rect::Sized(0, 0, 20, 10)))
                  .ok());
  EXPECT_EQ(screen.PixelAt({5, 5}), kGreen);
}

TEST(HeadlessScreenTest, InjectedInputMovesThePointerFirstAndCarriesTheClock) {
  HeadlessScreen screen;
  // Each injected event is stamped with the clock at the time of injection, here 250.
  screen.AdvanceClock(Ticks{250});
  screen.Click({5, 6}, MouseButton::kRight);
  screen.TypeKey(Key::kA, kWithCtrl);
  std::vector<InputKind> kinds;
  while (auto event = screen.PollInput()) {
    EXPECT_EQ(event->time, Ticks{250});
    kinds.push_back(event->what);
  }
  // Click adds a move, a press and a release, and TypeKey adds a press and a release: five events
  // in all.
  ASSERT_EQ(kinds.size(), 5u);
  EXPECT_EQ(std::get<PointerMoved>(kinds[0]).position, (Point{5, 6}));
  EXPECT_EQ(std::get<ButtonPressed>(kinds[1]).button, MouseButton::kRight);
  EXPECT_EQ(std::get<ButtonReleased>(kinds[2]).position, (Point{5, 6}));
  EXPECT_EQ(std::get<KeyPressed>(kinds[3]).modifiers, kWithCtrl);
  EXPECT_EQ(std::get<KeyReleased>(kinds[4]).key, Key::kA);
}

TEST(HeadlessScreenTest, WaitEndsAtTheDeadlineOnTheScreensClockOrOnWake) {
  HeadlessScreen screen;
  screen.Wake();
  // A Wake sent before the wait is kept, so this returns instead of blocking forever.
  screen.WaitForInput(std::nullopt);  // a wake before the wait is not lost

  screen.AdvanceClock(Ticks{100});
  // The clock already stands at 100.
  screen.WaitForInput(Ticks{100});  // already due: returns at once

  std::thread clock([&] { screen.AdvanceClock(Ticks{50}); });
  // The other thread moves the clock from 100 to 150, which reaches the deadline and ends the
  // wait.
  screen.WaitForInput(Ticks{150});  // returns once the other thread moved the clock
  clock.join();
  EXPECT_GE(screen.Now(), Ticks{150});

  std::thread typist([&] { screen.TypeText("x"); });
  // Input injected from another thread also ends an unlimited wait, and the event is then there to
  // poll.
  screen.WaitForInput(std::nullopt);
  typist.join();
  EXPECT_TRUE(screen.PollInput().has_value());
}

}  // namespace
}  // namespace evap::platform
