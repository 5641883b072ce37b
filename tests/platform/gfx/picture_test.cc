// Colours from the form, PNG files, golden comparison, icons and pointers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/colour.h"
#include "platform/gfx/cursor.h"
#include "platform/gfx/golden.h"
#include "platform/gfx/icon.h"
#include "platform/gfx/png.h"
#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

namespace fs = std::filesystem;

// Old output is removed before the folder is made, so checks such as fs::exists see only files
// this test wrote.
fs::path FreshDirectory(const std::string& name) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("evap_gfx_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(ColourTest, FormColoursAreBlueGreenRed) {
  struct Row {
    std::uint32_t stored;
    Colour expected;
    const char* why;
  };
  // The stored value holds red in the low byte, then green, then blue. For example, 0x00B4A791
  // gives red 0x91 = 145, green 0xA7 = 167 and blue 0xB4 = 180. Only the exact high byte 0xFF with
  // zero below it means button face; a high byte of 0x80 is simply dropped.
  const Row rows[] = {
      {0x000000FF, Colour::Rgb(255, 0, 0), "red lives in the low byte"},
      {0x00B4A791, Colour::Rgb(145, 167, 180), "the tab border colour"},
      {0x00FF9933, Colour::Rgb(51, 153, 255), "the link's hover colour"},
      {0xFF000000, kButtonFace, "the button-face marker"},
      {0x00000000, Colour::Rgb(0, 0, 0), "black is no marker"},
      {0x80FFFFFF, Colour::Rgb(255, 255, 255), "another high byte is not the marker"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(ColourFromForm(row.stored), row.expected);
  }
  // The marker is a plain opaque grey, so comparing against it is an ordinary colour comparison.
  EXPECT_EQ(kButtonFace, Colour::Rgb(240, 240, 240));
}

// One odd pixel in the last corner makes a round trip fail if it swaps axes or drops the last row
// or column.
Surface Sample() {
  Surface s({5, 3}, Colour::Rgb(10, 20, 30));
  s.Set({4, 2}, Colour::Rgb(255, 0, 128));
  return s;
}

TEST(PngTest, WritesAndReadsBack) {
  const fs::path dir = FreshDirectory("png");
  ASSERT_TRUE(WritePng(Sample(), dir / "sample.png").ok());
  auto back = ReadPng(dir / "sample.png");
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_EQ(*back, Sample());

  // Writing an empty surface and writing into a folder that does not exist must both fail, and a
  // failed read must name the file.
  EXPECT_FALSE(WritePng(Surface(), dir / "empty.png").ok());
  EXPECT_FALSE(WritePng(Sample(), dir / "no" / "such" / "dir.png").ok());
  auto missing = ReadPng(dir / "missing.png");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("missing.png"), std::string::npos);
}

TEST(PngTest, KeepsAlphaOnlyWhenAsked) {
  const fs::path dir = FreshDirectory("png_alpha");
  Surface translucent({3, 2}, Colour::Argb(0, 0, 0, 0));
  translucent.Set({1, 0}, Colour::Argb(128, 200, 100, 50));
  translucent.Set({2, 1}, Colour::Rgb(1, 2, 3));

  // With kKeep, reading back gives exactly the same surface. This includes fully transparent
  // pixels and the half-alpha pixel, whose colour channels come back unscaled.
  ASSERT_TRUE(WritePng(translucent, dir / "kept.png", PngAlpha::kKeep).ok());
  auto kept = ReadPng(dir / "kept.png");
  ASSERT_TRUE(kept.ok()) << kept.error().message;
  EXPECT_EQ(*kept, translucent) << "straight alpha comes back unchanged";

  // By default alpha is dropped: the transparent black pixel reads as opaque black, and the
  // half-alpha pixel keeps its colour at full opacity.
  ASSERT_TRUE(WritePng(translucent, dir / "dropped.png").ok());
  auto dropped = ReadPng(dir / "dropped.png");
  ASSERT_TRUE(dropped.ok()) << dropped.error().message;
  EXPECT_EQ(dropped->At({0, 0}), Colour::Rgb(0, 0, 0)) << "a screenshot is opaque";
  EXPECT_EQ(dropped->At({1, 0}), Colour::Rgb(200, 100, 50));
}

