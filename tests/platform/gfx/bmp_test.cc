/*
 * Checks DecodeBmp against BMP byte buffers built by MakeBmp. It covers every pixel of
 * uncompressed 24- and 32-bit pictures in both row orders, a longer information header, header
 * fields patched one at a time to bad values, and every truncated prefix of a valid file. Refusals
 * are checked through the error text, so the expected strings must follow the decoder's wording.
 */
#include "platform/gfx/bmp.h"
#include "tests/platform/printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace evap::platform {
namespace {

// Stores v little-endian: byte at + i gets bits 8i to 8i + 7, so 54 is written as 36 00 00 00.
void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A BMP file as a careful writer makes it; pixel (x, y) gets colour
// (x * 40, y * 50, x + y), padding bytes are 0xEE so that reading them shows.
enum class RowOrder { kBottomUp, kTopDown };

std::vector<std::uint8_t> MakeBmp(int width, int height, int bits, RowOrder order) {
  const bool top_down = order == RowOrder::kTopDown;
  // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits needs 9 bytes, and (72 + 31) / 32
  // * 4 gives 12, so three padding bytes follow.
  const std::size_t stride =
      (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
  // The 14-byte file header and the 40-byte information header make 54 bytes. Only those are
  // zeroed, so padding that is never written keeps 0xEE.
  std::vector<std::uint8_t> file(54 + stride * static_cast<std::size_t>(height), 0xEE);
  std::fill(file.begin(), file.begin() + 54, 0);
  file[0] = 'B';
  file[1] = 'M';
  PutU32(file, 2, static_cast<std::uint32_t>(file.size()));
  PutU32(file, 10, 54);
  PutU32(file, 14, 40);
  PutU32(file, 18, static_cast<std::uint32_t>(width));
  // A negative height marks top-down rows; the cast wraps -3 to 0xFFFFFFFD, which only a signed
  // read turns back into -3.
  PutU32(file, 22, static_cast<std::uint32_t>(top_down ? -height : height));
  file[26] = 1;
  file[28] = static_cast<std::uint8_t>(bits);
  for (int row = 0; row < height; ++row) {
    // Bottom-up files store the last picture row first, so with height 3 file row 0 holds y = 2.
    const int y = top_down ? row : height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const std::size_t at =
          54 + stride * static_cast<std::size_t>(row) + static_cast<std::size_t>(x * bits / 8);
      // Pixel bytes go blue, green, red, the reverse of the order Colour::Rgb takes them in the
      // checks.
      file[at] = static_cast<std::uint8_t>(x + y);
      file[at + 1] = static_cast<std::uint8_t>(y * 50);
      file[at + 2] = static_cast<std::uint8_t>(x * 40);
      if (bits == 32) file[at + 3] = 0;  // unused; must not make the pixel transparent
    }
  }
  return file;
}

TEST(BmpTest, DecodesEveryRowOrderDepthAndPadding) {
  for (int bits : {24, 32}) {
    for (RowOrder order : {RowOrder::kBottomUp, RowOrder::kTopDown}) {
      // At 24 bits these widths leave 1, 2, 3 and 1 padding bytes per row; 32-bit rows never need
      // padding.
      for (int width : {1, 2, 3, 5}) {
        SCOPED_TRACE(std::to_string(bits) + " bits, width " + std::to_string(width) +
                     (order == RowOrder::kTopDown ? ", top-down" : ", bottom-up"));
        const auto file = MakeBmp(width, 3, bits, order);
        auto surface = DecodeBmp(file);
        ASSERT_TRUE(surface.ok()) << surface.error().message;
        ASSERT_EQ(surface->GetSize(), (Size{width, 3}));
        for (int y = 0; y < 3; ++y) {
          for (int x = 0; x < width; ++x) {
            EXPECT_EQ(surface->At({x, y}), Colour::Rgb(static_cast<std::uint8_t>(x * 40),
                                                       static_cast<std::uint8_t>(y * 50),
                                                       static_cast<std::uint8_t>(x + y)))
                << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(BmpTest, AcceptsLongerInformationHeaders) {
  // A 124-byte header (with colour-space fields) ahead of the same pixels.
  auto file = MakeBmp(3, 2, 24, RowOrder::kBottomUp);
  // The 84 inserted zero bytes grow the information header from 40 to 124 bytes, and the pixel
  // offset moves from 54 to 138 to match.
  file.insert(file.begin() + 54, 84, 0);
  PutU32(file, 10, 138);
  PutU32(file, 14, 124);
  auto surface = DecodeBmp(file);
  ASSERT_TRUE(surface.ok()) << surface.error().message;
  // Pixel (2, 1) has red 2 * 40, green 1 * 50 and blue 2 + 1.
  EXPECT_EQ(surface->At({2, 1}), Colour::Rgb(80, 50, 3));
}

TEST(BmpTest, RefusesMalformedHeaders) {
  struct Row {
    std::size_t offset;
    std::uint32_t value;
    int bytes;  // 1, 2 or 4
    std::string message;
    const char* why;
  };
  // Each entry overwrites `bytes` bytes at `offset`, little-endian, in a fresh 78-byte 4 x 2 file.
  // The message only has to appear somewhere in the error. 0x80000000 reads as -2147483648, the
  // int with no positive counterpart.
  const Row rows[] = {
      {0, 'X', 1, "no \"BM\" signature at offset 0", "signature"},
      {14, 12, 4, "information header size 12 not supported (offset 14)", "old core header"},
      {14, 4000, 4, "information header size 4000 not supported", "header longer than the file"},
      {26, 2, 2, "plane count is not 1", "planes"},
      {28, 8, 2, "8 bits per pixel not supported", "palette picture"},
      {30, 1, 4, "compression 1 not supported", "run-length compressed"},
      {18, 0, 4, "size 0 x 2 not supported", "no columns"},
      {22, 0, 4, "size 4 x 0 not supported", "no rows"},
      {18, 0x80000000u, 4, "size -2147483648 x 2", "negative width"},
      {22, 0x80000000u, 4, "size 4 x -2147483648", "most negative height"},
      {18, 20000, 4, "size 20000 x 2 not supported", "too wide"},
      {10, 40, 4, "pixel offset 40 lies inside the headers", "pixels inside headers"},
      {10, 0xFFFFFFF0u, 4, "pixel rows run past the end", "pixel offset past the end"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    auto file = MakeBmp(4, 2, 24, RowOrder::kBottomUp);
    for (int i = 0; i < row.bytes; ++i) {
      file[row.offset + static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(row.value >> (8 * i));
    }
    auto surface = DecodeBmp(file);
    ASSERT_FALSE(surface.ok());
    EXPECT_NE(surface.error().message.find(row.message), std::string::npos)
        << surface.error().message;
  }
}

TEST(BmpTest, RefusesEveryTruncation) {
  // A 91-pixel row is 273 bytes padded to 276, so the file is 54 + 26 * 276 = 7230 bytes. Every
  // shorter prefix, down to none, must be refused.
  const auto file = MakeBmp(91, 26, 24, RowOrder::kBottomUp);
  ASSERT_TRUE(DecodeBmp(file).ok());
  for (std::size_t length = 0; length < file.size(); ++length) {
    // A copy of exactly `length` bytes, so that a read past it is caught.
    const std::vector<std::uint8_t> cut(file.begin(),
                                        file.begin() + static_cast<std::ptrdiff_t>(length));
    auto surface = DecodeBmp(cut);
    ASSERT_FALSE(surface.ok()) << "length " << length;
  }
  // At 100 bytes the headers are whole but the pixel rows are not, which produces the row-length
  // message.
  auto cut = DecodeBmp(std::vector<std::uint8_t>(file.begin(), file.begin() + 100));
  EXPECT_EQ(cut.error().message,
            "BMP: pixel rows run past the end (offset 54 + 26 rows of 276 bytes, file 100 bytes)");
}

}  // namespace
}  // namespace evap::platform
