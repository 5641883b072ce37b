// Drawing text: placement, transparency, lines, clipping and the look.
#include "platform/font/draw_text.h"

#include <gtest/gtest.h>

#include "platform/gfx/golden.h"
#include "tests/platform/font/text_samples.h"
#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

// White paper and black ink; one-bit glyphs leave only these two colours, so any third colour
// proves blending.
constexpr Colour kPaper = Colour::Rgb(255, 255, 255);
constexpr Colour kInk = Colour::Rgb(0, 0, 0);

// The smallest rectangle holding every pixel that is not `background`.
Rect InkBounds(const Surface& surface, Colour background) {
  // Starts inverted, with left and top at the surface's far corner and right and bottom at 0, so
  // the first non-background pixel sets all four edges; with no such pixel the rect stays empty
  // and Rect{} is returned.
  Rect ink{surface.Width(), surface.Height(), 0, 0};
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.At({x, y}) == background) continue;
      // Right and bottom are one past the last ink pixel, so a single ink pixel at (3, 4) gives
      // {3, 4, 4, 5}.
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  return ink.IsEmpty() ? Rect{} : ink;
}

Surface Drawn(Size size, const Font& font, const std::string& gbk, const Rect& box,
              const TextFormat& format, Colour background = kPaper) {
  // Every pixel starts as background, so InkBounds with the same colour finds only what DrawText
  // painted.
  Surface surface(size, background);
  Canvas canvas(surface);
  DrawText(canvas, font, gbk, box, format, kInk);
  return surface;
}

FontDescription Sized(int pixels) {
  FontDescription d = DefaultFontDescription();
  d.pixel_height = pixels;
  return d;
}

TEST(DrawTextTest, AlignmentsPlaceOneLineInTheBox) {
  const Font& font = *DefaultFont();
  const std::string text = Gbk("蒸发");  // 24 x 12
  const Rect box = Rect::Sized(10, 5, 100, 30);
  // The default top-left placement is the reference; the rows compare ink bounds rather than cell
  // bounds, since a glyph's ink need not fill its 12-pixel cell.
  const Rect at_top_left = InkBounds(Drawn({120, 40}, font, text, box, {}), kPaper);
  ASSERT_FALSE(at_top_left.IsEmpty());
  EXPECT_GE(at_top_left.left, 10);
  EXPECT_GE(at_top_left.top, 5);
  struct Row {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    Point shift;
    const char* why;
  };
  // The box runs 10..110 across and 5..35 down, and the two characters are 24 by 12, so centring
  // shifts by 38, right alignment by 76, middle alignment by 9 and bottom alignment by 30 - 12 =
  // 18.
  const Row rows[] = {
      {HorizontalAlignment::kCentre, VerticalAlignment::kTop, {38, 0}, "(100 - 24) / 2"},
      {HorizontalAlignment::kRight, VerticalAlignment::kTop, {76, 0}, "flush right"},
      {HorizontalAlignment::kLeft, VerticalAlignment::kMiddle, {0, 9}, "(5 + 35 - 12) / 2 - 5"},
      {HorizontalAlignment::kLeft, VerticalAlignment::kBottom, {0, 18}, "flush with the bottom"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const TextFormat format{.horizontal = row.horizontal, .vertical = row.vertical};
    EXPECT_EQ(InkBounds(Drawn({120, 40}, font, text, box, format), kPaper),
              at_top_left.Offset(row.shift));
  }
}

TEST(DrawTextTest, OnlyTheGlyphsPixelsChange) {
  // A background other than white shows that drawing leaves every pixel outside the glyphs
  // untouched rather than filling the box.
  const Colour background = Colour::Rgb(12, 34, 56);
  const Surface surface =
      Drawn({30, 14}, *DefaultFont(), Gbk("蒸"), Rect::Sized(0, 0, 30, 14), {}, background);
  int ink = 0;
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 30; ++x) {
      const Colour c = surface.At({x, y});
      ASSERT_TRUE(c == background || c == kInk)
          << x << "," << y << ": one-bit glyphs blend nothing";
      if (c == kInk) {
        ++ink;
        // All ink stays inside the first character's 12 by 12 cell at the default font size.
        EXPECT_LT(x, 12);
        EXPECT_LT(y, 12);
      }
    }
  }
  EXPECT_GT(ink, 30);
}