TEST(GoldenTest, MismatchNamesFirstPixelAndWritesImages) {
  const fs::path dir = FreshDirectory("golden");
  ASSERT_TRUE(WritePng(Sample(), dir / "window.png").ok());
  // A golden compared with itself passes before the mismatch cases start.
  EXPECT_TRUE(MatchGolden(Sample(), dir / "window.png", dir / "out").ok());

  Surface changed = Sample();
  // Two pixels change. At (3, 1) red goes from 10 to 12, a difference of 2. At (1, 2) the pixel
  // turns black. The pixels are reported in row order, so (3, 1) in row 1 comes first.
  changed.Set({3, 1}, Colour::Rgb(12, 20, 30));
  changed.Set({1, 2}, Colour::Rgb(0, 0, 0));
  const Status exact = MatchGolden(changed, dir / "window.png", dir / "out");
  ASSERT_FALSE(exact.ok());
  EXPECT_NE(
      exact.error().message.find("2 pixels differ; first at (3, 1): expected #0A141E, got #0C141E"),
      std::string::npos)
      << exact.error().message;
  // A mismatch writes three images into the out folder, each named after the golden file's stem.
  for (const char* file : {"window.actual.png", "window.expected.png", "window.diff.png"}) {
    EXPECT_TRUE(fs::exists(dir / "out" / file)) << file;
  }
  auto diff = ReadPng(dir / "out" / "window.diff.png");
  ASSERT_TRUE(diff.ok());
  EXPECT_EQ(diff->At({3, 1}), Colour::Rgb(255, 0, 0));
  EXPECT_NE(diff->At({0, 0}), Colour::Rgb(255, 0, 0));

  // A tolerance of 2 forgives the channel difference of exactly 2 at (3, 1), so the limit is
  // inclusive. The black pixel differs by up to 30 and is still counted.
  const Status tolerant = MatchGolden(changed, dir / "window.png", dir / "out", 2);
  ASSERT_FALSE(tolerant.ok()) << "a tolerance of 2 forgives (3,1) but not (1,2)";
  EXPECT_NE(tolerant.error().message.find("1 pixels differ; first at (1, 2)"), std::string::npos);

  // When sizes differ, the message gives the two sizes instead of a pixel count.
  const Status resized = MatchGolden(Surface({2, 2}), dir / "window.png", dir / "out");
  ASSERT_FALSE(resized.ok());
  EXPECT_NE(resized.error().message.find("expected 5 x 3, got 2 x 2"), std::string::npos);

  // A golden that does not exist still fails, but the actual image is written anyway.
  const Status missing = MatchGolden(Sample(), dir / "new.png", dir / "out");
  ASSERT_FALSE(missing.ok());
  EXPECT_TRUE(fs::exists(dir / "out" / "new.actual.png"));
}

// Images are added out of size order, so picking the exact size, or else the nearest larger one,
// cannot depend on insertion order.
TEST(IconTest, PicksExactSizeElseScalesTheNearestLarger) {
  Icon icon;
  EXPECT_TRUE(icon.ImageFor(16).IsEmpty());
  Surface big({32, 32}, Colour::Rgb(0, 0, 200));
  big.Set({0, 0}, Colour::Argb(0, 255, 0, 0));  // transparent red lends no colour
  icon.AddImage(Surface({48, 48}, Colour::Rgb(1, 1, 1)));
  icon.AddImage(big);
  icon.AddImage(Surface({16, 16}, Colour::Rgb(9, 9, 9)));

  EXPECT_EQ(icon.ImageFor(16).At({5, 5}), Colour::Rgb(9, 9, 9));
  EXPECT_EQ(icon.ImageFor(48).At({5, 5}), Colour::Rgb(1, 1, 1));
  // Scaling 32 down to 16 makes each output pixel from a 2 x 2 block. The top-left block holds one
  // transparent red and three opaque blue pixels. Alpha is 3*255/4 = 191.25, which becomes 191,
  // and colour is weighted by alpha, so the red adds nothing.
  const Surface half = [] {
    Icon only_big;
    Surface s({32, 32}, Colour::Rgb(0, 0, 200));
    s.Set({0, 0}, Colour::Argb(0, 255, 0, 0));
    only_big.AddImage(std::move(s));
    return only_big.ImageFor(16);
  }();
  ASSERT_EQ(half.GetSize(), (Size{16, 16}));
  EXPECT_EQ(half.At({0, 0}), Colour::Argb(191, 0, 0, 200)) << "three opaque blue of four";
  // There is no 24 image, so the nearest larger one, 32 with blue 200, is used rather than 48.
  EXPECT_EQ(icon.ImageFor(24).At({5, 5}).Blue(), 200) << "24 comes from 32, not from 48";
  // 64 is larger than every image, yet the result still comes back at the requested size.
  EXPECT_EQ(icon.ImageFor(64).GetSize(), (Size{64, 64}));
}

TEST(CursorTest, TwoColourRows) {
  // '#' is black, '.' is white and a blank is transparent. The hot spot must lie inside the rows.
  const std::vector<std::string_view> rows = {"#. ", " #."};
  auto cursor = CursorFromRows(rows, {1, 1});
  ASSERT_TRUE(cursor.ok()) << cursor.error().message;
  EXPECT_EQ(cursor->image.At({0, 0}), Colour::Rgb(0, 0, 0));
  EXPECT_EQ(cursor->image.At({1, 0}), Colour::Rgb(255, 255, 255));
  EXPECT_EQ(cursor->image.At({2, 0}).Alpha(), 0);
  EXPECT_EQ(cursor->hot_spot, (Point{1, 1}));

  const std::vector<std::string_view> ragged = {"##", "#"};
  const std::vector<std::string_view> odd = {"#x"};
  // Refused inputs: rows of unequal length, a character outside the three, a hot spot at x 3 past
  // a width of 3, and no rows at all.
  EXPECT_FALSE(CursorFromRows(ragged, {0, 0}).ok());
  EXPECT_FALSE(CursorFromRows(odd, {0, 0}).ok());
  EXPECT_FALSE(CursorFromRows(rows, {3, 0}).ok());
  EXPECT_FALSE(CursorFromRows({}, {0, 0}).ok());
  EXPECT_EQ(ArrowCursor()->shape, CursorShape::kArrow);
  EXPECT_EQ(ArrowCursor()->hot_spot, (Point{0, 0}));
}

}  // namespace
}  // namespace evap::platform
