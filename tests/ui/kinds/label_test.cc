// The label kind on the headless screen: the form's own labels, how a label
// draws (alignment, wrapping, access keys, effects, borders, backgrounds,
// pictures), its properties, its kind data and the life of its control.

#include "ui/kinds/label.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/font/draw_text.h"
#include "platform/font/text_layout.h"
#include "platform/gfx/edge.h"
#include "platform/gfx/png.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"
#include "tests/platform/printers.h"
#include "tests/ui/kinds/kind_desk.h"
#include "ui/form/form_reader.h"
#include "ui/kinds/component_libraries.h"
#include "ui/kinds/form_font.h"

namespace evap::ui {
namespace {

using platform::Colour;
using platform::Point;
using platform::Rect;
using platform::Surface;
using testing::KindDesk;

// Colours as the screen surface reports them.
constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
constexpr Colour kBlack = Colour::Rgb(0, 0, 0);
constexpr Colour kBlue = Colour::Rgb(0, 0, 255);
constexpr Colour kRed = Colour::Rgb(255, 0, 0);
// Form colours keep red in the low byte and blue in the high byte, so kFormBlue is 0x00FF0000 and
// draws as kBlue.
constexpr FormColour kFormWhite = 0x00FFFFFF;
constexpr FormColour kFormBlue = 0x00FF0000;
constexpr FormColour kFormRed = 0x000000FF;

// A unit of the main window's form as the program embeds it.
const Unit& FormUnit(std::uint32_t id) {
  // The function-local static reads the embedded form only on the first call, so every test shares
  // its units and the references returned stay valid.
  static const Result<FormDescription> form =
      ReadFormDescription(resources::FormDescriptionBytes(), 1);
  // Every caller needs a real unit, so a failed read or an unknown id is checked here rather than
  // handed back.
  EVAP_CHECK(form.ok());
  // Only the form's first window is searched.
  const WindowTemplate& window = form->windows.at(0);
  const std::optional<std::size_t> index = window.FindUnit(id);
  EVAP_CHECK(index.has_value());
  return window.UnitAt(*index);
}

Rect RectOf(const Unit& unit) {
  return Rect::Sized(unit.left, unit.top, unit.width, unit.height);
}

// Decodes a unit's kind data as a label; tests use it both to feed labels and to take fields such
// as the font from the form.
LabelData FormLabel(std::uint32_t id) {
  Result<LabelData> data = LabelData::Decode(FormUnit(id).kind_data);
  EVAP_CHECK(data.ok());
  return *data;
}

// Font A of the form: 宋体, 16 pixels.
FontBlock FontA() {
  // Dereferences the oxygen label's optional font, so that label must carry one.
  return *FormLabel(resources::kOxygenLabelId).font;
}

// The smallest rectangle of `area` holding every pixel that is not
// `background`; empty when there is none.
Rect InkBounds(const Surface& shot, const Rect& area, Colour background) {
  // The rectangle starts inverted, right edge as left and bottom as top, so the first inked pixel
  // sets all four edges and an area with no ink stays empty.
  Rect ink{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      // SameRgb compares colour only, so a background-coloured pixel counts as blank whatever else
      // it holds.
      if (shot.At({x, y}).SameRgb(background)) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  // Returning Rect{} makes every inkless result compare equal, whatever area was searched.
  return ink.IsEmpty() ? Rect{} : ink;
}

// The pixels of `area` of a shot, as a surface of their own.
Surface Cut(const Surface& shot, const Rect& area) {
  // The part's coordinates start at 0: pixel (area.left, area.top) of the shot becomes (0, 0).
  Surface part(area.GetSize());
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x)
      part.Set({x, y}, shot.At({area.left + x, area.top + y}));
  }
  return part;
}

// A 24-bit BMP file of `pixels` (rows top to bottom).
std::vector<std::uint8_t> Bmp(const std::vector<std::vector<Colour>>& pixels) {
  const int height = static_cast<int>(pixels.size());
  // `pixels` must hold at least one row, and every row must be as wide as the first.
  const int width = static_cast<int>(pixels.front().size());
  // Each row is padded to a multiple of 4 bytes: a 2-pixel row has 6 bytes of colour and a stride
  // of (6 + 3) / 4 * 4 = 8.
  const int stride = (width * 3 + 3) / 4 * 4;
  // 54 bytes are the 14-byte file header and the 40-byte info header; the rows follow at once, and
  // the zero fill leaves every unwritten field and padding byte 0.
  std::vector<std::uint8_t> file(54 + static_cast<std::size_t>(stride * height), 0);
  // Writes `value` little-endian into `bytes` bytes starting at `at`.
  auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  // The header fields: file size, pixel offset 54, info header size 40, then width and height.
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(-height), 4);  // top-down
  // One plane and 24 bits per pixel; the compression field stays 0 from the fill.
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Colour c = pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const std::size_t at = 54 + static_cast<std::size_t>(y * stride + x * 3);
      // BMP stores each pixel in blue, green, red order.
      file[at] = c.Blue();
      file[at + 1] = c.Green();
      file[at + 2] = c.Red();
    }
  }
  return file;
}

