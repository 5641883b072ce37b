#include "tools/icon_pngs/ico_images.h"

#include <string>

namespace evap::tools {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kFileHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;

// A little-endian number of `width` bytes at `at`; the caller has checked
// that they lie inside `bytes`.
std::uint32_t Number(Bytes bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

std::size_t RowBytes(std::size_t width, std::size_t bits_per_pixel) {
  return (width * bits_per_pixel + 31) / 32 * 4;
}

Error ImageError(std::size_t index, const std::string& what) {
  return Error{"ICO: image " + std::to_string(index + 1) + " " + what};
}

// The pixels of one image: `block` holds its header, rows and mask; `side`
// is the size its directory entry gives.
Result<platform::Surface> DecodeImage(Bytes block, std::size_t side, std::size_t index) {
  // Step 1: the header describes an uncompressed 32-bit square image of the
  // entry's size, twice as tall for the mask.
  if (block.size() < kInfoHeaderSize) return ImageError(index, "is shorter than its header");
  if (Number(block, 0, 4) != kInfoHeaderSize || Number(block, 4, 4) != side ||
      Number(block, 8, 4) != 2 * side || Number(block, 12, 2) != 1 || Number(block, 14, 2) != 32 ||
      Number(block, 16, 4) != 0) {
    return ImageError(index, "is not an uncompressed 32-bit image of its entry's size");
  }
  // Step 2: the colour rows and the mask lie inside the block.
  const std::size_t row_bytes = RowBytes(side, 32);
  if (block.size() - kInfoHeaderSize < (row_bytes + RowBytes(side, 1)) * side) {
    return ImageError(index, "ends before its rows and mask do");
  }
  // Step 3: the rows run bottom-up, each pixel blue, green, red, alpha; the
  // alpha already says what the mask says, so the mask is not read.
  const int whole = static_cast<int>(side);
  platform::Surface surface({whole, whole});
  for (std::size_t row = 0; row < side; ++row) {
    const std::size_t at = kInfoHeaderSize + row * row_bytes;
    auto pixels = surface.Row(whole - 1 - static_cast<int>(row));
    for (std::size_t x = 0; x < side; ++x) {
      const std::size_t p = at + 4 * x;
      pixels[x] =
          platform::Colour::Argb(block[p + 3], block[p + 2], block[p + 1], block[p]).Pixel();
    }
  }
  return surface;
}

}  // namespace

Result<std::vector<platform::Surface>> ReadIcoImages(Bytes bytes) {
  // Step 1: the header says this is an icon with at least one image.
  if (bytes.size() < kFileHeaderSize) return Error{"ICO: shorter than its 6-byte header"};
  if (Number(bytes, 0, 2) != 0 || Number(bytes, 2, 2) != 1) {
    return Error{"ICO: not an icon (type " + std::to_string(Number(bytes, 2, 2)) + ")"};
  }
  const std::size_t count = Number(bytes, 4, 2);
  if (count == 0) return Error{"ICO: holds no image"};
  // Step 2: the directory lies inside the file.
  if (bytes.size() - kFileHeaderSize < count * kEntrySize) {
    return Error{"ICO: the directory of " + std::to_string(count) + " images runs past the end"};
  }
  // Step 3: each entry names a square 32-bit image whose block lies inside
  // the file.
  std::vector<platform::Surface> images;
  for (std::size_t index = 0; index < count; ++index) {
    const std::size_t entry = kFileHeaderSize + index * kEntrySize;
    const std::size_t width = bytes[entry] == 0 ? 256 : bytes[entry];
    const std::size_t height = bytes[entry + 1] == 0 ? 256 : bytes[entry + 1];
    if (width != height) return ImageError(index, "is not square");
    if (Number(bytes, entry + 6, 2) != 32) return ImageError(index, "is not a 32-bit image");
    const std::size_t size = Number(bytes, entry + 8, 4);
    const std::size_t offset = Number(bytes, entry + 12, 4);
    if (offset > bytes.size() || size > bytes.size() - offset) {
      return ImageError(index, "runs past the end of the file");
    }
    Result<platform::Surface> image = DecodeImage(bytes.subspan(offset, size), width, index);
    if (!image) return image.error();
    images.push_back(std::move(*image));
  }
  return images;
}

}  // namespace evap::tools
