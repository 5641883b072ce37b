/*
 * Checks ChangedRectangles and TakeChanges. ChangedRectangles compares two surfaces inside an area
 * and returns the differing pixels as rectangles, one for each run of consecutive changed rows.
 * TakeChanges copies those changes into the surface being shown. Each case paints red pixels on a
 * copy of a white 6 x 5 picture and compares the rectangles that come back.
 */
#include "platform/backend/sdl/changed_area.h"

#include <gtest/gtest.h>

#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
constexpr Colour kRed = Colour::Rgb(255, 0, 0);

TEST(ChangedRectanglesTest, CoverEveryChangedPixelInTheAreaByRunsOfRows) {
  // Rect{l, t, r, b} takes edges, with the right and bottom edges excluded, while Rect::Sized
  // takes an origin and a size.
  const Region all(Rect::Sized(0, 0, 6, 5));
  struct Case {
    std::vector<Point> changed;
    Region area;
    std::vector<Rect> expected;
    const char* why;
  };
  // Within a run of changed rows, the rectangle spans the leftmost to the rightmost change. For
  // example, (1, 0) and (4, 1) give Rect{1, 0, 5, 2}, which is x 1 to 4 and y 0 to 1.
  const Case cases[] = {
      {{}, all, {}, "nothing changed"},
      {{{3, 2}}, all, {Rect::Sized(3, 2, 1, 1)}, "one pixel"},
      {{{1, 0}, {4, 1}}, all, {Rect{1, 0, 5, 2}}, "consecutive rows share one rectangle"},
      {{{1, 0}, {2, 3}},
       all,
       {Rect::Sized(1, 0, 1, 1), Rect::Sized(2, 3, 1, 1)},
       "an unchanged row splits them"},
      {{{0, 4}, {5, 4}}, all, {Rect{0, 4, 6, 5}}, "first and last column of the last row"},
      {{{1, 0}, {4, 1}},
       Region(Rect{2, 0, 6, 5}),
       {Rect::Sized(4, 1, 1, 1)},
       "a change outside the area is not looked at"},
      {{{1, 1}, {4, 1}},
       Region(Rect{1, 0, 3, 5}).Union(Region(Rect{4, 0, 6, 5})),
       {Rect::Sized(1, 1, 1, 1), Rect::Sized(4, 1, 1, 1)},
       "each part of the area on its own"},
      {{{5, 4}},
       Region(Rect{4, 3, 9, 9}),
       {Rect::Sized(5, 4, 1, 1)},
       "an area reaching past the picture"},
      {{{2, 2}}, Region(), {}, "no area"},
  };
  const Surface before({6, 5}, kWhite);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case starts from a fresh copy of the white picture.
    Surface after = before;
    for (Point p : c.changed)
      after.Set(p, kRed);
    EXPECT_EQ(ChangedRectangles(before, after, c.area), c.expected);
  }
}

TEST(ChangedRectanglesTest, APictureOfAnotherSizeChangesEverything) {
  const Surface after({4, 3}, kWhite);
  // A before of another size, the empty one included, yields the whole of after whatever the area.
  // An empty after yields nothing.
  EXPECT_EQ(ChangedRectangles(Surface(), after, Region()), std::vector<Rect>{after.Bounds()})
      << "nothing shown yet";
  EXPECT_EQ(ChangedRectangles(Surface({3, 3}, kWhite), after, Region()),
            std::vector<Rect>{after.Bounds()});
  EXPECT_TRUE(ChangedRectangles(after, Surface(), Region()).empty());
}

TEST(ChangedRectanglesTest, TakingChangesCopiesOnlyWhatChangedInTheDamage) {
  Surface shown({6, 5}, kWhite);
  Surface next = shown;
  next.Set({1, 1}, kRed);
  next.Set({4, 3}, kRed);
  const Region damage(Rect{0, 0, 3, 3});
  // The damage Rect{0, 0, 3, 3} holds (1, 1) but not (4, 3).
  EXPECT_EQ(TakeChanges(shown, next, damage), std::vector<Rect>{Rect::Sized(1, 1, 1, 1)});
  EXPECT_EQ(shown.At({1, 1}), kRed);
  EXPECT_EQ(shown.At({4, 3}), kWhite) << "outside the damage the old pixels stay";

  Surface bigger({7, 5}, kRed);
  // The size changes from 6 x 5 to 7 x 5, so everything is taken even with empty damage, and shown
  // becomes a full copy.
  EXPECT_EQ(TakeChanges(shown, bigger, Region()), std::vector<Rect>{bigger.Bounds()});
  EXPECT_EQ(shown, bigger) << "a new size takes everything";
}

}  // namespace
}  // namespace evap::platform
