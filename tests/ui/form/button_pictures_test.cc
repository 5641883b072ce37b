// The two pictures of the calculate button, as the form stores them.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "resources/main_window_ids.h"
#include "resources/resources.h"
#include "ui/form/field_reader.h"
#include "ui/form/form_reader.h"
#include "ui/form/pic_btn_data.h"

namespace evap::ui {
namespace {

// Checks the normal and pressed pictures that the form stores for the calculate button. It reads
// the embedded form description, decodes the button's kind data, wraps each picture's bytes in
// Picture and samples pixels against the colour constants below. ButtonPictures builds both
// pictures once, on first use, and every test then reads that same pair. The tests pin the file
// header, the white rounded corners, the mirrored vertical gradient, the row of the light line and
// the extent of the caption.
constexpr int kWidth = 91;
constexpr int kHeight = 26;
// A row of 91 pixels takes 91 * 3 = 273 bytes and is padded to 276, so that each row starts on a
// four-byte boundary.
constexpr std::size_t kRowBytes = 276;

// Colours are held as plain ints so that they can be compared with the defaulted equality.
struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLine{154, 187, 226};
constexpr Rgb kCaption{200, 253, 137};
constexpr Rgb kLight{56, 125, 208};
constexpr Rgb kDark{52, 81, 128};

// A 24-bit bottom-up BMP file, read only as far as the tests need.
class Picture {
 public:
  explicit Picture(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // Reads a 32-bit word at any byte offset. The header checks expect it little-endian: 'B' at byte
  // 0 and 'M' at byte 1 give 0x4D42.
  std::uint32_t U32At(std::size_t offset) const {
    return LoadU32(std::span(bytes_).subspan(offset));
  }
  std::size_t size() const { return bytes_.size(); }
  // The 54 bytes of file and information header come before the pixels, and the last stored row is
  // the top one, so (0, 0) lies at 54 + 25 * 276 = 6954. Each pixel is stored blue, green, red,
  // which is why the reads are reversed.
  Rgb At(int x, int y) const {
    std::size_t at = 54 + static_cast<std::size_t>(kHeight - 1 - y) * kRowBytes +
                     static_cast<std::size_t>(x) * 3;
    return {bytes_[at + 2], bytes_[at + 1], bytes_[at]};
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

PicBtnData Button() {
  // The second argument is the program's handler count, here 1. The first window holds the
  // calculate button.
  auto form = ReadFormDescription(resources::FormDescriptionBytes(), 1);
  EVAP_CHECK(form.ok());
  const WindowTemplate& window = form->windows[0];
  auto button =
      PicBtnData::Decode(window.UnitAt(*window.FindUnit(resources::kCalculateButtonId)).kind_data);
  EVAP_CHECK(button.ok());
  return *button;
}

struct Pictures {
  Picture normal;
  Picture pressed;
};

// The function-local static is built on the first call. Button() runs twice, so the form is
// decoded once for each picture.
const Pictures& ButtonPictures() {
  static const Pictures pictures{Picture(Button().normal_picture),
                                 Picture(Button().pressed_picture)};
  return pictures;
}

// White pixels at each end of rows 0 to 12; rows 13 to 25 mirror them.
bool OutsidePill(int x, int y) {
  // Summed over both ends of each row and over both halves, these give 2 * 2 * 30 = 120 white
  // pixels, the count the corner test expects.
  constexpr int kCorner[13] = {8, 6, 5, 4, 3, 2, 1, 1, 0, 0, 0, 0, 0};
  // Row 13 maps to 12 and row 25 to 0, so the bottom half mirrors the top.
  int row = y < kHeight / 2 ? y : kHeight - 1 - y;
  return x < kCorner[row] || x >= kWidth - kCorner[row];
}

TEST(ButtonPicturesTest, AreTrueColourFilesOf91By26) {
  for (const Picture* picture : {&ButtonPictures().normal, &ButtonPictures().pressed}) {
    ASSERT_EQ(picture->size(), 7232u);
    EXPECT_EQ(picture->U32At(0) & 0xFFFF, 0x4D42u);  // "BM"
    EXPECT_EQ(picture->U32At(2), 7232u);             // file size
    EXPECT_EQ(picture->U32At(10), 54u);              // pixel offset
    EXPECT_EQ(picture->U32At(14), 40u);              // information header
    EXPECT_EQ(picture->U32At(18), 91u);
    EXPECT_EQ(picture->U32At(22), 26u);             // positive: bottom-up
    // Planes and bit count are two 16-bit fields at 26 and 28, read here as one word.
    EXPECT_EQ(picture->U32At(26), 1u | 24u << 16);  // one plane, 24 bits
    EXPECT_EQ(picture->U32At(30), 0u);              // no compression
  }
}

TEST(ButtonPicturesTest, OnlyTheCornersArePureWhite) {
  for (const Picture* picture : {&ButtonPictures().normal, &ButtonPictures().pressed}) {
    int white = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Each pixel is checked against the pill outline in both directions, so a white pixel
        // inside the pill fails, and so does a coloured one in a corner.
        bool is_white = picture->At(x, y) == kWhite;
        white += is_white ? 1 : 0;
        EXPECT_EQ(is_white, OutsidePill(x, y)) << x << "," << y;
      }
    }
    EXPECT_EQ(white, 120);
  }
}

TEST(ButtonPicturesTest, GradientsRunBetweenTheTwoBluesReversedWhenPressed) {
  // Column 76 is clear of the line, the caption and the rounded ends.
  constexpr int kColumn = 76;
  const Picture& normal = ButtonPictures().normal;
  const Picture& pressed = ButtonPictures().pressed;
  EXPECT_EQ(normal.At(kColumn, 0), kLight);
  EXPECT_EQ(normal.At(kColumn, kHeight - 1), kDark);
  EXPECT_EQ(pressed.At(kColumn, 0), kDark);
  EXPECT_EQ(pressed.At(kColumn, kHeight - 1), kLight);
  for (int y = 1; y < kHeight; ++y) {
    SCOPED_TRACE(y);
    // Blue falls from 208 to 128 down the normal picture and rises in the pressed one. The last
    // check makes the pressed column an exact upside-down copy of the normal one.
    EXPECT_LE(normal.At(kColumn, y).blue, normal.At(kColumn, y - 1).blue);
    EXPECT_GE(pressed.At(kColumn, y).blue, pressed.At(kColumn, y - 1).blue);
    EXPECT_EQ(normal.At(kColumn, y), pressed.At(kColumn, kHeight - 1 - y));
  }
}

TEST(ButtonPicturesTest, LightLineLiesOnRow3OrWhenPressedOnRow21) {
  struct Row {
    const Picture* picture;
    int line_row, other_row;
    const char* why;
  };
  const Row rows[] = {{&ButtonPictures().normal, 3, 21, "normal"},
                      {&ButtonPictures().pressed, 21, 3, "pressed"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Columns 29 to 69 carry the line. Columns 28 and 70 must not, which fixes both ends, and the
    // mirrored row must be free of it.
    for (int x = 29; x <= 69; ++x) {
      EXPECT_EQ(row.picture->At(x, row.line_row), kLine) << x;
      EXPECT_NE(row.picture->At(x, row.other_row), kLine) << x;
    }
    EXPECT_NE(row.picture->At(28, row.line_row), kLine);
    EXPECT_NE(row.picture->At(70, row.line_row), kLine);
  }
}

TEST(ButtonPicturesTest, CaptionSitsInColumns20To72AndRows6To17InBoth) {
  int left = kWidth, right = -1, top = kHeight, bottom = -1, count = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bool in_normal = ButtonPictures().normal.At(x, y) == kCaption;
      // A caption pixel in one picture must also be one in the other, so the caption does not move
      // when the button is pressed.
      EXPECT_EQ(in_normal, ButtonPictures().pressed.At(x, y) == kCaption) << x << "," << y;
      if (!in_normal) continue;
      ++count;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(left, 20);
  EXPECT_EQ(right, 72);
  // The left and right edges are exact, while the top and bottom only need to fall within rows 6
  // to 17 and span at least 10 rows.
  EXPECT_GE(top, 6);
  EXPECT_LE(bottom, 17);
  EXPECT_GE(bottom - top + 1, 10) << "about 12 pixels high";
  EXPECT_GT(count, 120) << "four characters of strokes";
}

}  // namespace
}  // namespace evap::ui
