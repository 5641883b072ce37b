// The .ico and .cur decoders, on files the tests write byte by byte.
#include "platform/gfx/icon_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of v little-endian; anything above 0xFFFF is dropped.
void PutU16(Bytes& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void PutU32(Bytes& out, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i)
    out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// Grows the buffer by four bytes and writes v there, so a table entry 0x00RRGGBB comes out as
// blue, green, red, 0.
void AppendU32(Bytes& out, std::uint32_t v) {
  out.resize(out.size() + 4);
  PutU32(out, out.size() - 4, v);
}

// One image as a careful writer stores it.  `value(x, y)` is a colour index
// for 1, 4 and 8 bits and 0xAARRGGBB for 24 and 32 bits; `and_bit(x, y)` is
// the mask.  Padding bytes are 0xEE so that reading them shows.
struct ImageLayout {
  int width = 1;
  int height = 1;
  int bits = 32;
  // Filled only for 1, 4 and 8 bits; its length is written as the header's colour count.
  std::vector<std::uint32_t> table;  // 0x00RRGGBB
  std::function<std::uint32_t(int, int)> value;
  std::function<bool(int, int)> and_bit;
};

// Bytes per row, rounded up to four: width 3 at 1 bit gives (3 + 31) / 32 * 4 = 4, and width 33
// gives 8.
std::size_t Stride(int width, int bits) {
  return (static_cast<std::size_t>(width * bits) + 31) / 32 * 4;
}

// Lays the image out in this order: a 40-byte header, the colour table, the colour rows and then
// the 1-bit mask rows. Both sets of rows are stored bottom-up.
Bytes EncodeImage(const ImageLayout& layout) {
  Bytes out(40, 0);
  PutU32(out, 0, 40);
  PutU32(out, 4, static_cast<std::uint32_t>(layout.width));
  // The height field counts colour rows and mask rows together, hence twice the picture height.
  PutU32(out, 8, static_cast<std::uint32_t>(2 * layout.height));
  PutU16(out, 12, 1);
  PutU16(out, 14, static_cast<std::uint32_t>(layout.bits));
  // Offset 32 holds the number of table entries. Compression at offset 16 stays 0.
  PutU32(out, 32, static_cast<std::uint32_t>(layout.table.size()));
  for (std::uint32_t colour : layout.table)
    AppendU32(out, colour);
  for (int y = layout.height - 1; y >= 0; --y) {
    Bytes row(Stride(layout.width, layout.bits), 0xEE);
    // Only the bytes that hold pixel bits are zeroed; the rest of the stride keeps 0xEE.
    std::fill(row.begin(), row.begin() + (layout.width * layout.bits + 7) / 8, 0);
    for (int x = 0; x < layout.width; ++x) {
      const std::uint32_t v = layout.value(x, y);
      const auto at = static_cast<std::size_t>(x * layout.bits / 8);
      // At 24 and 32 bits, v is written low byte first: blue, green, red, then alpha for 32 bits.
      if (layout.bits >= 24) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(layout.bits / 8); ++i)
          row[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
      } else {
        // Smaller depths pack pixels from the high bits down. At 4 bits x = 0 shifts by 4 and x =
        // 1 by 0; at 1 bit x = 3 shifts by 4, to 0x10. The OR needs the row zeroed first.
        const int shift = 8 - layout.bits - (x * layout.bits) % 8;
        row[at] = static_cast<std::uint8_t>(row[at] | v << shift);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = layout.height - 1; y >= 0; --y) {
    Bytes row(Stride(layout.width, 1), 0xEE);
    std::fill(row.begin(), row.begin() + (layout.width + 7) / 8, 0);
    for (int x = 0; x < layout.width; ++x) {
      if (layout.and_bit(x, y))
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// One directory entry together with its image bytes; EncodeFile works out the entry's size and
// offset from `data`.
struct Stored {
  Bytes data;
  int width, height;           // as the directory states them
  std::uint16_t a = 0, b = 0;  // planes and bits, or the hot spot
};

// An .ico (type 1) or .cur (type 2) file of the images, in order.
Bytes EncodeFile(std::uint16_t type, const std::vector<Stored>& images) {
  // The 6-byte header (reserved 0, type, count) and one 16-byte entry per image come first, and
  // the images follow in the same order.
  Bytes out(6 + 16 * images.size(), 0);
  PutU16(out, 2, type);
  PutU16(out, 4, static_cast<std::uint32_t>(images.size()));
  for (std::size_t i = 0; i < images.size(); ++i) {
    const std::size_t at = 6 + 16 * i;
    // Width and height are single bytes, so 256 is stored as 0.
    out[at] = static_cast<std::uint8_t>(images[i].width);
    out[at + 1] = static_cast<std::uint8_t>(images[i].height);
    PutU16(out, at + 4, images[i].a);
    PutU16(out, at + 6, images[i].b);
    PutU32(out, at + 8, static_cast<std::uint32_t>(images[i].data.size()));
    // Each image is appended right after the one before it, so its offset is the buffer size
    // before the append: 6 + 16 * n for the first of n images.
    PutU32(out, at + 12, static_cast<std::uint32_t>(out.size()));
    out.insert(out.end(), images[i].data.begin(), images[i].data.end());
  }
  return out;
}

Stored IconEntry(const ImageLayout& layout) {
  // For icons the two 16-bit fields hold planes, always 1 here, and the layout's depth.
  return {EncodeImage(layout), layout.width, layout.height, 1,
          static_cast<std::uint16_t>(layout.bits)};
}

std::uint8_t Byte(int v) {
  return static_cast<std::uint8_t>(v);
}

// A colour index (or colour) and a mask that change across bytes and rows.
std::uint32_t Pattern(int x, int y, int bits) {
  // Indexed values wrap to the depth: at 4 bits, (x = 3, y = 1) gives 24 mod 16 = 8.
  if (bits <= 8) return static_cast<std::uint32_t>(x * 7 + y * 3) % (1u << bits);
  // Only 32 bits get alpha. x * 50 + y is 0 at (0, 0), so that pixel has alpha 0 while the others
  // do not.
  const std::uint32_t alpha = bits == 32 ? std::uint32_t{Byte(x * 50 + y)} << 24 : 0;
  return alpha | std::uint32_t{Byte(x * 40)} << 16 | std::uint32_t{Byte(y * 50)} << 8 |
         Byte(x + y + 1);
}
bool PatternMask(int x, int y) {
  // True at (0,0), (3,0), (1,1), (2,2) and so on, so every width tried has both masked and
  // unmasked pixels.
  return (x + 2 * y) % 3 == 0;
}

// A table of distinct colours, entry i = (i * 16, 255 - i, i + 1); entry 0 is
// black so that masked black pixels come out transparent.
std::vector<std::uint32_t> PatternTable(int bits) {
  std::vector<std::uint32_t> table{0};
  for (int i = 1; i < (1 << bits); ++i) {
    table.push_back(std::uint32_t{Byte(i * 16)} << 16 | std::uint32_t{Byte(255 - i)} << 8 |
                    Byte(i + 1));
  }
  return table;
}

// What a pixel must decode to, worked out from the rules of the format.
Colour Expected(const ImageLayout& layout, int x, int y, bool alpha_decides) {
  std::uint32_t rgb = layout.value(x, y);
  // An index past the end of the table is expected to decode as black.
  if (layout.bits <= 8) rgb = rgb < layout.table.size() ? layout.table[rgb] : 0;
  rgb &= 0xFFFFFF;
  // For 32 bits the alpha byte alone decides and the mask is ignored: alpha 0 gives an all-zero
  // pixel, and any other alpha keeps the stored colour.
  if (alpha_decides) {
    const std::uint32_t argb = layout.value(x, y);
    return (argb >> 24) == 0 ? Colour::Argb(0, 0, 0, 0) : Colour::FromPixel(argb);
  }
  if (!layout.and_bit(x, y)) return Colour::FromPixel(0xFF000000u | rgb);
  // A set mask bit over black means transparent. Over any other colour it means inverting, which
  // the decoder must turn into opaque black.
  return rgb == 0 ? Colour::Argb(0, 0, 0, 0) : Colour::Rgb(0, 0, 0);  // inverting: black
}

TEST(IconFileTest, DecodesEveryDepthWidthAndMask) {
  for (int bits : {1, 4, 8, 24, 32}) {
    // These widths leave partial bytes and padding at every depth; 33 pixels at 1 bit need 5
    // bytes, padded to 8.
    for (int width : {1, 3, 9, 33}) {
      SCOPED_TRACE(std::to_string(bits) + " bits, width " + std::to_string(width));
      ImageLayout layout{width,
                         3,
                         bits,
                         bits <= 8 ? PatternTable(bits) : std::vector<std::uint32_t>{},
                         [bits](int x, int y) { return Pattern(x, y, bits); },
                         PatternMask};
      auto icon = DecodeIcon(EncodeFile(1, {IconEntry(layout)}));
      ASSERT_TRUE(icon.ok()) << icon.error().message;
      ASSERT_EQ(icon->Images().size(), 1u);
      const Surface& image = icon->Images()[0];
      ASSERT_EQ(image.GetSize(), (Size{width, 3}));
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) {
          EXPECT_EQ(image.At({x, y}), Expected(layout, x, y, bits == 32)) << x << "," << y;
        }
      }
    }
  }
}

TEST(IconFileTest, MaskDecidesWhereAnImageHasNoAlphaOrInverts) {
  // Pixel (0, 0) is the one under test; pixel (1, 0) is `other`, unmasked.
  struct Row {
    int bits;
    std::uint32_t value;  // colour index, or 0xAARRGGBB
    bool and_bit;
    std::uint32_t other;
    Colour expected;
    const char* why;
  };
  // Each case is a 2 x 1 image. Pixel (1, 0) matters only through its alpha: when every alpha is
  // 0, the mask decides as for 24 bits. The 0xFF alpha of `other` in the fifth case makes alpha
  // decide for the whole image instead.
  const Row rows[] = {
      {32, 0x00102030, false, 0, Colour::Rgb(0x10, 0x20, 0x30), "32 bits, all alpha 0, mask 0"},
      {32, 0x00000000, true, 0, Colour::Argb(0, 0, 0, 0), "32 bits, all alpha 0, mask 1"},
      {32, 0x00FFFFFF, true, 0, Colour::Rgb(0, 0, 0), "32 bits without alpha, inverting"},
      {32, 0x80FFFFFF, true, 0, Colour::Argb(0x80, 255, 255, 255), "alpha present: mask ignored"},
      {32, 0x00FFFFFF, false, 0xFF000000, Colour::Argb(0, 0, 0, 0),
       "alpha only elsewhere: alpha 0 is clear though the mask is 0"},
      {24, 0x00ABCDEF, false, 0, Colour::Rgb(0xAB, 0xCD, 0xEF), "24 bits are opaque"},
      {8, 2, false, 0, Colour::Rgb(0x12, 0x34, 0x56), "index into the table"},
      {8, 200, false, 0, Colour::Rgb(0, 0, 0), "index beyond the 3-entry table is black"},
      {4, 0, true, 0, Colour::Argb(0, 0, 0, 0), "black under the mask is transparent"},
      {1, 1, true, 0, Colour::Rgb(0, 0, 0), "white under the mask inverts: black"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<std::uint32_t> table;
    if (row.bits == 1) table = {0x000000, 0xFFFFFF};
    // The table has three entries: index 2 gives 0x123456, and index 200 lies outside the table.
    if (row.bits > 1 && row.bits <= 8) table = {0x000000, 0xFFFFFF, 0x123456};
    const auto value = [&row](int x, int) { return x == 0 ? row.value : row.other; };
    const auto and_bit = [&row](int x, int) { return x == 0 && row.and_bit; };
    auto icon = DecodeIcon(EncodeFile(1, {IconEntry({2, 1, row.bits, table, value, and_bit})}));
    ASSERT_TRUE(icon.ok()) << icon.error().message;
    EXPECT_EQ(icon->Images()[0].At({0, 0}), row.expected);
  }
}

ImageLayout Solid(int side, std::uint32_t argb) {
  // Every pixel gets argb, and no mask bit is set.
  return {side, side, 32, {}, [argb](int, int) { return argb; }, [](int, int) { return false; }};
}

TEST(IconFileTest, KeepsEveryImageBySizeAndReadsZeroAs256) {
  const Bytes file =
      EncodeFile(1, {IconEntry(Solid(256, 0xFF0000FF)), IconEntry(Solid(1, 0xFF00FF00)),
                     IconEntry(Solid(16, 0xFFFF0000))});
  // Byte 6 is the first entry's width.
  EXPECT_EQ(file[6], 0) << "256 is stored as 0";
  auto icon = DecodeIcon(file);
  ASSERT_TRUE(icon.ok()) << icon.error().message;
  ASSERT_EQ(icon->Images().size(), 3u);
  // Images come back ordered from smallest to largest, not in directory order: the 1 x 1 green
  // image first, the 256 x 256 blue one last.
  EXPECT_EQ(icon->Images()[0].At({0, 0}), Colour::Rgb(0, 255, 0));
  EXPECT_EQ(icon->Images()[1].GetSize(), (Size{16, 16}));
  EXPECT_EQ(icon->Images()[2].GetSize(), (Size{256, 256}));
  EXPECT_EQ(icon->Images()[2].At({255, 255}), Colour::Rgb(0, 0, 255));
}

Stored PngEntry() {
  Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  png.resize(64, 0);  // not a PNG a decoder would accept: it is never read
  // A directory width and height of 0 stand for 256.
  return {png, 0, 0, 1, 32};
}

TEST(IconFileTest, SkipsPngImagesButNeedsAnotherOne) {
  auto icon = DecodeIcon(EncodeFile(1, {PngEntry(), IconEntry(Solid(4, 0xFF112233))}));
  ASSERT_TRUE(icon.ok()) << icon.error().message;
  ASSERT_EQ(icon->Images().size(), 1u);
  EXPECT_EQ(icon->Images()[0].GetSize(), (Size{4, 4}));

  auto only_png = DecodeIcon(EncodeFile(1, {PngEntry(), PngEntry()}));
  ASSERT_FALSE(only_png.ok());
  EXPECT_EQ(only_png.error().message, "icon file: every image is PNG, which is not supported");
}

// The small valid file the malformed variants start from: a 2 x 2 32-bit
// image at offset 38 and a 3 x 2 1-bit image at offset 102.
Bytes SmallIcon() {
  // Indexes 0, 1, 0 give black, white and black across each row. Only (2, 0) is masked, and
  // because it is black it decodes as transparent.
  ImageLayout one_bit{3,
                      2,
                      1,
                      {0x000000, 0xFFFFFF},
                      [](int x, int) { return x % 2u; },
                      [](int x, int y) { return x == 2 && y == 0; }};
  // Image 1 is 40 + 2 rows of 8 + 2 mask rows of 4 = 64 bytes at 6 + 32 = 38. Image 2 is 40 + an
  // 8-byte table + 8 + 8 = 64 bytes at 102, which makes 166 bytes in all.
  return EncodeFile(1, {IconEntry(Solid(2, 0xFF406080)), IconEntry(one_bit)});
}

TEST(IconFileTest, TheSmallIconIsValid) {
  const Bytes file = SmallIcon();
  ASSERT_EQ(file.size(), 6u + 32 + (40 + 16 + 8) + (40 + 8 + 8 + 8));
  auto icon = DecodeIcon(file);
  ASSERT_TRUE(icon.ok()) << icon.error().message;
  ASSERT_EQ(icon->Images().size(), 2u);
  // Index 1 is white in the table, and the pixel is unmasked.
  EXPECT_EQ(icon->Images()[1].At({1, 1}), Colour::Rgb(255, 255, 255));
  EXPECT_EQ(icon->Images()[1].At({2, 0}), Colour::Argb(0, 0, 0, 0));
}

TEST(IconFileTest, RefusesMalformedFilesNamingThePlace) {
  struct Row {
    std::size_t offset;
    std::uint32_t value;
    int bytes;  // 1, 2 or 4
    std::string message;
    const char* why;
  };
  // Entry 2 starts at file offset 22, so its size field is at 30 and its data offset at 34; entry
  // 1 has its size at 14 and its offset at 18.
  constexpr std::size_t kSecond = 102;  // where the second image starts
  // The message must match from the start of the error text. Offsets named after "icon image N:"
  // count from that image's data, as the (offset 0) of the header-size case shows. Entry counts of
  // 3 and 11 make directories of 54 and 182 bytes, past image 1 at 38 and past the 166-byte file.
  const Row rows[] = {
      {0, 1, 2, "icon file: reserved field is 1, not 0 (offset 0)", "reserved"},
      {2, 2, 2, "icon file: type 2 is not the icon type 1 (offset 2)", "a cursor"},
      {4, 0, 2, "icon file: no images (offset 4)", "zero count"},
      {4, 3, 2,
       "icon image 1: data at offset 38 overlaps the header or the directory (entry at "
       "offset 6)",
       "a third entry would lie over the first image"},
      {4, 11, 2,
       "icon file: directory of 11 entries runs past the end (6 + 11 x 16 bytes, file 166",
       "count larger than the file"},
      {4, 0xFFFF, 2, "icon file: directory of 65535 entries runs past the end", "absurd count"},
      {6, 3, 1, "icon image 1: the directory says 3 x 2, the image is 2 x 2 (entry at offset 6)",
       "directory width"},
      {23, 0, 1, "icon image 2: the directory says 3 x 256, the image is 3 x 2", "0 height is 256"},
      {18, 37, 4, "icon image 1: data at offset 37 overlaps the header or the directory",
       "offset inside the directory"},
      {34, 0, 4, "icon image 2: data at offset 0 overlaps", "offset 0"},
      {34, 0xFFFFFFF0u, 4, "icon image 2: data of 64 bytes at offset 4294967280 runs past the end",
       "offset past the end"},
      {30, 65, 4, "icon image 2: data of 65 bytes at offset 102 runs past the end (file 166 bytes)",
       "size one byte too many"},
      {30, 0xFFFFFFFFu, 4, "icon image 2: data of 4294967295 bytes", "size wraps around"},
      {30, 39, 4, "icon image 2: too short for its header (39 bytes, need 40)", "size too small"},
      {kSecond, 65, 4, "icon image 2: header size 65 not supported (offset 0)", "header size"},
      {kSecond, 39, 4, "icon image 2: header size 39 not supported", "old core header"},
      {kSecond, 0xFFFFFFFFu, 4, "icon image 2: header size 4294967295", "header size wraps"},
      {kSecond + 4, 0, 4, "icon image 2: width 0 not supported (offset 4)", "no columns"},
      {kSecond + 4, 257, 4, "icon image 2: width 257 not supported", "too wide"},
      {kSecond + 4, 0x80000000u, 4, "icon image 2: width -2147483648", "negative width"},
      {kSecond + 8, 3, 4, "icon image 2: height 3 is not twice a height of 1 to 256 (offset 8)",
       "odd height"},
      {kSecond + 8, 0xFFFFFFFCu, 4, "icon image 2: height -4 is not twice", "top-down height"},
      {kSecond + 8, 514, 4, "icon image 2: height 514 is not twice", "too tall"},
      {kSecond + 12, 2, 2, "icon image 2: plane count is not 1 (offset 12)", "planes"},
      {kSecond + 14, 16, 2, "icon image 2: 16 bits per pixel not supported (offset 14)", "depth"},
      {kSecond + 16, 3, 4, "icon image 2: compression 3 not supported (offset 16)", "bit fields"},
      {kSecond + 32, 3, 4,
       "icon image 2: colour count 3 is more than the 2 colours of a 1-bit image (offset 32)",
       "colour count too large"},
      {kSecond + 4, 100, 4, "icon image 2: pixel rows run past the end (offset 48 + 2 rows of 16",
       "wider than the bytes: the directory is checked after"},
      {kSecond + 8, 20, 4, "icon image 2: pixel rows run past the end (offset 48 + 10 rows of 4",
       "taller than the bytes"},
      {14, 63, 4,
       "icon image 1: AND mask runs past the end (offset 56 + 2 rows of 4 bytes, image 63 "
       "bytes)",
       "the last mask byte cut off"},
      {kSecond, 60, 4,
       "icon image 2: colour table of 2 entries runs past the end (offset 60, image 64",
       "long header pushes the table out"},
  };
  // Worked numbers for the later rows: width 100 at 1 bit needs rows of (100 + 31) / 32 * 4 = 16
  // bytes from offset 48, after the 40-byte header and 8-byte table. Image 1's mask starts at 40 +
  // 16 = 56 and needs 8 bytes, so a 63-byte image cuts off its last byte. A 60-byte header pushes
  // the 8-byte table to 68, past the 64-byte image.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Bytes file = SmallIcon();
    for (int i = 0; i < row.bytes; ++i) {
      file[row.offset + static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(row.value >> (8 * i));
    }
    auto icon = DecodeIcon(file);
    ASSERT_FALSE(icon.ok());
    // rfind with position 0 returns 0 only when the error text starts with the expected message.
    EXPECT_EQ(icon.error().message.rfind(row.message, 0), 0u) << icon.error().message;
  }
}

TEST(IconFileTest, RefusesEveryTruncation) {
  const Bytes file = SmallIcon();
  for (std::size_t length = 0; length < file.size(); ++length) {
    SCOPED_TRACE(length);
    // A copy of exactly `length` bytes, so that the sanitizers see a read past it.
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
    auto icon = DecodeIcon(cut);
    ASSERT_FALSE(icon.ok());
    // Under 6 bytes even the reserved, type and count fields are incomplete, and the message gives
    // the length it saw.
    if (length < 6) {
      EXPECT_EQ(icon.error().message, "icon file: too short for its header (" +
                                          std::to_string(length) + " bytes, need 6)");
    }
  }
}

TEST(IconFileTest, RefusesADirectoryThatNamesOneImageTooOften) {
  // 65 entries of the same 256 x 256 image: 4259840 pixels from 263 KB.
  Bytes image = EncodeImage(Solid(256, 0xFF000000));
  // A directory size of 0 x 0 stands for 256 x 256, which matches the image.
  std::vector<Stored> one{{image, 0, 0, 1, 32}};
  Bytes file = EncodeFile(1, one);
  Bytes many(6 + 16 * 65, 0);
  PutU16(many, 2, 1);
  PutU16(many, 4, 65);
  for (std::size_t i = 0; i < 65; ++i) {
    // Each entry copies the single entry of `file`, keeping its size, and then gets a new offset,
    // so all 65 entries name the same bytes.
    std::copy(file.begin() + 6, file.begin() + 22,
              many.begin() + static_cast<std::ptrdiff_t>(6 + 16 * i));
    // many.size() is still 6 + 16 * 65 = 1046 here, because the image is appended only after the
    // loop.
    PutU32(many, 6 + 16 * i + 12, static_cast<std::uint32_t>(many.size()));
  }
  many.insert(many.end(), image.begin(), image.end());
  auto icon = DecodeIcon(many);
  ASSERT_FALSE(icon.ok());
  EXPECT_EQ(icon.error().message,
            "icon file: images hold more than 4194304 pixels in all (at image 65)");
}

// A 4 x 2 two-colour pointer whose top row holds the four mask combinations:
// (AND, XOR) = (1, 0), (0, 0), (0, 1), (1, 1); the bottom row is white.
Bytes SmallCursor(std::uint16_t hot_x, std::uint16_t hot_y) {
  // The bottom row and x >= 2 use index 1 (white). The mask is set at (0,0) and (3,0), so the top
  // row holds the four AND/XOR pairs.
  ImageLayout layout{4,
                     2,
                     1,
                     {0x000000, 0xFFFFFF},
                     [](int x, int y) { return y == 1 || x >= 2 ? 1u : 0u; },
                     [](int x, int y) { return y == 0 && (x == 0 || x == 3); }};
  // For cursors the two 16-bit fields hold the hot spot x and y instead of planes and bits.
  return EncodeFile(2, {{EncodeImage(layout), 4, 2, hot_x, hot_y}});
}

TEST(CursorFileTest, DecodesTheTwoColourMasksAndTheHotSpot) {
  auto cursor = DecodeCursor(SmallCursor(3, 1));
  ASSERT_TRUE(cursor.ok()) << cursor.error().message;
  EXPECT_EQ(cursor->shape, CursorShape::kCustom);
  EXPECT_EQ(cursor->hot_spot, (Point{3, 1}));
  ASSERT_EQ(cursor->image.GetSize(), (Size{4, 2}));
  EXPECT_EQ(cursor->image.At({0, 0}), Colour::Argb(0, 0, 0, 0)) << "AND 1 XOR 0: transparent";
  EXPECT_EQ(cursor->image.At({1, 0}), Colour::Rgb(0, 0, 0)) << "AND 0 XOR 0: black";
  EXPECT_EQ(cursor->image.At({2, 0}), Colour::Rgb(255, 255, 255)) << "AND 0 XOR 1: white";
  EXPECT_EQ(cursor->image.At({3, 0}), Colour::Rgb(0, 0, 0)) << "AND 1 XOR 1 inverts: black";
  EXPECT_EQ(cursor->image.At({0, 1}), Colour::Rgb(255, 255, 255)) << "rows are bottom-up";
}

TEST(CursorFileTest, DecodesA32BitPointerAndOnlyTheFirstImage) {
  // The first image is 3 x 3 half-transparent red with hot spot (2, 0). The second is 10 bytes of
  // 0xAB, shorter than any header, so success shows that only the first entry is decoded.
  Stored first{EncodeImage(Solid(3, 0x80FF0000)), 3, 3, 2, 0};
  Stored broken{Bytes(10, 0xAB), 9, 9, 0, 0};
  auto cursor = DecodeCursor(EncodeFile(2, {first, broken}));
  ASSERT_TRUE(cursor.ok()) << cursor.error().message;
  EXPECT_EQ(cursor->hot_spot, (Point{2, 0}));
  EXPECT_EQ(cursor->image.At({2, 2}), Colour::Argb(0x80, 255, 0, 0));
}

TEST(CursorFileTest, RefusesMalformedPointers) {
  struct Row {
    Bytes file;
    std::string message;
    const char* why;
  };
  Bytes icon_type = SmallCursor(0, 0);
  icon_type[2] = 1;
  // A hot spot must lie inside the picture, with x below the width 4 and y below the height 2, so
  // (4, 1) and (0, 2) are the first values refused.
  const Row rows[] = {
      {SmallCursor(4, 1),
       "cursor image 1: hot spot (4, 1) lies outside the 4 x 2 picture (entry at "
       "offset 6)",
       "hot spot right of the picture"},
      {SmallCursor(0, 2), "cursor image 1: hot spot (0, 2) lies outside", "hot spot below it"},
      {SmallCursor(0xFFFF, 0), "cursor image 1: hot spot (65535, 0) lies outside", "largest x"},
      {icon_type, "cursor file: type 1 is not the cursor type 2 (offset 2)", "an icon"},
      {EncodeFile(2, {PngEntry()}), "cursor image 1: PNG images are not supported", "PNG"},
      {Bytes{0, 0, 2, 0, 0, 0}, "cursor file: no images (offset 4)", "empty"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    auto cursor = DecodeCursor(row.file);
    ASSERT_FALSE(cursor.ok());
    EXPECT_EQ(cursor.error().message.rfind(row.message, 0), 0u) << cursor.error().message;
  }
  const Bytes file = SmallCursor(0, 0);
  // The cursor decoder must also refuse every prefix, from 0 bytes up to one byte short of the
  // whole file.
  for (std::size_t length = 0; length < file.size(); ++length) {
    SCOPED_TRACE(length);
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_FALSE(DecodeCursor(cut).ok());
  }
}

}  // namespace
}  // namespace evap::platform
