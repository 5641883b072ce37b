/*
 * Decodes one image of an icon or pointer file: an info header of 40 bytes or more, an optional
 * colour table, bottom-up colour rows and a 1-bit AND mask. ReadHeader checks each header field,
 * and ReadLayout places the table, the colour rows and the mask inside the bytes. DecodeIconImage
 * then reads every pixel through XorColour, and a second pass settles transparency either from
 * 32-bit alpha or from MaskBit and Masked.
 */
#include "platform/gfx/icon_image.h"

#include <string>

#include "platform/gfx/little_endian.h"

namespace evap::platform {
namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::int32_t kMaxSide = 256;
constexpr Colour kClear = Colour::Argb(0, 0, 0, 0);

// Offsets count from the start of the image bytes; strides are row lengths padded to four bytes.
struct Layout {
  int width = 0;
  int height = 0;  // of the picture: half the header's height field
  int bits = 0;
  std::size_t table_offset = 0;
  std::size_t table_entries = 0;
  std::size_t colour_offset = 0;
  std::size_t colour_stride = 0;
  std::size_t mask_offset = 0;
  std::size_t mask_stride = 0;
};

// Bytes per row, rounded up to a whole 32-bit word: width 5 at 4 bits is 20 bits, giving 4 bytes,
// and width 33 at 1 bit gives 8.
std::size_t Stride(int width, int bits) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

bool IsSupportedDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// The header's fields, each checked on its own.
Result<Layout> ReadHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kInfoHeaderSize) {
    return Error{"too short for its header (" + std::to_string(bytes.size()) + " bytes, need 40)"};
  }
  const std::uint32_t header_size = LoadU32(bytes, 0);
  if (header_size < kInfoHeaderSize || header_size > bytes.size()) {
    return Error{"header size " + std::to_string(header_size) + " not supported (offset 0)"};
  }
  const std::int32_t width = LoadI32(bytes, 4);
  if (width < 1 || width > kMaxSide) {
    return Error{"width " + std::to_string(width) + " not supported (offset 4)"};
  }
  const std::int32_t height = LoadI32(bytes, 8);
  // The stored height counts colour rows and mask rows together, so 32 means a 16-row picture and
  // an odd value cannot split evenly.
  if (height < 2 || height > 2 * kMaxSide || height % 2 != 0) {
    return Error{"height " + std::to_string(height) +
                 " is not twice a height of 1 to 256 (offset 8)"};
  }
  if (LoadU16(bytes, 12) != 1) return Error{"plane count is not 1 (offset 12)"};
  const int bits = LoadU16(bytes, 14);
  if (!IsSupportedDepth(bits)) {
    return Error{std::to_string(bits) + " bits per pixel not supported (offset 14)"};
  }
  if (const std::uint32_t compression = LoadU32(bytes, 16); compression != 0) {
    return Error{"compression " + std::to_string(compression) + " not supported (offset 16)"};
  }
  Layout layout;
  layout.width = width;
  layout.height = height / 2;
  layout.bits = bits;
  // The colour table starts right after the header, whatever size the header declares.
  layout.table_offset = header_size;
  if (bits <= 8) {
    const std::uint32_t used = LoadU32(bytes, 32);
    const std::uint32_t most = 1u << bits;
    if (used > most) {
      return Error{"colour count " + std::to_string(used) + " is more than the " +
                   std::to_string(most) + " colours of a " + std::to_string(bits) +
                   "-bit image (offset 32)"};
    }
    // A count of 0 means the full 2^bits entries; 24- and 32-bit images have no table and leave
    // table_entries at 0.
    layout.table_entries = used == 0 ? most : used;
  }
  return layout;
}

Error RunsPast(const std::string& what, std::size_t offset, const Layout& l, std::size_t stride,
               std::size_t size) {
  return Error{what + " past the end (offset " + std::to_string(offset) + " + " +
               std::to_string(l.height) + " rows of " + std::to_string(stride) + " bytes, image " +
               std::to_string(size) + " bytes)"};
}

