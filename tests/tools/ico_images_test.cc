// Reading the images of an .ico file for the desktop's icon theme.

#include "tools/icon_pngs/ico_images.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resources/resources.h"
#include "tools/pictures/image.h"

namespace evap::tools {
namespace {

// An image whose every pixel differs, with transparent and translucent ones,
// so that a flipped row, swapped channels or lost alpha show.
Image Pattern(int side) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The casts wrap modulo 256: at x = 40 red is 280, stored as 24; alpha is 0 on row and
      // column 0, so those pixels are fully transparent.
      image.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                        static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>((x * y) % 256)};
    }
  }
  return image;
}

// ASSERT ends only this helper on the first size or pixel mismatch, so one bad image reports a
// single failure.
void ExpectSame(const platform::Surface& surface, const Image& image) {
  ASSERT_EQ(surface.Width(), image.width());
  ASSERT_EQ(surface.Height(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba& p = image.At(x, y);
      // Each pixel must match the image's channels rearranged into an Argb colour.
      ASSERT_EQ(surface.At({x, y}), platform::Colour::Argb(p.alpha, p.red, p.green, p.blue))
          << "at " << x << "," << y;
    }
  }
}

TEST(IcoImagesTest, ReadsBackWhatTheIconWriterWrote) {
  // The three sides are read back in the order written, each compared pixel by pixel.
  const std::vector<Image> images = {Pattern(16), Pattern(3), Pattern(256)};
  const std::vector<std::uint8_t> bytes = EncodeIco(images);
  Result<std::vector<platform::Surface>> read = ReadIcoImages(bytes);
  ASSERT_TRUE(read.ok()) << read.error().message;
  ASSERT_EQ(read->size(), images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(images[i].width());
    ExpectSame((*read)[i], images[i]);
  }
}

TEST(IcoImagesTest, TheApplicationIconHoldsTheFiveThemeSizes) {
  Result<std::vector<platform::Surface>> read = ReadIcoImages(resources::ApplicationIconBytes());
  ASSERT_TRUE(read.ok()) << read.error().message;
  std::vector<int> sides;
  for (const platform::Surface& image : *read)
    sides.push_back(image.Width());
  // The application icon must hold exactly these sides, in this order.
  EXPECT_EQ(sides, (std::vector<int>{16, 32, 48, 128, 256}));
}

// Writes value little-endian: 0x12345678 becomes 78 56 34 12 at bytes at to at+3; bytes must
// already reach at+3.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(IcoImagesTest, RefusesMalformedFilesWithoutReadingPastThem) {
  // One 4 x 4 image: header 6, entry 16, image header 40, rows 64, mask 16.
  const std::vector<std::uint8_t> good = EncodeIco({Pattern(4)});
  ASSERT_EQ(good.size(), 6u + 16 + 40 + 64 + 16);
  // The directory entry follows the 6-byte file header, and the image header follows the single
  // 16-byte entry at 6 + 16 = 22.
  constexpr std::size_t kEntry = 6, kImage = 22;
  struct Row {
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    std::string expected;
    const char* why;
  };
  // Each row spoils one field of a copy: the entry's bytes 1, 6, 8 and 12, the file header's type
  // and count, and the image header's width, height and compression. A length of 0xFFFFFFFF plus
  // offset 22 would wrap a 32-bit sum, 30 is below the 40-byte header, 40 + 64 leaves out the 16
  // mask bytes, and height 4 is not doubled for the mask.
  const Row rows[] = {
      {[](auto& b) { b.resize(5); }, "shorter than its 6-byte header", "a cut header"},
      {[](auto& b) { b[2] = 2; }, "not an icon (type 2)", "a cursor"},
      {[](auto& b) { b[4] = 0; }, "holds no image", "no image at all"},
      {[](auto& b) { b[4] = 10; }, "directory of 10 images runs past the end", "a long directory"},
      {[](auto& b) { b[kEntry + 1] = 5; }, "image 1 is not square", "width and height differ"},
      {[](auto& b) { b[kEntry + 6] = 8; }, "image 1 is not a 32-bit image", "a palette image"},
      {[](auto& b) { PutU32(b, kEntry + 12, 0xFFFFFFF0u); }, "runs past the end",
       "an offset far past the end"},
      {[](auto& b) { PutU32(b, kEntry + 8, 0xFFFFFFFFu); }, "runs past the end",
       "a length that would wrap around"},
      {[](auto& b) { b.pop_back(); }, "runs past the end", "the last mask byte missing"},
      {[](auto& b) { PutU32(b, kEntry + 8, 30); }, "shorter than its header",
       "a block too small for the image header"},
      {[](auto& b) { PutU32(b, kEntry + 8, 40 + 64); }, "ends before its rows and mask do",
       "a block without its mask"},
      {[](auto& b) { PutU32(b, kImage + 4, 8); }, "not an uncompressed 32-bit image",
       "the header's width differs from the entry's"},
      {[](auto& b) { PutU32(b, kImage + 8, 4); }, "not an uncompressed 32-bit image",
       "a height not doubled for the mask"},
      {[](auto& b) { PutU32(b, kImage + 16, 3); }, "not an uncompressed 32-bit image",
       "compressed rows"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<std::uint8_t> bytes = good;
    row.spoil(bytes);
    Result<std::vector<platform::Surface>> read = ReadIcoImages(bytes);
    ASSERT_FALSE(read.ok());
    // The message need only contain the expected text, which leaves room for the image number or
    // other detail.
    EXPECT_NE(read.error().message.find(row.expected), std::string::npos) << read.error().message;
  }
}

}  // namespace
}  // namespace evap::tools
