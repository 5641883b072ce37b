/*
 * Encodes in-memory images as BMP, ICO and CUR byte streams and writes a byte buffer to a file.
 * All three formats share the 40-byte info header from InfoHeader and store rows bottom-up, each
 * padded to a multiple of four bytes by RowBytes. An ICO or CUR body holds its colour rows
 * followed by a 1-bit mask from Mask, so the header height counts both parts and is twice the
 * image height. EncodeIco builds every body first, because the directory written before the bodies
 * must hold each body's size and offset. Every size written as a u32 passes through U32, which
 * checks that it fits.
 */
#include <fstream>

#include "tools/pictures/image.h"
#include "ui/form/byte_writer.h"

namespace evap::tools {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;

// Rounds the row's bit count up to whole 32-bit words and returns bytes; e.g. width 5 at 24 bits
// is 120 bits, (120 + 31) / 32 = 4 words, so 16 bytes, and width 16 at 1 bit gives 4 bytes.
std::size_t RowBytes(int width, int bits_per_pixel) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits_per_pixel) + 31) / 32 * 4;
}

// Narrows a size to a u32 field, failing the check rather than truncating when it is too large.
std::uint32_t U32(std::size_t value) {
  EVAP_CHECK(value <= 0xFFFFFFFFu);
  return static_cast<std::uint32_t>(value);
}

// The 40-byte header every format here shares.
void InfoHeader(ui::ByteWriter& out, int width, int height, int bits, std::size_t image_size) {
  out.U32(kInfoHeaderSize);
  out.I32(width);
  out.I32(height);
  out.U16(1);  // planes
  out.U16(static_cast<std::uint16_t>(bits));
  out.U32(0);  // no compression
  // The size of the pixel data that follows the header and any palette, including any masks.
  out.U32(U32(image_size));
  out.I32(bits == 24 ? 2835 : 0);  // 72 dots per inch
  out.I32(bits == 24 ? 2835 : 0);
  out.U32(bits == 1 ? 2 : 0);  // colours used
  out.U32(0);
}

// One bit per pixel, most significant first, rows bottom-up and padded.
template <typename Bit>
void Mask(ui::ByteWriter& out, const Image& image, Bit bit) {
  // Mask rows follow the same bottom-up order as the colour rows, so row y of the mask lines up
  // with row y of the picture.
  for (int y = image.height() - 1; y >= 0; --y) {
    // A zeroed row per line keeps both the unset bits and the padding bytes at 0.
    std::vector<std::uint8_t> row(RowBytes(image.width(), 1), 0);
    for (int x = 0; x < image.width(); ++x) {
      if (bit(image.At(x, y)))
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.Bytes(row);
  }
}

std::vector<std::uint8_t> IcoImage(const Image& image) {
  ui::ByteWriter out;
  // Colour rows at 4 bytes per pixel need no padding, but both parts go through RowBytes so the
  // size matches what is written; e.g. 16 x 16 gives 64 * 16 + 4 * 16 = 1088.
  std::size_t size = RowBytes(image.width(), 32) * static_cast<std::size_t>(image.height()) +
                     RowBytes(image.width(), 1) * static_cast<std::size_t>(image.height());
  InfoHeader(out, image.width(), image.height() * 2, 32, size);
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba& p = image.At(x, y);
      // Pixels go out as blue, green, red, alpha.
      out.Bytes(std::vector<std::uint8_t>{p.blue, p.green, p.red, p.alpha});
    }
  }
  // Fully transparent pixels get a set mask bit, all other pixels a clear one.
  Mask(out, image, [](const Rgba& p) { return p.alpha == 0; });
  return out.Take();
}