// Labels on the desk's white parent window, each shown once made.
class LabelTest : public ::testing::Test {
 protected:
  // Returns nullptr when CreateLabel refuses the data; otherwise the label is shown, kept alive in
  // labels_, and the desk runs so it is painted before the caller looks.
  Component* Add(std::span<const std::uint8_t> kind_data, Rect rect) {
    std::unique_ptr<Component> label = CreateLabel(desk_.Params(kind_data, rect));
    if (label == nullptr) return nullptr;
    desk_.windows.Show(label->Control(), platform::Visibility::kShown);
    labels_.push_back(std::move(label));
    desk_.Run();
    return labels_.back().get();
  }
  // For data a test built itself, refusal means the test is broken, so it is checked and a
  // reference returned.
  Component& Add(const LabelData& data, Rect rect) {
    Component* label = Add(data.Encode(), rect);
    EVAP_CHECK(label != nullptr);
    return *label;
  }
  // The parent's client area as it is on the screen now.
  Surface Shot() {
    // Running first flushes any pending paint, such as one a property write caused.
    desk_.Run();
    return desk_.windows.Snapshot(desk_.parent);
  }

  // Declared before labels_, so the labels are destroyed first, while the desk's window system
  // still exists.
  KindDesk desk_;
  std::vector<std::unique_ptr<Component>> labels_;
};

// --- The form's labels ----------------------------------------------------------

TEST_F(LabelTest, TitleIsBlueKaiCentredInItsOwnWidth) {
  const Unit& unit = FormUnit(resources::kTitleLabelId);
  const LabelData data = FormLabel(resources::kTitleLabelId);
  // Only effect 1 draws a white copy that white cannot show, so this keeps the pixel checks below
  // meaningful.
  ASSERT_EQ(data.effect, 1u);
  Add(std::span<const std::uint8_t>(unit.kind_data), RectOf(unit));
  const Surface shot = Shot();
  const Rect label = RectOf(unit);  // 24, 8, 394 x 40

  // Only blue text on white: the white copy of effect 1 cannot be seen, and
  // every edge pixel of the smoothed Kai glyphs lies between blue and white.
  const Rect ink = InkBounds(shot, label, kWhite);
  ASSERT_FALSE(ink.IsEmpty());
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      const Colour c = shot.At({x, y});
      // Full blue with equal red and green puts a pixel on the line from white to pure blue, which
      // covers smoothed edges too.
      ASSERT_TRUE(c.Blue() == 255 && c.Red() == c.Green()) << x << ", " << y;
    }
  }
  // Seven ideographs of 29 pixels, centred on x = 24 + 394 / 2 = 221.
  const auto kai = FormFont(data.font);
  EXPECT_EQ(kai->Metrics().height, 29);
  // The ink of seven ideographs is wider than six 29-pixel cells and no wider than seven.
  EXPECT_GT(ink.Width(), 6 * 29);
  EXPECT_LE(ink.Width(), 7 * 29);
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 221.0, 3.0);
  EXPECT_GT(ink.Height(), 20) << "a large font, not the 12-pixel default";

  // Pixel for pixel the text in 楷体 centred in the label's box.
  Surface expected(label.GetSize(), kWhite);
  platform::Canvas canvas(expected);
  platform::DrawText(canvas, *kai, data.text, expected.Bounds(),
                     {.horizontal = platform::HorizontalAlignment::kCentre,
                      .vertical = platform::VerticalAlignment::kMiddle},
                     kBlue);
  EXPECT_EQ(Cut(shot, label), expected);
}

TEST_F(LabelTest, OxygenLabelIsBlackSongLeftAndInTheMiddle) {
  const Unit& unit = FormUnit(resources::kOxygenLabelId);
  Add(std::span<const std::uint8_t>(unit.kind_data), RectOf(unit));
  const Surface shot = Shot();
  const Rect label = RectOf(unit);  // 54, 42, 116 x 24
  const Rect ink = InkBounds(shot, label, kWhite);
  ASSERT_FALSE(ink.IsEmpty());
  // One-bit 16-pixel glyphs: pure black on white.
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      const Colour c = shot.At({x, y});
      ASSERT_TRUE(c.SameRgb(kWhite) || c.SameRgb(kBlack)) << x << ", " << y;
    }
  }
  // The 16-pixel line stands at (24 - 16) / 2 = 4 below the label's top.
  EXPECT_GE(ink.top, 42 + 4);
  EXPECT_LE(ink.bottom, 42 + 4 + 16);
  EXPECT_GE(ink.Height(), 13) << "ideographs of a 16-pixel font";
  // Ink starting within 2 pixels of the label's left edge shows left alignment.
  EXPECT_LE(ink.left, 54 + 2) << "left-aligned";
}

TEST_F(LabelTest, VerticalAlignmentPlacesOneLine) {
  struct Row {
    std::uint32_t vertical_alignment;
    int line_top;  // in a 40-pixel label, for a 16-pixel line
    const char* why;
  };
  const Row rows[] = {
      {0, 0, "top"},
      {1, 12, "middle: (40 - 16) / 2"},
      {2, 24, "bottom: 40 - 16"},
  };
  // The top-aligned reference at (10, 10) gives the glyphs' own offset from their line top, so
  // each row's expectation adds only the line's shift, e.g. top_ink - 10 + 12 for the middle.
  LabelData data = FormLabel(resources::kOxygenLabelId);
  data.vertical_alignment = 0;
  Add(data, Rect::Sized(10, 10, 120, 40));
  const int top_ink = InkBounds(Shot(), Rect::Sized(10, 10, 120, 40), kWhite).top;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    data.vertical_alignment = row.vertical_alignment;
    // Each alignment gets its own label 50 pixels lower, at y 60, 110 and 160, so none covers
    // another.
    const Rect rect = Rect::Sized(10, 60 + 50 * static_cast<int>(row.vertical_alignment), 120, 40);
    Add(data, rect);
    EXPECT_EQ(InkBounds(Shot(), rect, kWhite).top - rect.top, top_ink - 10 + row.line_top);
  }
}

