// The application icon and the hand pointer as the program decodes them from
// its embedded bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "platform/gfx/icon_file.h"
#include "resources/resources.h"
#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

// Decodes the embedded application icon and hand pointer with the platform decoders and checks the
// results. Every icon pixel is compared with the bytes that StoredPixel reads straight from the
// file, and the cursor is sampled at named points around its outline. kClear is what both the
// decoder and StoredPixel give for any pixel whose alpha is zero.
constexpr Colour kClear = Colour::Argb(0, 0, 0, 0);

// The stored BGRA bytes of pixel (x, y) of the icon's image `index`, read
// straight from the file: rows bottom-up after the 40-byte header.
Colour StoredPixel(std::span<const std::uint8_t> file, int index, int side, int x, int y) {
  // The icon header takes 6 bytes and each directory entry 16. Bytes 12 to 15 of an entry hold the
  // image's offset, little-endian, so image 1's offset lies in bytes 34 to 37 of the file.
  const std::size_t entry = 6 + 16 * static_cast<std::size_t>(index);
  std::size_t offset = 0;
  for (std::size_t b = 0; b < 4; ++b)
    offset |= std::size_t{file[entry + 12 + b]} << (8 * b);
  // This reading holds only for images stored as uncompressed 32-bit bitmaps, with four bytes per
  // pixel and nothing between the header and the pixels. For side 16, pixel (0, 0) is the first
  // pixel of stored row 15, at offset + 40 + 15 * 16 * 4.
  const std::size_t at = offset + 40 + static_cast<std::size_t>(((side - 1 - y) * side + x) * 4);
  const Colour c = Colour::Argb(file[at + 3], file[at + 2], file[at + 1], file[at]);
  return c.Alpha() == 0 ? kClear : c;
}

TEST(DecodedResourcesTest, ApplicationIconHasFiveImagesAsStored) {
  const std::span<const std::uint8_t> file = resources::ApplicationIconBytes();
  auto icon = DecodeIcon(file);
  ASSERT_TRUE(icon.ok()) << icon.error().message;
  const int sides[] = {16, 32, 48, 128, 256};
  ASSERT_EQ(icon->Images().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const int side = sides[i];
    SCOPED_TRACE(side);
    const Surface& image = icon->Images()[static_cast<std::size_t>(i)];
    ASSERT_EQ(image.GetSize(), (Size{side, side}));
    for (Point corner :
         {Point{0, 0}, Point{side - 1, 0}, Point{0, side - 1}, Point{side - 1, side - 1}}) {
      EXPECT_EQ(image.At(corner), kClear) << "the drop leaves the corners clear";
    }
    // Below the letters the drop is opaque amber: more red than green than blue.
    const Colour fill = image.At({side / 2, side * 17 / 20});
    EXPECT_EQ(fill.Alpha(), 255);
    EXPECT_GT(fill.Red(), fill.Green());
    EXPECT_GT(fill.Green(), fill.Blue());
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // ASSERT stops at the first differing pixel instead of reporting every pixel of a large
        // image.
        ASSERT_EQ(image.At({x, y}), StoredPixel(file, i, side, x, y)) << x << "," << y;
      }
    }
  }
}

TEST(DecodedResourcesTest, HandPointerIsThe32By32HandWithItsFingertipHotSpot) {
  auto cursor = DecodeCursor(resources::HandPointerBytes());
  ASSERT_TRUE(cursor.ok()) << cursor.error().message;
  EXPECT_EQ(cursor->shape, CursorShape::kCustom);
  // The hot spot, (6, 1), is also the first point sampled below, so it must fall on the black
  // outline of the fingertip.
  EXPECT_EQ(cursor->hot_spot, (Point{6, 1}));
  ASSERT_EQ(cursor->image.GetSize(), (Size{32, 32}));
  const Colour black = Colour::Rgb(0, 0, 0);
  const Colour white = Colour::Rgb(255, 255, 255);
  struct Row {
    Point at;
    Colour expected;
    const char* why;
  };
  const Row rows[] = {
      {{6, 1}, black, "the fingertip's outline is the hot spot"},
      {{6, 0}, kClear, "nothing above the fingertip"},
      {{6, 2}, white, "inside the finger"},
      {{4, 2}, black, "the finger's left outline"},
      {{0, 12}, black, "the thumb's outline"},
      {{1, 12}, white, "inside the thumb"},
      {{10, 23}, black, "the wrist's bottom line"},
      {{10, 24}, kClear, "below the wrist"},
      {{0, 0}, kClear, "top-left corner"},
      {{31, 31}, kClear, "bottom-right corner"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(cursor->image.At(row.at), row.expected);
  }
}

}  // namespace
}  // namespace evap::platform
