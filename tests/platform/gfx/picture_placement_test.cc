/*
 * Checks where DrawPicture puts a picture inside an area of a white 6 x 5 surface for each of the
 * four placements. A small checker picture is used, and Picture turns the surface back into rows
 * of characters, so each expected result reads as a tiny drawing. Further tests check that
 * centring shrinks a larger picture and keeps its proportions, that drawing stays inside the
 * canvas clip, and that an empty picture, an empty area or a zero-wide scale result draws nothing.
 */
#include "platform/gfx/picture_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

constexpr Colour kW = Colour::Rgb(255, 255, 255);
constexpr Colour kR = Colour::Rgb(255, 0, 0);
constexpr Colour kB = Colour::Rgb(0, 0, 255);
constexpr Colour kG = Colour::Rgb(0, 255, 0);

// '.' white, 'r' red, 'b' blue, 'g' green.
std::vector<std::string> Picture(const Surface& s) {
  std::vector<std::string> rows;
  for (int y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int x = 0; x < s.Width(); ++x) {
      const Colour c = s.At({x, y});
      // Any colour outside the four maps to '?', so a blended or unexpected pixel shows up in the
      // failure instead of passing for a neighbour.
      row += c == kW ? '.' : c == kR ? 'r' : c == kB ? 'b' : c == kG ? 'g' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// r b
// g r
Surface Checker() {
  // The surface is filled red first and then two corners are overwritten, leaving red on the
  // diagonal, so a tiled or stretched copy shows both its repeat and its scale.
  Surface s({2, 2}, kR);
  s.Set({1, 0}, kB);
  s.Set({0, 1}, kG);
  return s;
}

TEST(PicturePlacementTest, FourPlacementsInsideTheArea) {
  struct Row {
    PicturePlacement placement;
    Rect area;
    std::vector<std::string> expected;
    const char* why;
  };
  // Worked cases: kTiled over 5 x 3 at (1, 1) repeats r b across columns 1 to 5 and ends on r
  // where the area stops. kCentred puts the 2 x 2 picture at ((6-2)/2, (4-2)/2) = (2, 1).
  // kStretched doubles each source pixel into a 2 x 2 block across rows 1 to 4.
  const std::vector<Row> rows = {
      {PicturePlacement::kTopLeft,
       Rect::Sized(1, 1, 4, 3),
       {"......", ".rb...", ".gr...", "......", "......"},
       "at its own size from the area's corner"},
      {PicturePlacement::kTiled,
       Rect::Sized(1, 1, 5, 3),
       {"......", ".rbrbr", ".grgrg", ".rbrbr", "......"},
       "repeated and cut off at the area's edges"},
      {PicturePlacement::kCentred,
       Rect::Sized(0, 0, 6, 4),
       {"......", "..rb..", "..gr..", "......", "......"},
       "a small picture keeps its size in the middle"},
      {PicturePlacement::kStretched,
       Rect::Sized(0, 1, 4, 4),
       {"......", "rrbb..", "rrbb..", "ggrr..", "ggrr.."},
       "scaled to cover the area"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Each row gets a fresh white target, so pixels from one placement cannot leak into the next
    // row's expectation.
    Surface target({6, 5}, kW);
    Canvas canvas(target);
    DrawPicture(canvas, Checker(), row.area, row.placement);
    EXPECT_EQ(Picture(target), row.expected);
  }
}

TEST(PicturePlacementTest, CentredShrinksALargePictureKeepingItsProportions) {
  // 8 x 4, left half red and right half blue, into 4 x 4: 4 x 2, centred.
  Surface wide({8, 4}, kR);
  // Worked: 8 x 4 into 4 x 4 is limited by width, 4/8 = 1/2, giving 4 x 2, which is centred down
  // by (4-2)/2 = 1, so rows 1 and 2 are painted.
  Canvas(wide).FillRect(Rect::Sized(4, 0, 4, 4), kB);
  Surface target({4, 4}, kW);
  Canvas canvas(target);
  DrawPicture(canvas, wide, target.Bounds(), PicturePlacement::kCentred);
  EXPECT_EQ(Picture(target), (std::vector<std::string>{"....", "rrbb", "rrbb", "...."}));
}

TEST(PicturePlacementTest, KeepsToTheClipAndToleratesEmptyInput) {
  Surface target({4, 2}, kW);
  // The clip is one column wide, so tiling over the whole surface may only paint column 0, giving
  // r above g.
  Canvas clipped(target, {0, 0}, Region(Rect::Sized(0, 0, 1, 2)));
  DrawPicture(clipped, Checker(), target.Bounds(), PicturePlacement::kTiled);
  EXPECT_EQ(Picture(target), (std::vector<std::string>{"r...", "g..."}));

  Canvas canvas(target);
  // The expectation is the same as before, so neither the empty picture nor the zero-width area
  // wrote a pixel.
  DrawPicture(canvas, Surface(), target.Bounds(), PicturePlacement::kStretched);
  DrawPicture(canvas, Checker(), Rect::Sized(2, 0, 0, 2), PicturePlacement::kStretched);
  EXPECT_EQ(Picture(target), (std::vector<std::string>{"r...", "g..."}));
  EXPECT_TRUE(ScaleNearest(Checker(), {0, 3}).IsEmpty());
}

}  // namespace
}  // namespace evap::platform