TEST_F(LabelTest, DescriptionWrapsAtItsWidthOnTheButtonFace) {
  const Unit& unit = FormUnit(resources::kDescriptionLabelId);
  Add(std::span<const std::uint8_t>(unit.kind_data), RectOf(unit));
  const Surface shot = Shot();
  const Rect label = RectOf(unit);  // 8, 24, 410 x 272
  // Both corners show the label's background is the button face, not the parent's white.
  EXPECT_EQ(shot.At({label.left, label.top}), platform::kButtonFace);
  EXPECT_EQ(shot.At({label.right - 1, label.bottom - 1}), platform::kButtonFace);
  // Lines of 16 pixels from the top.  With 25 ideographs to a 410-pixel
  // line: "    " (nothing seen), the title sentence, an empty line, the long
  // sentence in three lines, an empty line, "公式如下：", the formula (416
  // pixels: its final "。" goes to a line of its own), an empty line, and
  // the last sentence in four lines.
  const bool inked[] = {false, true, false, true, true, true, false, true,
                        true,  true, false, true, true, true, true};
  for (int line = 0; line < 17; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    const Rect band = Rect::Sized(label.left, label.top + 16 * line, label.Width(), 16);
    const Rect ink = InkBounds(shot, band, platform::kButtonFace);
    EXPECT_EQ(!ink.IsEmpty(), line < 15 && inked[line]);
    // The first line of each long sentence: 4 spaces and 23 ideographs fill
    // 400 of the 410 pixels.
    if (line == 3 || line == 8 || line == 11) {
      // Ink reaching past 390 of the 410 pixels shows the line is full.
      EXPECT_GT(ink.right, label.left + 390);
    }
    if (line == 9) {
      EXPECT_LE(ink.right, label.left + 16) << "the lone 。";
    }
  }
}

// --- Drawing ----------------------------------------------------------------------

TEST_F(LabelTest, AmpersandUnderlinesTheNextCharacterAndIsNotShown) {
  LabelData plain = FormLabel(resources::kOxygenLabelId);
  // Top alignment puts both texts on the same rows, so the two labels can be compared pixel for
  // pixel.
  plain.vertical_alignment = 0;
  plain.text = "aXc";
  LabelData marked = plain;
  marked.text = "a&Xc";
  const Rect plain_rect = Rect::Sized(10, 10, 100, 24);
  const Rect marked_rect = Rect::Sized(10, 50, 100, 24);
  Add(plain, plain_rect);
  Add(marked, marked_rect);
  const Surface shot = Shot();
  const Surface without = Cut(shot, plain_rect);
  const Surface with = Cut(shot, marked_rect);

  // The same text, and under "X" (from 8 to 16 of the 16-pixel font's
  // 8-pixel half-width characters) one underline row.
  const auto font = FormFont(plain.font);
  // CharacterEdges gives the x positions between characters, so edges[1] to edges[2] spans the X.
  const std::vector<int> edges = platform::CharacterEdges(*font, "aXc");
  const int row = font->Metrics().underline_row;
  for (int y = 0; y < with.Height(); ++y) {
    for (int x = 0; x < with.Width(); ++x) {
      const bool underline = y == row && x >= edges[1] && x < edges[2];
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      // Every other pixel must equal the plain label's, so the & draws nothing and takes no width.
      ASSERT_EQ(with.At({x, y}), underline ? kBlack : without.At({x, y}));
    }
  }
}

// Each effect is the text's own ink pattern drawn twice: a copy in its
// colour at its offset, then the text at its own offset.
TEST_F(LabelTest, EffectsDrawACopyUnderTheText) {
  struct Row {
    std::uint32_t effect;
    Colour copy;
    Point copy_at;
    Point text_at;
    const char* why;
  };
  const Row rows[] = {
      {1, kWhite, {1, 1}, {0, 0}, "white copy 1 right and down"},
      {2, kWhite, {0, 0}, {1, 1}, "white copy in place, text 1 right and down"},
      {3, kBlack, {2, 2}, {0, 0}, "black copy 2 right and down"},
  };
  LabelData data = FormLabel(resources::kOxygenLabelId);
  data.text =
      "\xD5\xF4\xB7\xA2"
      "Ab";  // 蒸发Ab
  // Blue text on red: neither copy colour is the background, so each copy shows.
  data.text_colour = kFormBlue;
  data.background_colour = kFormRed;
  data.horizontal_alignment = 1;
  const Rect plain_rect = Rect::Sized(10, 10, 120, 40);
  Add(data, plain_rect);
  // The plain label's blue pixels are taken as the text's ink pattern for every row.
  const Surface plain = Cut(Shot(), plain_rect);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    data.effect = row.effect;
    // Each effect has its own label below the plain one: effect 1 at y 60, 2 at 110, 3 at 160.
    const Rect rect = Rect::Sized(10, 10 + 50 * static_cast<int>(row.effect), 120, 40);
    Add(data, rect);
    Surface expected(plain.GetSize(), kRed);
    // The copy is painted first and the text over it, so where both land the text colour wins.
    const std::pair<Point, Colour> passes[] = {{row.copy_at, row.copy}, {row.text_at, kBlue}};
    for (const auto& [shift, colour] : passes) {
      for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) {
          const Point to{x + shift.x, y + shift.y};
          // Shifted pixels that fall outside the label are dropped, so the label must clip them
          // too.
          if (plain.At({x, y}) == kBlue && expected.Bounds().Contains(to)) expected.Set(to, colour);
        }
      }
    }
    EXPECT_EQ(Cut(Shot(), rect), expected);
  }
}