void DirectoryEntry(ui::ByteWriter& out, const Image& image, int colours, int field_a, int field_b,
                    std::size_t size, std::size_t offset) {
  // Width and height fit one byte each, so a 256-pixel side is written as 0 by the mask.
  out.Bytes(std::vector<std::uint8_t>{static_cast<std::uint8_t>(image.width() & 0xFF),
                                      static_cast<std::uint8_t>(image.height() & 0xFF),
                                      static_cast<std::uint8_t>(colours), 0});
  out.U16(static_cast<std::uint16_t>(field_a));
  out.U16(static_cast<std::uint16_t>(field_b));
  out.U32(U32(size));
  out.U32(U32(offset));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Image& image, std::size_t trailing_zeros) {
  std::size_t row_bytes = RowBytes(image.width(), 24);
  // The trailing zeros count as pixel data in both the header's image size and the file size.
  std::size_t image_size = row_bytes * static_cast<std::size_t>(image.height()) + trailing_zeros;
  ui::ByteWriter out;
  out.Bytes(std::vector<std::uint8_t>{'B', 'M'});
  // The 14-byte file header is 'B', 'M', the file size, a reserved 0 and the pixel offset, so
  // pixels start at 14 + 40 = 54.
  out.U32(U32(14 + kInfoHeaderSize + image_size));
  out.U32(0);
  out.U32(14 + kInfoHeaderSize);
  InfoHeader(out, image.width(), image.height(), 24, image_size);
  for (int y = image.height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(row_bytes, 0);
    for (int x = 0; x < image.width(); ++x) {
      const Rgba& p = image.At(x, y);
      std::size_t at = static_cast<std::size_t>(x) * 3;
      row[at] = p.blue;
      row[at + 1] = p.green;
      row[at + 2] = p.red;
    }
    out.Bytes(row);
  }
  // Written after every row, matching the count already added into image_size.
  out.Zeros(trailing_zeros);
  return out.Take();
}

std::vector<std::uint8_t> EncodeIco(const std::vector<Image>& images) {
  ui::ByteWriter out;
  out.U16(0);
  out.U16(1);  // icon
  out.U16(static_cast<std::uint16_t>(images.size()));
  std::vector<std::vector<std::uint8_t>> bodies;
  // Bodies start after the 6-byte header and a 16-byte entry per image; with two images the first
  // body sits at 38.
  std::size_t offset = 6 + 16 * images.size();
  for (const Image& image : images) {
    EVAP_CHECK(image.width() <= 256 && image.height() <= 256);
    bodies.push_back(IcoImage(image));
    // An entry with colour count 0, 1 plane and 32 bits per pixel, pointing at the body just
    // built.
    DirectoryEntry(out, image, 0, 1, 32, bodies.back().size(), offset);
    offset += bodies.back().size();
  }
  for (const auto& body : bodies)
    out.Bytes(body);
  return out.Take();
}

std::vector<std::uint8_t> EncodeCur(const Image& image, int hot_x, int hot_y) {
  const Rgba black{0, 0, 0, 255};
  const Rgba white{255, 255, 255, 255};
  ui::ByteWriter body;
  std::size_t mask_size = RowBytes(image.width(), 1) * static_cast<std::size_t>(image.height());
  // A 1-bit image with a two-colour palette; the image size covers two masks of mask_size each.
  InfoHeader(body, image.width(), image.height() * 2, 1, 2 * mask_size);
  body.Bytes(std::vector<std::uint8_t>{0, 0, 0, 0, 255, 255, 255, 0});  // black, white
  // The first mask picks the palette colour: a set bit is white, a clear bit black or transparent;
  // any other colour fails the check.
  Mask(body, image, [&](const Rgba& p) {
    EVAP_CHECK(p.alpha == 0 || p == black || p == white);
    return p.alpha != 0 && p == white;
  });
  // The second mask sets a bit for each transparent pixel, as in IcoImage.
  Mask(body, image, [](const Rgba& p) { return p.alpha == 0; });
  std::vector<std::uint8_t> bytes = body.Take();
  ui::ByteWriter out;
  out.U16(0);
  out.U16(2);  // cursor
  out.U16(1);
  // Type 2 files carry the hot spot where icons carry planes and bit count; the single body starts
  // right after 6 + 16 bytes.
  DirectoryEntry(out, image, 2, hot_x, hot_y, bytes.size(), 6 + 16);
  out.Bytes(bytes);
  return out.Take();
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  // A failed open, write or close leaves the stream in a failed state, so any of them makes this
  // false.
  return static_cast<bool>(out);
}

}  // namespace evap::tools