TEST(DrawTextTest, LinesUnderlinesAndAccessKeys) {
  const Font& font = *DefaultFont();
  const Rect box = Rect::Sized(0, 0, 40, 30);
  // The access key's underline: the last row of the line, under 'a' only.
  const Surface key = Drawn({40, 30}, font, "&ab", box, {});
  // Row 11 is the last row of the 12-pixel line; the underline covers x 0..5, the 6 pixels of 'a',
  // and nothing under 'b'.
  for (int x = 0; x < 12; ++x) {
    EXPECT_EQ(key.At({x, 11}) == kInk, x < 6) << x;
  }
  FontDescription lined = DefaultFontDescription();
  lined.underline = true;
  lined.strike_out = true;
  const Surface both = Drawn({40, 30}, *OpenFont(lined), "ab", box, {});
  // The underline on row 11 and the strike-out on row 5 both span "ab", 12 pixels, and stop there.
  for (int x = 0; x < 14; ++x) {
    EXPECT_EQ(both.At({x, 11}) == kInk, x < 12) << "underline " << x;
    EXPECT_EQ(both.At({x, 5}) == kInk, x < 12) << "strike-out " << x;
  }
  // Word wrap: the second line starts one line height lower.
  const Surface two =
      Drawn({40, 30}, font, Gbk("蒸蒸"), Rect::Sized(0, 0, 20, 30), {.lines = LineMode::kWordWrap});
  // The 20-pixel box holds one 12-pixel character per line, so the text takes two lines; the ink
  // spans 12 for the line step plus the 11 rows of one glyph's ink.
  EXPECT_EQ(InkBounds(two, kPaper).bottom - InkBounds(two, kPaper).top, 12 + 11);
}

TEST(DrawTextTest, ClipsToTheBoxUnlessTold) {
  const Font& font = *DefaultFont();
  // The box runs from 5 to 15 across, far narrower than the four characters' 48 pixels.
  const Rect box = Rect::Sized(5, 0, 10, 12);
  const std::string text = Gbk("蒸发指数");
  EXPECT_EQ(InkBounds(Drawn({60, 12}, font, text, box, {}), kPaper).right, 15);
  const Rect unclipped =
      InkBounds(Drawn({60, 12}, font, text, box, {.clipping = TextClipping::kNone}), kPaper);
  // Unclipped, the text runs from 5 to 53, so some ink lies past 40.
  EXPECT_GT(unclipped.right, 40);
}

TEST(DrawTextTest, LargeFontsBlendTheirEdges) {
  const auto kai = OpenFont([] {
    FontDescription d = DefaultFontDescription();
    d.face_gbk = Gbk("楷体_GB2312");
    d.pixel_height = 29;
    return d;
  }());
  // The large Kai face is drawn smoothed, so some pixel lies between paper and ink.
  const Surface surface = Drawn({40, 30}, *kai, Gbk("蒸"), Rect::Sized(0, 0, 40, 30), {});
  bool between = false;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Colour c = surface.At({x, y});
      if (c != kPaper && c != kInk) between = true;
    }
  }
  EXPECT_TRUE(between);
  EXPECT_EQ(MeasureText(*kai, Gbk("蒸发指数计算法"), {}, 0), (Size{7 * 29, 29}));
}

// The description page's text, wrapped at 410 pixels on the button face.
TEST(DrawTextTest, DescriptionLooksRight) {
  const auto font = OpenFont(Sized(16));
  const std::string text = DescriptionText();
  Surface surface({410, 272}, kButtonFace);
  Canvas canvas(surface);
  DrawText(canvas, *font, text, surface.Bounds(), {.lines = LineMode::kWordWrap}, kInk);
  // One-bit glyphs, drawn from the face's own pictures: exact.
  const Status match =
      MatchGolden(surface, EVAP_GOLDEN_DIR "/text_description.png", EVAP_GOLDEN_OUT);
  EXPECT_TRUE(match.ok()) << match.error().message;
}

}  // namespace
}  // namespace evap::platform