TEST_F(LabelTest, BorderStylesFrameTheDrawingArea) {
  using platform::kButtonDarkShadow, platform::kButtonFace, platform::kButtonHighlight,
      platform::kButtonLight, platform::kButtonShadow, platform::kWindowFrame;
  struct Row {
    std::uint32_t border_style;
    std::vector<Colour> diagonal;  // from the top-left corner inward
    Colour bottom_right;
    const char* why;
  };
  // Each diagonal gives the colours at (d, d) from the top-left corner; its final red entry is the
  // first pixel inside the border.
  const std::vector<Row> rows = {
      {0, {kRed}, kRed, "none"},
      {1, {kButtonShadow, kButtonDarkShadow, kRed}, kButtonHighlight, "sunken edge"},
      {2, {kButtonLight, kButtonHighlight, kButtonFace, kRed}, kButtonDarkShadow, "raised frame"},
      {3, {kButtonShadow, kRed}, kButtonHighlight, "thin sunken edge"},
      {4,
       {kButtonLight, kButtonHighlight, kButtonFace, kButtonShadow, kButtonDarkShadow, kRed},
       kButtonDarkShadow,
       "raised frame around a sunken edge"},
      {5, {kWindowFrame, kRed}, kWindowFrame, "single line"},
  };
  LabelData data = FormLabel(resources::kOxygenLabelId);
  data.background_colour = kFormRed;
  data.vertical_alignment = 0;
  data.text = "H";
  int plain_ink_left = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    data.border_style = row.border_style;
    // One label per style, 40 pixels apart, so the rows never overlap.
    const Rect rect = Rect::Sized(10, 10 + 40 * static_cast<int>(row.border_style), 100, 30);
    Add(data, rect);
    const Surface shot = Shot();
    for (std::size_t i = 0; i < row.diagonal.size(); ++i) {
      const int d = static_cast<int>(i);
      EXPECT_EQ(shot.At({rect.left + d, rect.top + d}), row.diagonal[i]) << "step " << i;
    }
    EXPECT_EQ(shot.At({rect.right - 1, rect.bottom - 1}), row.bottom_right);
    // The text starts inside the border.
    const int inset = static_cast<int>(row.diagonal.size()) - 1;
    const Rect inside = rect.Inflate(-inset, -inset);
    // Style 0 comes first and sets the reference; the same offset from the inner edge for every
    // style means the text is laid out inside the border.
    const int ink_left = InkBounds(shot, inside, kRed).left - inside.left;
    if (row.border_style == 0) plain_ink_left = ink_left;
    EXPECT_EQ(ink_left, plain_ink_left);
  }
}

TEST_F(LabelTest, GradientBorderRunsThroughItsThreeColoursInsideTheLabel) {
  // Default data with no text, so only the border and the red background are drawn.
  LabelData data;
  data.text.clear();
  data.border_style = 6;
  data.background_colour = kFormRed;
  data.gradient_border_colours = {0x00000000, kFormWhite, 0x00000000};
  data.gradient_border_width = 8;
  const Rect rect = Rect::Sized(10, 10, 60, 40);
  Add(data, rect);
  const Surface shot = Shot();
  std::vector<int> ring_grey;
  // Each ring is sampled on three sides, left and right at y 20 and the top at x 30, and must be
  // one grey on all of them.
  for (int i = 0; i < 8; ++i) {
    const Colour left = shot.At({rect.left + i, rect.top + 20});
    ASSERT_TRUE(left.Red() == left.Green() && left.Green() == left.Blue()) << "ring " << i;
    EXPECT_EQ(shot.At({rect.right - 1 - i, rect.top + 20}), left) << "ring " << i;
    EXPECT_EQ(shot.At({rect.left + 30, rect.top + i}), left) << "ring " << i;
    ring_grey.push_back(left.Red());
  }
  // Dark outside, light half way, dark again inside; symmetric.
  EXPECT_LT(ring_grey[0], 64);
  EXPECT_GT(ring_grey[3], 192);
  EXPECT_GT(ring_grey[4], 192);
  EXPECT_LT(ring_grey[7], 64);
  // Ring i and ring 7 - i match: 0 with 7, 1 with 6, 2 with 5, 3 with 4.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(ring_grey[static_cast<std::size_t>(i)], ring_grey[static_cast<std::size_t>(7 - i)]);
  // The drawing area starts 8 pixels in.
  EXPECT_EQ(shot.At({rect.left + 8, rect.top + 8}), kRed);
  EXPECT_EQ(shot.At({rect.right - 9, rect.bottom - 9}), kRed);

  // A border wider than half the label leaves no drawing area, and nothing
  // is drawn outside the label.
  data.gradient_border_width = 1'000'000;
  const Rect narrow = Rect::Sized(100, 10, 20, 10);
  Add(data, narrow);
  const Surface after = Shot();
  // Ink bounds equal to the label mean border pixels reach every edge; the next check shows the
  // pixel just to its right is still the parent's white.
  EXPECT_EQ(InkBounds(after, narrow, kRed), narrow);
  EXPECT_EQ(after.At({narrow.right, narrow.top}), kWhite);
}

