/*
 * Decodes an uncompressed 24- or 32-bit BMP into a Surface, checking everything before any pixel
 * is read. ReadInfoHeader validates the information header and derives the width, height, row
 * order, pixel size and padded stride. ReadLayout checks the signature and the stored pixel
 * offset, and proves that every row lies within the bytes. DecodeBmp then converts the pixel rows,
 * flipping bottom-up files so row 0 lands at the top. Each refusal is an Error whose message
 * starts with "BMP: ".
 */
#include "platform/gfx/bmp.h"

#include <cstdlib>
#include <string>

#include "platform/gfx/little_endian.h"

namespace evap::platform {
namespace {

// 14 bytes of file header plus 40 of information header make 54, the least a file must hold before
// any pixels.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

Error Refuse(const std::string& why) {
  return Error{"BMP: " + why};
}

struct Layout {
  int width = 0;
  int height = 0;  // always positive
  bool top_down = false;
  int bytes_per_pixel = 0;
  std::size_t pixel_offset = 0;
  std::size_t stride = 0;
};

// The information header's size, depth, compression and dimensions.
Result<Layout> ReadInfoHeader(std::span<const std::uint8_t> bytes) {
  const std::uint32_t info_size = LoadU32(bytes, 14);
  // ReadLayout has already checked for at least 54 bytes, so the subtraction cannot wrap; a header
  // claiming more than the file holds is refused.
  if (info_size < kInfoHeaderSize || info_size > bytes.size() - kFileHeaderSize) {
    return Refuse("information header size " + std::to_string(info_size) +
                  " not supported (offset 14)");
  }
  const std::int32_t width = LoadI32(bytes, 18);
  const std::int32_t height = LoadI32(bytes, 22);
  if (LoadU16(bytes, 26) != 1) return Refuse("plane count is not 1 (offset 26)");
  const std::uint16_t bits = LoadU16(bytes, 28);
  if (bits != 24 && bits != 32) {
    return Refuse(std::to_string(bits) + " bits per pixel not supported (offset 28)");
  }
  if (const std::uint32_t compression = LoadU32(bytes, 30); compression != 0) {
    return Refuse("compression " + std::to_string(compression) + " not supported (offset 30)");
  }
  // Widening to 64 bits keeps the negation of the most negative height and the product width *
  // rows from overflowing.
  const std::int64_t rows = std::llabs(std::int64_t{height});
  if (width <= 0 || height == 0 || width > kMaxSide || rows > kMaxSide ||
      width * rows > kMaxPixels) {
    return Refuse("size " + std::to_string(width) + " x " + std::to_string(height) +
                  " not supported (offset 18)");
  }
  Layout layout;
  layout.width = width;
  layout.height = static_cast<int>(rows);
  layout.top_down = height < 0;
  layout.bytes_per_pixel = bits / 8;
  // Rows are padded to a multiple of 4 bytes: a 91-pixel 24-bit row gives (2184 + 31) / 32 * 4 =
  // 276 bytes.
  layout.stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  layout.pixel_offset = kFileHeaderSize + info_size;  // the least it can be
  return layout;
}

// Reads and checks both headers; on success every row lies inside `bytes`.
Result<Layout> ReadLayout(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) {
    return Refuse("file too short for its headers (" + std::to_string(bytes.size()) +
                  " bytes, need 54)");
  }
  if (bytes[0] != 'B' || bytes[1] != 'M') return Refuse("no \"BM\" signature at offset 0");
  auto layout = ReadInfoHeader(bytes);
  if (!layout) return layout;
  const std::size_t headers_end = layout->pixel_offset;
  // The stored offset replaces the headers' end, which is kept only to refuse an offset pointing
  // into the headers.
  layout->pixel_offset = LoadU32(bytes, 10);
  if (layout->pixel_offset < headers_end) {
    return Refuse("pixel offset " + std::to_string(layout->pixel_offset) +
                  " lies inside the headers (offset 10)");
  }
  const std::uint64_t needed = layout->stride * static_cast<std::uint64_t>(layout->height);
  // The offset is compared with the size first so that the subtraction cannot wrap; 26 rows of 276
  // bytes at offset 54 need a file of 7230 bytes.
  if (layout->pixel_offset > bytes.size() || needed > bytes.size() - layout->pixel_offset) {
    return Refuse("pixel rows run past the end (offset " + std::to_string(layout->pixel_offset) +
                  " + " + std::to_string(layout->height) + " rows of " +
                  std::to_string(layout->stride) + " bytes, file " + std::to_string(bytes.size()) +
                  " bytes)");
  }
  return layout;
}

}  // namespace

Result<Surface> DecodeBmp(std::span<const std::uint8_t> bytes) {
  auto layout = ReadLayout(bytes);
  if (!layout) return layout.error();
  const Layout& l = *layout;
  Surface surface({l.width, l.height});
  for (int row = 0; row < l.height; ++row) {
    // Bottom-up files store the lowest row first, so file row 0 of a 26-row picture goes to
    // surface row 25.
    const int y = l.top_down ? row : l.height - 1 - row;
    const std::size_t start = l.pixel_offset + static_cast<std::size_t>(row) * l.stride;
    auto out = surface.Row(y);
    for (int x = 0; x < l.width; ++x) {
      // Bytes are blue, green, red; the fourth byte of a 32-bit pixel is stepped over and never
      // read.
      const std::size_t at = start + static_cast<std::size_t>(x * l.bytes_per_pixel);
      out[static_cast<std::size_t>(x)] =
          Colour::Rgb(bytes[at + 2], bytes[at + 1], bytes[at]).Pixel();
    }
  }
  return surface;
}

}  // namespace evap::platform
