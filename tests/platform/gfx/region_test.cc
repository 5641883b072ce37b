/*
 * Checks Region's set operations against a slow model that keeps each pixel in a std::set. Random
 * regions made of up to four rectangles are compared for union, intersection, subtraction,
 * containment and bounds. PixelsOf also fails if ForEachRect gives overlapping rectangles. Other
 * tests pin down the canonical form, in which equal pixel sets compare equal and touching pieces
 * join, and they cover empty regions and offsets.
 */
#include "platform/gfx/region.h"
#include "tests/platform/printers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <utility>

namespace evap::platform {
namespace {

// The slow, obviously correct reference: a region as a set of pixels.
using PixelSet = std::set<std::pair<int, int>>;

PixelSet PixelsOf(const Region& region) {
  PixelSet pixels;
  region.ForEachRect([&](const Rect& r) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        // A failed insert means a second rectangle covers this pixel.
        EXPECT_TRUE(pixels.insert({x, y}).second) << "rectangles overlap at " << x << "," << y;
      }
    }
  });
  return pixels;
}

PixelSet PixelsOf(const Rect& r) {
  return PixelsOf(Region(r));
}

// Coordinates run from -4 to 12 and extents from 0 to 7, so some rectangles are empty and no pixel
// lies past 18. The containment scan from -5 to 20 therefore covers every pixel with a margin.
Rect RandomRect(std::mt19937& random) {
  std::uniform_int_distribution<int> coord(-4, 12);
  std::uniform_int_distribution<int> extent(0, 7);
  return Rect::Sized(coord(random), coord(random), extent(random), extent(random));
}

unsigned Seed() {
  const char* text = std::getenv("EVAP_TEST_SEED");
  // EVAP_TEST_SEED is read in base 10 and replaces the fixed default, so a seed shown in a failure
  // trace can be replayed.
  return text != nullptr ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 20240611u;
}

TEST(RegionTest, OperationsAgreeWithPixelSets) {
  const unsigned seed = Seed();
  SCOPED_TRACE("seed " + std::to_string(seed) + " (override with EVAP_TEST_SEED)");
  std::mt19937 random(seed);
  for (int round = 0; round < 300; ++round) {
    Region a, b;
    PixelSet pa, pb;
    for (int i = 0; i < 4; ++i) {
      const Rect ra = RandomRect(random);
      const Rect rb = RandomRect(random);
      a = a.Union(Region(ra));
      b = b.Union(Region(rb));
      pa.merge(PixelsOf(ra));
      pb.merge(PixelsOf(rb));
    }
    // Every pixel of a falls into exactly one of both or only_a, depending on whether b has it
    // too.
    PixelSet both, either = pa, only_a;
    either.insert(pb.begin(), pb.end());
    for (const auto& p : pa)
      (pb.count(p) ? both : only_a).insert(p);

    // ASSERT stops the round here, since the remaining checks only mean something if a matches its
    // model.
    ASSERT_EQ(PixelsOf(a), pa);
    EXPECT_EQ(PixelsOf(a.Union(b)), either);
    EXPECT_EQ(PixelsOf(a.Intersect(b)), both);
    EXPECT_EQ(PixelsOf(a.Subtract(b)), only_a);
    // The same pixels must build an equal region whatever the order, which holds only if the form
    // is canonical.
    EXPECT_EQ(a.Union(b), b.Union(a)) << "the same pixels must give the same region";
    EXPECT_EQ(a.Subtract(b).Union(a.Intersect(b)), a);
    for (int y = -5; y < 21; ++y) {
      for (int x = -5; x < 21; ++x) {
        ASSERT_EQ(a.Contains({x, y}), pa.count({x, y}) == 1) << x << "," << y;
      }
    }
    if (!pa.empty()) {
      // Bounds start inverted so that the first pixel sets all four edges. Right and bottom are
      // one past the last pixel, matching half-open rectangles.
      Rect bounds{100, 100, -100, -100};
      for (auto [x, y] : pa) {
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
      }
      EXPECT_EQ(a.Bounds(), bounds);
    }
  }
}

TEST(RegionTest, CanonicalFormJoinsTouchingPieces) {
  // A 3 x 3 square built from nine single pixels is one rectangle.
  Region square;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x)
      square = square.Union(Region(Rect::Sized(x, y, 1, 1)));
  }
  EXPECT_EQ(square, Region(Rect::Sized(0, 0, 3, 3)));
  EXPECT_EQ(square.RectCount(), 1u);

  // Cutting out the middle leaves a ring of four pieces, top to bottom.
  const Region ring = square.Subtract(Region(Rect::Sized(1, 1, 1, 1)));
  // Row 1 is split into two 1 x 1 pieces at x 0 and x 2. The rectangles are listed by top edge,
  // then by left edge.
  const std::vector<Rect> expected = {Rect::Sized(0, 0, 3, 1), Rect::Sized(0, 1, 1, 1),
                                      Rect::Sized(2, 1, 1, 1), Rect::Sized(0, 2, 3, 1)};
  EXPECT_EQ(ring.Rects(), expected);
}

TEST(RegionTest, EmptyAndOffset) {
  EXPECT_TRUE(Region(Rect::Sized(5, 5, 0, 3)).IsEmpty());
  EXPECT_TRUE(Region().Bounds().IsEmpty());
  // [0, 2) and [2, 4) share no column.
  EXPECT_TRUE(Region(Rect::Sized(0, 0, 2, 2)).Intersect(Rect::Sized(2, 0, 2, 2)).IsEmpty())
      << "rectangles that only touch share no pixel";
  // The offset moves [0, 0 - 2, 2) by (-3, 4) to [-3, 4 - -1, 6), so (-2, 5) is inside and (0, 0)
  // is outside.
  const Region moved = Region(Rect::Sized(0, 0, 2, 2)).Offset({-3, 4});
  EXPECT_EQ(moved.Bounds(), Rect::Sized(-3, 4, 2, 2));
  EXPECT_TRUE(moved.Contains({-2, 5}));
  EXPECT_FALSE(moved.Contains({0, 0}));
}

}  // namespace
}  // namespace evap::platform