TEST_F(LabelTest, GradientBackgroundsRunTopToBottomOrLeftToRight) {
  LabelData data;
  data.text.clear();
  data.gradient_background_colours = {0x00000000, kFormWhite, 0x00000000};
  struct Row {
    std::uint32_t gradient;
    bool across;  // the colour changes from left to right
    const char* why;
  };
  const Row rows[] = {{1, false, "1: top to bottom"},
                      {2, true, "2: left to right"},
                      {7, false, "others: top to bottom"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    data.gradient_background = row.gradient;
    // labels_.size() places each row's label 50 pixels below the one before.
    const Rect rect = Rect::Sized(10, 10 + 50 * static_cast<int>(labels_.size()), 40, 40);
    Add(data, rect);
    const Surface shot = Shot();
    // `along` follows the gradient's direction and `other` runs across it, so one set of probes
    // serves both orientations.
    auto at = [&](int along, int other) {
      return row.across ? shot.At({rect.left + along, rect.top + other})
                        : shot.At({rect.left + other, rect.top + along});
    };
    EXPECT_LT(at(0, 5).Red(), 16) << "colour 1 at the start";
    EXPECT_GT(at(20, 5).Red(), 240) << "colour 2 in the middle";
    EXPECT_LT(at(39, 5).Red(), 16) << "colour 3 at the end";
    // Both ends across the gradient match: the colour depends only on the position along it.
    EXPECT_EQ(at(10, 0), at(10, 39)) << "the same all along the other way";
  }
}

TEST_F(LabelTest, PictureIsDrawnInItsModeOverTheBackground) {
  // A 2 x 2 checker: blue top-left and bottom-right, black elsewhere.
  const std::vector<std::uint8_t> checker = Bmp({{kBlue, kBlack}, {kBlack, kBlue}});
  struct Row {
    std::uint32_t mode;
    Point probe;  // in a 20 x 10 label
    Colour expected;
    const char* why;
  };
  // Worked cases in the 20 x 10 label: tiled repeats every 2 pixels, so (3, 3) and (19, 9) hit the
  // blue bottom-right; stretched makes each source pixel 10 x 5, so x 9 is the last blue column;
  // centred puts the picture at ((20 - 2) / 2, (10 - 2) / 2) = (9, 4).
  const Row rows[] = {
      {0, {0, 0}, kBlue, "top left: the picture's corner"},
      {0, {2, 0}, kRed, "top left: the background beyond it"},
      {1, {3, 3}, kBlue, "tiled: repeated"},
      {1, {19, 9}, kBlue, "tiled: to the far corner"},
      {3, {9, 4}, kBlue, "stretched: the top-left quarter"},
      {3, {10, 4}, kBlack, "stretched: the top-right quarter"},
      {2, {9, 4}, kBlue, "centred at its own size"},
      {2, {8, 4}, kRed, "centred: the background around it"},
  };
  LabelData data;
  data.text.clear();
  data.background_colour = kFormRed;
  data.picture = checker;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    data.picture_mode = row.mode;
    // Each row gets its own label, 20 pixels below the one before.
    const Rect rect = Rect::Sized(10, 10 + 20 * static_cast<int>(labels_.size()), 20, 10);
    Add(data, rect);
    EXPECT_EQ(Shot().At(rect.Origin() + row.probe), row.expected);
  }
}

TEST_F(LabelTest, UnreadablePictureLeavesTheBackground) {
  LabelData data;
  data.text.clear();
  data.background_colour = kFormRed;
  // The BMP signature followed by only three more bytes, too few to decode.
  data.picture = {'B', 'M', 1, 2, 3};
  const Rect rect = Rect::Sized(10, 10, 20, 10);
  Component& label = Add(data, rect);
  // No ink on the red background: the unreadable picture draws nothing.
  EXPECT_EQ(InkBounds(Shot(), rect, kRed), Rect{});
  // The bytes are still kept and read back exactly as written.
  EXPECT_EQ(label.Read(10), PropertyValue(BinaryProperty{data.picture}));
}

// --- Properties -------------------------------------------------------------------

