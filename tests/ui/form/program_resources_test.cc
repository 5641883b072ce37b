// The application icon and the hand pointer, as the program embeds them.

#include <gtest/gtest.h>

#include <vector>

#include "resources/resources.h"
#include "ui/form/field_reader.h"

namespace evap::ui {
namespace {

// Little-endian 16-bit read, widened to u32 for comparing.
std::uint32_t U16At(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | std::uint32_t{bytes[at + 1]} << 8;
}
std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t at) {
  return LoadU32(bytes.subspan(at));
}
// Most significant bit first: x = 9 reads byte 1 with mask 0x40.
bool Bit(std::span<const std::uint8_t> row, int x) {
  return (row[static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
}
// Rows are padded to whole 4-byte words: width 16 gives 4 bytes, width 48 gives 8.
std::size_t MaskRowBytes(int width) {
  return static_cast<std::size_t>((width + 31) / 32 * 4);
}

TEST(ApplicationIconTest, HoldsFiveBgraImagesWithMatchingMasks) {
  std::span<const std::uint8_t> icon = resources::ApplicationIconBytes();
  // A 6-byte header and five 16-byte directory entries.
  ASSERT_GE(icon.size(), 6u + 5 * 16);
  EXPECT_EQ(U16At(icon, 0), 0u);
  EXPECT_EQ(U16At(icon, 2), 1u);  // icon
  ASSERT_EQ(U16At(icon, 4), 5u);
  // Images must sit one after another right behind the directory, in directory order.
  std::size_t expected_offset = 6 + 5 * 16;
  const int sizes[] = {16, 32, 48, 128, 256};
  for (int i = 0; i < 5; ++i) {
    const int size = sizes[i];
    SCOPED_TRACE(size);
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    EXPECT_EQ(icon[entry], size & 0xFF);  // 256 is stored as 0
    EXPECT_EQ(icon[entry + 1], size & 0xFF);
    EXPECT_EQ(U16At(icon, entry + 4), 1u);   // planes
    EXPECT_EQ(U16At(icon, entry + 6), 32u);  // bits
    const std::size_t length = U32At(icon, entry + 8);
    const std::size_t offset = U32At(icon, entry + 12);
    const std::size_t pixels = static_cast<std::size_t>(size * size) * 4;
    const std::size_t mask = MaskRowBytes(size) * static_cast<std::size_t>(size);
    ASSERT_EQ(offset, expected_offset);
    // Header, BGRA pixels and AND mask: for size 16 that is 40 + 1024 + 64 = 1128 bytes.
    ASSERT_EQ(length, 40 + pixels + mask);
    ASSERT_LE(offset + length, icon.size());
    expected_offset += length;
    auto image = icon.subspan(offset, length);
    EXPECT_EQ(U32At(image, 0), 40u);
    EXPECT_EQ(U32At(image, 4), static_cast<std::uint32_t>(size));
    // The height counts pixel rows and mask rows together, so it is twice the size.
    EXPECT_EQ(U32At(image, 8), static_cast<std::uint32_t>(2 * size));
    EXPECT_EQ(U16At(image, 14), 32u);
    // Compression 0: the pixels are stored uncompressed.
    EXPECT_EQ(U32At(image, 16), 0u);
    // Rows bottom-up: the AND mask is set exactly where alpha is 0.
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
      auto mask_row = image.subspan(40 + pixels + static_cast<std::size_t>(y) * MaskRowBytes(size));
      for (int x = 0; x < size; ++x) {
        // Alpha is the fourth byte of each four-byte pixel.
        std::uint8_t alpha = image[40 + static_cast<std::size_t>((y * size + x) * 4 + 3)];
        ASSERT_EQ(Bit(mask_row, x), alpha == 0) << x << "," << y;
        opaque += alpha == 255 ? 1 : 0;
      }
    }
    // More than a third of the pixels must be fully opaque.
    EXPECT_GT(opaque, size * size / 3) << "a solid drop";
    EXPECT_EQ(image[40 + 3], 0) << "the bottom-left corner is transparent";
  }
  // The last image must end exactly at the end of the data.
  EXPECT_EQ(expected_offset, icon.size());
}

TEST(HandPointerTest, IsA32By32TwoColourHandWithItsHotSpotOnTheFingertip) {
  std::span<const std::uint8_t> cursor = resources::HandPointerBytes();
  // Header, one entry, a 40-byte image header, two palette colours and two masks of 32 rows × 4
  // bytes.
  ASSERT_EQ(cursor.size(), 6u + 16 + 40 + 8 + 2 * 128);
  EXPECT_EQ(U16At(cursor, 2), 2u);  // cursor
  EXPECT_EQ(U16At(cursor, 4), 1u);
  EXPECT_EQ(cursor[6], 32);
  EXPECT_EQ(cursor[7], 32);
  // Hot spot at x 6, y 1, where the outline pixel is checked below.
  EXPECT_EQ(U16At(cursor, 10), 6u);  // hot spot
  EXPECT_EQ(U16At(cursor, 12), 1u);
  EXPECT_EQ(U32At(cursor, 18), 22u);  // image offset
  auto image = cursor.subspan(22);
  EXPECT_EQ(U32At(image, 4), 32u);
  EXPECT_EQ(U32At(image, 8), 64u);
  EXPECT_EQ(U16At(image, 14), 1u);
  EXPECT_EQ(U32At(image, 40), 0x000000u);  // black
  EXPECT_EQ(U32At(image, 44), 0xFFFFFFu);  // white
  // The XOR mask follows the 40-byte header and 8-byte palette; the AND mask starts 128 bytes
  // later.
  auto xor_mask = image.subspan(48, 128);
  auto and_mask = image.subspan(176, 128);
  enum Pixel { kClear, kBlack, kWhite };
  // Rows are stored bottom-up, so y is flipped to 31 − y at 4 bytes a row; a set AND bit means
  // clear, otherwise the XOR bit picks palette white over black.
  auto at = [&](int x, int y) {
    std::size_t row = static_cast<std::size_t>(31 - y) * 4;
    bool transparent = Bit(and_mask.subspan(row), x);
    bool white = Bit(xor_mask.subspan(row), x);
    EXPECT_FALSE(transparent && white) << "no inverting pixels: " << x << "," << y;
    return transparent ? kClear : white ? kWhite : kBlack;
  };
  EXPECT_EQ(at(6, 1), kBlack) << "the fingertip's outline";
  EXPECT_EQ(at(6, 2), kWhite);
  EXPECT_EQ(at(6, 0), kClear) << "nothing above the fingertip";
  EXPECT_EQ(at(0, 0), kClear);
  int white = 0, black = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      white += at(x, y) == kWhite ? 1 : 0;
      black += at(x, y) == kBlack ? 1 : 0;
      if (y == 0) {
        EXPECT_EQ(at(x, y), kClear) << "the fingertip is the top: " << x;
      }
    }
  }
  EXPECT_GT(white, 150);
  EXPECT_GT(black, 60);
}

}  // namespace
}  // namespace evap::ui