// The header, then where the colour table and both masks lie; on success all
// of them lie inside `bytes`.  Every quantity is bounded by the header checks
// (256 pixels, 32 bits, 256 colours), so the sums cannot overflow.
Result<Layout> ReadLayout(std::span<const std::uint8_t> bytes) {
  auto layout = ReadHeader(bytes);
  if (!layout) return layout;
  Layout& l = *layout;
  const std::size_t rows = static_cast<std::size_t>(l.height);
  // A worked layout: 16 x 16 at 4 bits with count 0 puts the 64-byte table at 40, the colour rows
  // at 104 (8 bytes x 16), the mask at 232 (4 bytes x 16), and needs 296 bytes.
  l.colour_offset = l.table_offset + 4 * l.table_entries;
  if (l.colour_offset > bytes.size()) {
    return Error{"colour table of " + std::to_string(l.table_entries) +
                 " entries runs past the end (offset " + std::to_string(l.table_offset) +
                 ", image " + std::to_string(bytes.size()) + " bytes)"};
  }
  l.colour_stride = Stride(l.width, l.bits);
  l.mask_offset = l.colour_offset + l.colour_stride * rows;
  if (l.mask_offset > bytes.size()) {
    return RunsPast("pixel rows run", l.colour_offset, l, l.colour_stride, bytes.size());
  }
  l.mask_stride = Stride(l.width, 1);
  // Compared against the remaining bytes only after mask_offset is known to be in range, so the
  // subtraction cannot wrap.
  if (l.mask_stride * rows > bytes.size() - l.mask_offset) {
    return RunsPast("AND mask runs", l.mask_offset, l, l.mask_stride, bytes.size());
  }
  return layout;
}

// The colour of pixel `x` of the colour row starting at `row`; alpha is kept
// for 32 bits and opaque otherwise.
Colour XorColour(std::span<const std::uint8_t> bytes, const Layout& l, std::size_t row, int x) {
  const std::size_t column = static_cast<std::size_t>(x);
  if (l.bits == 32) {
    const std::size_t at = row + 4 * column;
    return Colour::Argb(bytes[at + 3], bytes[at + 2], bytes[at + 1], bytes[at]);
  }
  if (l.bits == 24) {
    const std::size_t at = row + 3 * column;
    return Colour::Rgb(bytes[at + 2], bytes[at + 1], bytes[at]);
  }
  // Packed indices run from the high bits down: at 4 bits, pixel 3 is the low nibble of byte 1,
  // and at 1 bit, pixel 10 is bit 5 of byte 1.
  const std::size_t bit = column * static_cast<std::size_t>(l.bits);
  const unsigned shift = 8 - static_cast<unsigned>(l.bits) - static_cast<unsigned>(bit % 8);
  const std::size_t index = (bytes[row + bit / 8] >> shift) & ((1u << l.bits) - 1);
  // An index past a shortened table yields opaque black instead of reading beyond the table.
  if (index >= l.table_entries) return Colour::Rgb(0, 0, 0);
  const std::size_t at = l.table_offset + 4 * index;
  return Colour::Rgb(bytes[at + 2], bytes[at + 1], bytes[at]);
}

bool MaskBit(std::span<const std::uint8_t> bytes, std::size_t row, int x) {
  // The leftmost pixel sits in the high bit, so x 10 tests 0x20 of byte 1.
  return (bytes[row + static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
}

// Where the AND mask decides: 0 opaque, 1 transparent, or black where the
// pixel would invert the screen.
Colour Masked(Colour colour, bool and_bit) {
  if (!and_bit) return Colour::Rgb(colour.Red(), colour.Green(), colour.Blue());
  return colour.SameRgb(Colour::Rgb(0, 0, 0)) ? kClear : Colour::Rgb(0, 0, 0);
}

}  // namespace

Result<Surface> DecodeIconImage(std::span<const std::uint8_t> bytes) {
  auto layout = ReadLayout(bytes);
  if (!layout) return layout.error();
  const Layout& l = *layout;
  Surface surface({l.width, l.height});
  bool any_alpha = false;
  for (int y = 0; y < l.height; ++y) {
    // Rows are stored bottom-up, so picture row 0 reads the last stored row.
    const std::size_t row =
        l.colour_offset + static_cast<std::size_t>(l.height - 1 - y) * l.colour_stride;
    for (int x = 0; x < l.width; ++x) {
      const Colour colour = XorColour(bytes, l, row, x);
      // This only matters for 32 bits, since XorColour returns opaque colours at every other
      // depth.
      any_alpha = any_alpha || colour.Alpha() != 0;
      surface.Set({x, y}, colour);
    }
  }
  // A 32-bit image whose alpha bytes are all 0 is treated as having no alpha, so the AND mask
  // decides its transparency instead.
  const bool alpha_decides = l.bits == 32 && any_alpha;
  for (int y = 0; y < l.height; ++y) {
    const std::size_t mask_row =
        l.mask_offset + static_cast<std::size_t>(l.height - 1 - y) * l.mask_stride;
    for (int x = 0; x < l.width; ++x) {
      const Colour colour = surface.At({x, y});
      if (alpha_decides) {
        // Pixels with alpha 0 become fully zero, matching the kClear that the mask path produces;
        // other alpha values are kept as stored.
        if (colour.Alpha() == 0) surface.Set({x, y}, kClear);
      } else {
        surface.Set({x, y}, Masked(colour, MaskBit(bytes, mask_row, x)));
      }
    }
  }
  return surface;
}

}  // namespace evap::platform