TEST_F(LabelTest, EveryPropertyReadsBackWhatWasWritten) {
  struct Row {
    std::uint32_t index;
    PropertyValue value;
  };
  // A bold copy of font A, so the written font differs from the one read from the form.
  FontBlock bold = FontA();
  bold.weight = 700;
  const std::vector<Row> rows = {
      {0, TextProperty{"\xCE\xC2\xB6\xC8"}},  // 温度
      {1, std::int32_t{2}},
      {2, std::int32_t{5}},
      {3, std::int32_t{12}},
      {4, std::int32_t{0x00112233}},
      {5, std::int32_t{0x00445566}},
      {6, std::int32_t{0x00778899}},
      {7, FontProperty{bold}},
      {8, std::int32_t{kFormBlue}},
      {9, std::int32_t{static_cast<std::int32_t>(kButtonFaceColour)}},
      {10, BinaryProperty{{1, 2, 3}}},
      {11, std::int32_t{3}},
      {12, std::int32_t{1}},
      {13, std::int32_t{0x00010203}},
      {14, std::int32_t{0x00040506}},
      {15, std::int32_t{0x00070809}},
      {16, std::int32_t{2}},
      {17, true},
      {18, std::int32_t{0}},
      {19, TextProperty{"source"}},
      {20, TextProperty{"column"}},
  };
  // One label takes every index from 0 to 20 in turn.
  Component& label = Add(LabelData{}, Rect::Sized(10, 10, 100, 24));
  for (const Row& row : rows) {
    SCOPED_TRACE("kind index " + std::to_string(row.index));
    // The row's value must have the type the label reports for the index, so the table matches the
    // label's property types.
    ASSERT_EQ(label.TypeOf(row.index), TypeOf(row.value));
    EXPECT_EQ(label.Write(row.index, row.value), WriteOutcome::kApplied);
    EXPECT_EQ(label.Read(row.index), row.value);
  }
  // Indices past the last, 21 and the largest 32-bit value, report no type.
  EXPECT_EQ(label.TypeOf(21), std::nullopt);
  EXPECT_EQ(label.TypeOf(0xFFFFFFFF), std::nullopt);
}

TEST_F(LabelTest, WritingTheGradientBorderWidthRaisesItToFive) {
  struct Row {
    std::int32_t written;
    std::int32_t kept;
  };
  // Writes below 5 are raised to 5, e.g. -3, 0 and 4; 5 and above are kept.
  const Row rows[] = {{-3, 5}, {0, 5}, {4, 5}, {5, 5}, {6, 6}, {40, 40}};
  LabelData data;
  data.text.clear();
  data.border_style = 6;
  data.background_colour = kFormRed;
  data.gradient_border_width = 2;  // stored values stay as they are
  const Rect rect = Rect::Sized(10, 10, 100, 100);
  Component& label = Add(data, rect);
  EXPECT_EQ(label.Read(3), PropertyValue(std::int32_t{2}));
  // With the stored width 2, pixel (2, 2) already lies in the red drawing area.
  EXPECT_EQ(Shot().At({rect.left + 2, rect.top + 2}), kRed);
  for (const Row& row : rows) {
    SCOPED_TRACE("written " + std::to_string(row.written));
    (void)label.Write(3, row.written);
    EXPECT_EQ(label.Read(3), PropertyValue(row.kept));
    const Surface shot = Shot();
    // Pixel kept - 1 is the last border ring and pixel kept the first of the background, e.g. 4
    // and 5 when 5 is kept.
    EXPECT_NE(shot.At({rect.left + row.kept - 1, rect.top + 50}), kRed) << "the innermost ring";
    EXPECT_EQ(shot.At({rect.left + row.kept, rect.top + 50}), kRed) << "the drawing area";
  }
}

// A write shows at once: the label then looks exactly like one made with the
// written value.
TEST_F(LabelTest, WritesRedrawTheLabel) {
  LabelData base = FormLabel(resources::kOxygenLabelId);
  base.text = "\xD5\xF4\xB7\xA2 &A \xD6\xB8\xCA\xFD";  // 蒸发 &A 指数
  struct Row {
    std::uint32_t index;
    PropertyValue value;
    // Applies the same change directly to the data, for a label made with the changed value.
    std::function<void(LabelData&)> same;
  };
  const std::vector<Row> rows = {
      {0, TextProperty{"\xCE\xC2\xB6\xC8"}, [](LabelData& d) { d.text = "\xCE\xC2\xB6\xC8"; }},
      {1, std::int32_t{3}, [](LabelData& d) { d.effect = 3; }},
      {2, std::int32_t{4}, [](LabelData& d) { d.border_style = 4; }},
      {7, FontProperty{}, [](LabelData& d) { d.font.reset(); }},
      {8, std::int32_t{kFormBlue}, [](LabelData& d) { d.text_colour = kFormBlue; }},
      {9, std::int32_t{static_cast<std::int32_t>(kButtonFaceColour)},
       [](LabelData& d) { d.background_colour = kButtonFaceColour; }},
      {12, std::int32_t{2}, [](LabelData& d) { d.gradient_background = 2; }},
      {16, std::int32_t{2}, [](LabelData& d) { d.horizontal_alignment = 2; }},
      {17, true, [](LabelData& d) { d.word_wrap = 1; }},
      {18, std::int32_t{2}, [](LabelData& d) { d.vertical_alignment = 2; }},
      {10, BinaryProperty{Bmp({{kBlue}})}, [](LabelData& d) { d.picture = Bmp({{kBlue}}); }},
  };
  const Rect written_rect = Rect::Sized(10, 10, 180, 40);
  const Rect made_rect = Rect::Sized(210, 10, 180, 40);
  for (const Row& row : rows) {
    SCOPED_TRACE("kind index " + std::to_string(row.index));
    // Destroying the previous row's labels leaves each row with just its own two.
    labels_.clear();
    Component& written = Add(base, written_rect);
    // Taken before the write, to show the change is visible.
    const Surface before = Cut(Shot(), written_rect);
    LabelData changed = base;
    row.same(changed);
    Add(changed, made_rect);
    (void)written.Write(row.index, row.value);
    const Surface shot = Shot();
    // If the made label looked like the original, the equality below would prove nothing.
    EXPECT_NE(Cut(shot, made_rect), before) << "the change can be seen";
    EXPECT_EQ(Cut(shot, written_rect), Cut(shot, made_rect));
  }
}

