#include "platform/backend/sdl/changed_area.h"

#include <gtest/gtest.h>

#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
constexpr Colour kRed = Colour::Rgb(255, 0, 0);

TEST(ChangedRectanglesTest, CoverEveryChangedPixelByRunsOfRows) {
  struct Case {
    std::vector<Point> changed;
    std::vector<Rect> expected;
    const char* why;
  };
  const Case cases[] = {
      {{}, {}, "nothing changed"},
      {{{3, 2}}, {Rect::Sized(3, 2, 1, 1)}, "one pixel"},
      {{{1, 0}, {4, 1}}, {Rect{1, 0, 5, 2}}, "consecutive rows share one rectangle"},
      {{{1, 0}, {2, 3}},
       {Rect::Sized(1, 0, 1, 1), Rect::Sized(2, 3, 1, 1)},
       "an unchanged row splits them"},
      {{{0, 4}, {5, 4}}, {Rect{0, 4, 6, 5}}, "first and last column of the last row"},
  };
  const Surface before({6, 5}, kWhite);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Surface after = before;
    for (Point p : c.changed)
      after.Set(p, kRed);
    EXPECT_EQ(ChangedRectangles(before, after), c.expected);
  }
}

TEST(ChangedRectanglesTest, APictureOfAnotherSizeChangesEverything) {
  const Surface after({4, 3}, kWhite);
  EXPECT_EQ(ChangedRectangles(Surface(), after), std::vector<Rect>{after.Bounds()})
      << "nothing shown yet";
  EXPECT_EQ(ChangedRectangles(Surface({3, 3}, kWhite), after), std::vector<Rect>{after.Bounds()});
  EXPECT_TRUE(ChangedRectangles(after, Surface()).empty());
}

}  // namespace
}  // namespace evap::platform
