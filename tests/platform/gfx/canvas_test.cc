/*
 * Tests Canvas drawing into a Surface. Each test builds a small surface, draws through a canvas
 * with an optional origin and clip Region, and compares the result pixel by pixel or as the text
 * rows from Picture. The cases cover clipping, half-open line ranges, sub-canvases, banded
 * vertical gradients, copying and alpha blending of surfaces, filling and framing regions, sunken
 * edges, and ShapeOutside turning a picture into a region of runs.
 */
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/edge.h"
#include "platform/gfx/shape.h"
#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

constexpr Colour kW = Colour::Rgb(255, 255, 255);
constexpr Colour kR = Colour::Rgb(255, 0, 0);
constexpr Colour kB = Colour::Rgb(0, 0, 255);

// A picture written as text, one character per pixel: '.' white, 'r' red,
// 'b' blue.  Makes expectations readable and failures easy to see.
std::vector<std::string> Picture(const Surface& s) {
  std::vector<std::string> rows;
  for (int y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int x = 0; x < s.Width(); ++x) {
      const Colour c = s.At({x, y});
      // Any colour other than the three named ones prints as '?', so a stray shade shows up as a
      // mismatched row.
      row += c == kW ? '.' : c == kR ? 'r' : c == kB ? 'b' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(CanvasTest, DrawsOnlyInsideClipAndSurface) {
  Surface surface({6, 4}, kW);
  // Origin at (1,1); the clip is an L of two rectangles.
  const Region clip = Region(Rect::Sized(0, 0, 2, 3)).Union(Region(Rect::Sized(0, 2, 9, 9)));
  Canvas canvas(surface, {1, 1}, clip);
  // The rectangle covers everything, so the result is exactly the clip inside the surface. Column
  // 0 and row 0 stay white because they lie at negative canvas coordinates.
  canvas.FillRect(Rect::Sized(-5, -5, 50, 50), kR);
  EXPECT_EQ(Picture(surface), (std::vector<std::string>{
                                  "......",
                                  ".rr...",
                                  ".rr...",
                                  ".rrrrr",
                              }));
}

TEST(CanvasTest, LinesAndPixelsAreHalfOpen) {
  Surface surface({5, 4}, kW);
  Canvas canvas(surface);
  // End coordinates are excluded: x from 1 to 4 paints columns 1, 2 and 3, and the vertical line
  // from 1 to 3 paints rows 1 and 2.
  canvas.HorizontalLine(1, 4, 0, kR);
  canvas.VerticalLine(0, 1, 3, kB);
  canvas.HorizontalLine(3, 3, 2, kR);  // empty
  canvas.SetPixel({4, 3}, kB);
  canvas.SetPixel({5, 3}, kB);  // outside: ignored
  EXPECT_EQ(Picture(surface), (std::vector<std::string>{
                                  ".rrr.",
                                  "b....",
                                  "b....",
                                  "....b",
                              }));
}

TEST(CanvasTest, SubCanvasMovesOriginAndNarrowsClip) {
  Surface surface({5, 3}, kW);
  Canvas whole(surface);
  // The sub-canvas takes surface (1,1) as its origin and the 3 x 1 rectangle as its clip. So the
  // oversized fill reaches only surface row 1, columns 1-3, and canvas (0,0) lands on surface
  // (1,1).
  Canvas inner = whole.Sub(Rect::Sized(1, 1, 3, 1));
  inner.FillRect(Rect::Sized(0, 0, 10, 10), kR);
  inner.SetPixel({0, 0}, kB);
  EXPECT_EQ(inner.ClipBounds(), Rect::Sized(0, 0, 3, 1));
  EXPECT_EQ(Picture(surface), (std::vector<std::string>{".....", ".brr.", "....."}));
}

TEST(CanvasTest, VerticalGradientBands) {
  struct Row {
    int height;
    int bands;
    std::vector<int> red_per_row;
    const char* why;
  };
  // Only red is checked; it runs from 0 to 90. Band colours are evenly spaced between the ends, so
  // 3 bands give 0, 45 and 90. Rows are shared out so that the first and last rows get the exact
  // ends: 7 rows over 3 bands split 2, 3, 2.
  const Row rows[] = {
      {4, 2, {0, 0, 90, 90}, "two bands of two rows, ends exact"},
      {4, 4, {0, 30, 60, 90}, "one row per band"},
      {3, 4, {0, 60, 90}, "more bands than rows: both ends still exact"},
      {7, 3, {0, 0, 45, 45, 45, 90, 90}, "middle band takes the rounded middle rows"},
      {5, 1, {0, 0, 0, 0, 0}, "one band is flat"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Surface surface({1, row.height}, kW);
    Canvas canvas(surface);
    canvas.VerticalGradient(surface.Bounds(), Colour::Rgb(0, 200, 10), Colour::Rgb(90, 20, 10),
                            row.bands);
    for (int y = 0; y < row.height; ++y) {
      EXPECT_EQ(surface.At({0, y}).Red(), row.red_per_row[static_cast<std::size_t>(y)]) << y;
    }
  }
  // A 20-row tab in 64 bands, falling channels truncated toward zero.
  Surface tab({1, 20});
  // Red and green fall by 20 and blue by 26. In band 3, -26 * 3 / 63 truncates to -1, which gives
  // the 254 blue expected for row 1.
  Canvas(tab).VerticalGradient(tab.Bounds(), Colour::Rgb(255, 255, 255), Colour::Rgb(235, 235, 229),
                               64);
  EXPECT_EQ(tab.At({0, 0}), Colour::Rgb(255, 255, 255));
  EXPECT_EQ(tab.At({0, 1}), Colour::Rgb(255, 255, 254)) << "band 3: -20*3/63 truncates to 0";
  EXPECT_EQ(tab.At({0, 19}), Colour::Rgb(235, 235, 229));
}

TEST(CanvasTest, DrawSurfaceClipsSourceAndTarget) {
  Surface source({3, 2}, kB);
  source.Set({0, 0}, kR);
  Surface surface({4, 3}, kW);
  Canvas canvas(surface);
  // The source rectangle reaches past the source; the target past the surface.
  canvas.DrawSurface({2, 1}, source, Rect::Sized(0, 0, 9, 9));
  // At (-1,-1) the red source pixel falls off the surface; only source row 1, columns 1-2, lands,
  // as blue at (0,0) and (1,0).
  canvas.DrawSurface({-1, -1}, source, Rect::Sized(0, 0, 3, 2));
  EXPECT_EQ(Picture(surface), (std::vector<std::string>{
                                  "bb..",
                                  "..rb",
                                  "..bb",
                              }));
}

TEST(CanvasTest, BlendWeighsByAlpha) {
  Surface source({3, 1});
  // Alpha 0 must leave the white target untouched, and alpha 255 replaces it. Alpha 128 keeps
  // 127/255 of the white in green and blue, which gives 127.
  source.Set({0, 0}, Colour::Argb(0, 255, 0, 0));
  source.Set({1, 0}, Colour::Argb(255, 255, 0, 0));
  source.Set({2, 0}, Colour::Argb(128, 255, 0, 0));
  Surface surface({3, 1}, kW);
  Canvas(surface).BlendSurface({0, 0}, source);
  EXPECT_EQ(surface.At({0, 0}), kW);
  EXPECT_EQ(surface.At({1, 0}), kR);
  EXPECT_EQ(surface.At({2, 0}), Colour::Rgb(255, 127, 127));
}

TEST(CanvasTest, FillAndFrameRegion) {
  Surface surface({6, 5}, kW);
  Canvas canvas(surface);
  // A plus sign: a pixel stays inside when its four neighbours are in it.
  const Region plus = Region(Rect::Sized(2, 0, 3, 5)).Union(Region(Rect::Sized(0, 1, 6, 3)));
  canvas.FillRegion(plus, kB);
  // The frame goes only on pixels of the region, over the fill; the corners outside the plus stay
  // white.
  canvas.FrameRegion(plus, kR, 1, 1);
  // (2,1) has all four neighbours; (1,1) lacks the one above it.
  EXPECT_EQ(Picture(surface), (std::vector<std::string>{
                                  "..rrr.",
                                  "rrbbbr",
                                  "rbbbbr",
                                  "rrbbbr",
                                  "..rrr.",
                              }));
}

TEST(CanvasTest, SunkenEdgeColours) {
  Surface surface({4, 4}, kW);
  Canvas canvas(surface);
  // The outer ring is shadow on the top and left and highlight on the bottom and right; the inner
  // ring uses dark shadow and light the same way. The bottom-left corner (0,3) also takes the
  // highlight.
  DrawEdge(canvas, surface.Bounds(), Edge::kSunken);
  EXPECT_EQ(surface.At({0, 0}), kButtonShadow);
  EXPECT_EQ(surface.At({3, 0}), kButtonHighlight) << "top-right corner belongs to the right side";
  EXPECT_EQ(surface.At({0, 3}), kButtonHighlight);
  EXPECT_EQ(surface.At({1, 1}), kButtonDarkShadow);
  EXPECT_EQ(surface.At({2, 2}), kButtonLight);
  EXPECT_EQ(EdgeWidth(Edge::kSunken), 2);
}

TEST(ShapeTest, RunsOfNonTransparentPixels) {
  Surface picture({5, 3}, kW);
  picture.Set({1, 0}, kB);
  picture.Set({2, 0}, kR);
  picture.Set({4, 0}, kB);
  picture.Set({0, 2}, kB);
  picture.Set({3, 1}, Colour::Argb(0, 255, 255, 255));  // transparent by colour, whatever alpha
  // A pixel that matches the given colour in red, green and blue is left out, whatever its alpha.
  // The remaining pixels of each row become horizontal runs, listed row by row from the left, so
  // the touching blue and red pixels at (1,0) and (2,0) form one 2-pixel run.
  const Region shape = ShapeOutside(picture, Colour::Rgb(255, 255, 255));
  const std::vector<Rect> expected = {Rect::Sized(1, 0, 2, 1), Rect::Sized(4, 0, 1, 1),
                                      Rect::Sized(0, 2, 1, 1)};
  EXPECT_EQ(shape.Rects(), expected);
}

TEST(CanvasTest, BlendCoverageMixesThroughTheClip) {
  Surface surface({4, 1}, kW);
  // The clip covers columns 0-2 only, so column 3 stays white despite its full coverage.
  Canvas canvas(surface, {0, 0}, Region(Rect::Sized(0, 0, 3, 1)));
  const std::uint8_t coverage[] = {255, 128, 0, 255};
  canvas.BlendCoverage({0, 0}, {4, 1}, coverage, kB);
  EXPECT_EQ(surface.At({0, 0}), kB);
  EXPECT_EQ(surface.At({1, 0}), Colour::Rgb(127, 127, 255)) << "half way, rounded";
  EXPECT_EQ(surface.At({2, 0}), kW) << "no coverage";
  EXPECT_EQ(surface.At({3, 0}), kW) << "outside the clip";
}

TEST(ShapeTest, PillWithWhiteCornersLosesExactlyTheCorners) {
  // The calculate button's picture: 91 x 26 with white corners of 8, 6, 5, 4,
  // 3, 2, 1, 1 pixels at each end of the top eight and bottom eight rows.
  const int corner[8] = {8, 6, 5, 4, 3, 2, 1, 1};
  Surface picture({91, 26}, Colour::Rgb(56, 125, 208));
  for (int i = 0; i < 8; ++i) {
    for (int x = 0; x < corner[i]; ++x) {
      for (int y : {i, 25 - i}) {
        picture.Set({x, y}, kW);
        picture.Set({90 - x, y}, kW);
      }
    }
  }
  const Region shape = ShapeOutside(picture, kW);
  int outside = 0;
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 91; ++x)
      outside += shape.Contains({x, y}) ? 0 : 1;
  }
  EXPECT_EQ(outside, 120);
  // Row 0 loses x 0 to 7, so x 8 is the first pixel kept there. Row 8 has no corner, which keeps
  // the bounds at the full 91 x 26.
  EXPECT_FALSE(shape.Contains({7, 0}));
  EXPECT_TRUE(shape.Contains({8, 0}));
  EXPECT_TRUE(shape.Contains({0, 8}));
  EXPECT_EQ(shape.Bounds(), Rect::Sized(0, 0, 91, 26));
}

}  // namespace
}  // namespace evap::platform