// --- Kind data ----------------------------------------------------------------------

TEST_F(LabelTest, EmptyKindDataGivesTheDefaults) {
  const Rect rect = Rect::Sized(10, 10, 100, 24);
  Component* label = Add(std::span<const std::uint8_t>{}, rect);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Read(0), PropertyValue(TextProperty{"\xB1\xEA\xC7\xA9"}));  // 标签
  // The default gradient border width, 8, lies above the 5 that writes raise smaller values to.
  EXPECT_EQ(label->Read(3), PropertyValue(std::int32_t{8}));
  EXPECT_EQ(label->Read(9), PropertyValue(static_cast<std::int32_t>(kButtonFaceColour)));
  EXPECT_EQ(label->Read(7), PropertyValue(FontProperty{}));
  EXPECT_EQ(label->Read(18), PropertyValue(std::int32_t{1}));
  // Black 标签 on the button face.
  const Surface shot = Shot();
  // The default background is the button face.
  EXPECT_EQ(shot.At(rect.Origin()), platform::kButtonFace);
  const Rect ink = InkBounds(shot, rect, platform::kButtonFace);
  ASSERT_FALSE(ink.IsEmpty());
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      const Colour c = shot.At({x, y});
      ASSERT_TRUE(c.SameRgb(platform::kButtonFace) || c.SameRgb(kBlack)) << x << ", " << y;
    }
  }
  // The 12-pixel default font, on a line in the middle: (24 - 12) / 2 = 6.
  EXPECT_GE(ink.top, rect.top + 6);
  EXPECT_LE(ink.bottom, rect.top + 6 + 12);
  EXPECT_LE(ink.left, rect.left + 1);
}

TEST_F(LabelTest, RefusesTooNewAndCutShortKindData) {
  LabelData too_new;
  // Only the version is raised; every other field stays the default.
  too_new.version = 3;
  EXPECT_EQ(CreateLabel(desk_.Params(too_new.Encode(), Rect::Sized(0, 0, 10, 10))), nullptr);

  const std::vector<std::uint8_t> whole = FormUnit(resources::kOxygenLabelId).kind_data;
  // Every prefix from 1 byte to one short of the whole is refused; 0 bytes is left out, since
  // empty data gives the defaults.
  for (std::size_t size = 1; size < whole.size(); ++size) {
    SCOPED_TRACE("cut to " + std::to_string(size) + " bytes");
    const std::span<const std::uint8_t> cut(whole.data(), size);
    EXPECT_EQ(CreateLabel(desk_.Params(cut, Rect::Sized(0, 0, 10, 10))), nullptr);
  }
  // Refused creations must leave no child window on the parent.
  EXPECT_TRUE(desk_.windows.Children(desk_.parent).empty()) << "no control left behind";
}

TEST_F(LabelTest, VersionOneHasNoDataSourceOrColumn) {
  LabelData old = FormLabel(resources::kOxygenLabelId);
  old.version = 1;
  // Set on purpose: version 1 encodes no data source, so properties 19 and 20 read back empty.
  old.data_source = "never stored";
  const std::vector<std::uint8_t> bytes = old.Encode();
  Component* label = Add(bytes, Rect::Sized(10, 10, 116, 24));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Read(0), PropertyValue(TextProperty{old.text}));
  EXPECT_EQ(label->Read(19), PropertyValue(TextProperty{}));
  EXPECT_EQ(label->Read(20), PropertyValue(TextProperty{}));
}

TEST_F(LabelTest, FontBlockOfAnotherLengthGivesTheDefaultFont) {
  LabelData data = FormLabel(resources::kOxygenLabelId);
  // Without a font the field is a single length word, so whatever follows plain's first kFontField
  // + 4 bytes comes after it.
  data.font.reset();
  const std::vector<std::uint8_t> plain = data.Encode();
  // The font field follows 17 words: put a 59-byte block there.
  constexpr std::size_t kFontField = 17 * 4;
  std::vector<std::uint8_t> odd(plain.begin(), plain.begin() + kFontField);
  // A little-endian length word of 59, followed by the first 59 bytes of font A's encoded block.
  odd.insert(odd.end(), {59, 0, 0, 0});
  const std::array<std::uint8_t, FontBlock::kSize> block = FontA().Encode();
  odd.insert(odd.end(), block.begin(), block.begin() + 59);
  odd.insert(odd.end(), plain.begin() + kFontField + 4, plain.end());

  const Rect default_rect = Rect::Sized(10, 10, 116, 24);
  const Rect odd_rect = Rect::Sized(10, 50, 116, 24);
  Add(plain, default_rect);
  Component* label = Add(odd, odd_rect);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Read(7), PropertyValue(FontProperty{}));
  const Surface shot = Shot();
  // The same pixels as the default label: the odd-length block is ignored, not read as a font.
  EXPECT_EQ(Cut(shot, odd_rect), Cut(shot, default_rect));
  EXPECT_LE(InkBounds(shot, odd_rect, kWhite).Height(), 12) << "the 12-pixel default font";
}

// --- The control ----------------------------------------------------------------------

TEST_F(LabelTest, ReportsItsControlsDestructionButNotItsOwn) {
  Component& kept = Add(LabelData{}, Rect::Sized(10, 10, 50, 20));
  // Only the control's id is kept, to check afterwards that the window is gone.
  const platform::WindowId released_control =
      Add(LabelData{}, Rect::Sized(10, 40, 50, 20)).Control();
  // Releasing the component destroys its control, yet no destruction is reported.
  labels_.pop_back();
  EXPECT_FALSE(desk_.windows.Exists(released_control)) << "the component takes its control along";
  EXPECT_TRUE(desk_.notifications.destroyed.empty());

  // Destroying the parent takes the remaining control with it; only that one is reported, with the
  // desk's window and component ids.
  desk_.windows.Destroy(desk_.parent);
  using Unit = testing::RecordingNotifications::Unit;
  EXPECT_EQ(desk_.notifications.destroyed,
            (std::vector<Unit>{{testing::kDeskWindowId, testing::kDeskComponentId}}));
  EXPECT_FALSE(desk_.windows.Exists(kept.Control()));
}

TEST_F(LabelTest, RecreateTakesTheOldControlsPlace) {
  const Rect rect = Rect::Sized(30, 40, 116, 24);
  Component& label = Add(FormLabel(resources::kOxygenLabelId), rect);
  const Surface before = Shot();
  const platform::WindowId old = label.Control();
  // Recreate swaps in a new control; the reads below show it keeps the old parent, rectangle and
  // visibility.
  label.Recreate();
  const platform::WindowId fresh = label.Control();
  EXPECT_NE(fresh, old);
  EXPECT_FALSE(desk_.windows.Exists(old));
  EXPECT_EQ(desk_.windows.Parent(fresh), desk_.parent);
  EXPECT_EQ(desk_.windows.WindowRect(fresh), rect);
  EXPECT_TRUE(desk_.windows.IsVisible(fresh));
  EXPECT_TRUE(desk_.notifications.destroyed.empty()) << "the old control is no loss";
  // An identical screen: the new control sits where the old one was and draws the same.
  EXPECT_EQ(Shot(), before);
  // The new control reports its destruction.
  desk_.windows.Destroy(fresh);
  EXPECT_EQ(desk_.notifications.destroyed.size(), 1u);
}

TEST_F(LabelTest, CoreLibraryMakesLabels) {
  const auto library = MakeCoreComponentLibrary(desk_.services);
  ComponentLibrary* libraries[] = {library.get()};
  // FindKind looks up the label kind across the given libraries.
  const std::optional<FoundKind> found = FindKind(libraries, kLabelKind);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->entry->name, "Label");
  EXPECT_EQ(found->entry->focus, Focus::kNever);
  EXPECT_EQ(found->entry->container, Container::kNo);
  EXPECT_EQ(found->entry->state_flags, kHasControl);
  // Created through the library's entry rather than CreateLabel, from a form unit's own data.
  const Unit& unit = FormUnit(resources::kIndexLabelId);
  std::unique_ptr<Component> label =
      library->Create(*found->entry, desk_.Params(unit.kind_data, RectOf(unit)));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Read(0), PropertyValue(TextProperty{"\xD5\xF4\xB7\xA2\xD6\xB8\xCA\xFD"}));
}

// A few labels as they look, saved next to the build for a look.
TEST_F(LabelTest, ShowcaseIsSaved) {
  for (const std::uint32_t id : {resources::kTitleLabelId, resources::kOxygenLabelId}) {
    const Unit& unit = FormUnit(id);
    // The oxygen label is placed 8 pixels below its position in the form.
    Add(std::span<const std::uint8_t>(unit.kind_data),
        RectOf(unit).Offset({0, id == resources::kOxygenLabelId ? 8 : 0}));
  }
  LabelData access = FormLabel(resources::kOxygenLabelId);
  access.text = "&Open \xB4\xF2\xBF\xAA";  // &Open 打开
  access.border_style = 1;
  Add(access, Rect::Sized(200, 50, 100, 24));
  LabelData effect = access;
  effect.text = "\xD5\xF4\xB7\xA2\xD6\xB8\xCA\xFD";  // 蒸发指数
  effect.border_style = 6;
  effect.gradient_border_width = 3;
  effect.effect = 3;
  effect.text_colour = kFormWhite;
  effect.gradient_background = 1;
  effect.gradient_background_colours = {0x00804000, 0x00FFC080, 0x00804000};
  effect.horizontal_alignment = 1;
  Add(effect, Rect::Sized(310, 48, 100, 28));
  const Unit& description = FormUnit(resources::kDescriptionLabelId);
  // The description goes at y 100, below the others, at its form size of 410 x 272.
  Add(std::span<const std::uint8_t>(description.kind_data), Rect::Sized(8, 100, 410, 272));

  // EVAP_TEST_OUT names the output directory, which is created if it is missing.
  const std::filesystem::path out = EVAP_TEST_OUT;
  std::filesystem::create_directories(out);
  const Status saved = platform::WritePng(Shot(), out / "labels.png");
  // The error's message is streamed only when the write failed.
  EXPECT_TRUE(saved.ok()) << (saved.ok() ? "" : saved.error().message);
}

}  // namespace
}  // namespace evap::ui
