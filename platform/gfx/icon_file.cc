/*
 * Parses .ico and .cur containers held in a byte span. ReadHeader checks the six-byte header
 * against the expected FileKind and returns the entry count. ReadEntry bounds-checks one directory
 * entry and yields a view of its image bytes, and DecodeEntry passes those bytes to
 * DecodeIconImage and compares the result with the stated size. DecodeIcon runs every entry
 * through this path under a total pixel cap, while DecodeCursor takes only the first entry and
 * adds its hot spot.
 */
#include "platform/gfx/icon_file.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/gfx/icon_image.h"
#include "platform/gfx/little_endian.h"

namespace evap::platform {
namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
// This is 2^22 pixels in total across all decoded images; DecodeIcon tests with >, so exactly 64
// images of 256 x 256 still pass.
constexpr std::size_t kMaxPixels = std::size_t{1} << 22;
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Lets one set of readers serve both file types: `type` is what offset 2 must hold, and `name`
// starts every error message.
struct FileKind {
  std::uint16_t type;
  const char* name;
};
constexpr FileKind kIconFile{1, "icon"};
constexpr FileKind kCursorFile{2, "cursor"};

struct Entry {
  int number = 0;             // counted from 1
  std::size_t at = 0;         // where the entry lies in the file
  Size size;                  // as the directory states it
  std::uint16_t field_a = 0;  // planes, or the hot spot's x
  std::uint16_t field_b = 0;  // bits per pixel, or the hot spot's y
  std::span<const std::uint8_t> data;
};

Error FileError(const FileKind& kind, const std::string& why) {
  return Error{std::string(kind.name) + " file: " + why};
}
Error ImageError(const FileKind& kind, int number, const std::string& why) {
  return Error{std::string(kind.name) + " image " + std::to_string(number) + ": " + why};
}

// The header and the directory's extent; the image count on success.
Result<int> ReadHeader(std::span<const std::uint8_t> bytes, const FileKind& kind) {
  if (bytes.size() < kHeaderSize) {
    return FileError(
        kind, "too short for its header (" + std::to_string(bytes.size()) + " bytes, need 6)");
  }
  if (const std::uint16_t reserved = LoadU16(bytes, 0); reserved != 0) {
    return FileError(kind, "reserved field is " + std::to_string(reserved) + ", not 0 (offset 0)");
  }
  if (const std::uint16_t type = LoadU16(bytes, 2); type != kind.type) {
    return FileError(kind, "type " + std::to_string(type) + " is not the " + kind.name + " type " +
                               std::to_string(kind.type) + " (offset 2)");
  }
  const std::uint16_t count = LoadU16(bytes, 4);
  if (count == 0) return FileError(kind, "no images (offset 4)");
  // count is at most 65535, so 6 + 16 x count cannot overflow; for example, 3 entries need 54
  // bytes before any image data.
  if (kHeaderSize + kEntrySize * count > bytes.size()) {
    return FileError(kind, "directory of " + std::to_string(count) +
                               " entries runs past the end (6 + " + std::to_string(count) +
                               " x 16 bytes, file " + std::to_string(bytes.size()) + " bytes)");
  }
  return int{count};
}

// Entry `index` of a directory of `count` that ReadHeader accepted; on success
// its data lies inside `bytes`, after the directory.
Result<Entry> ReadEntry(std::span<const std::uint8_t> bytes, const FileKind& kind, int count,
                        int index) {
  Entry entry;
  entry.number = index + 1;
  // Entries follow the header back to back, so entry index 1 starts at 6 + 16 = 22. The reads up
  // to entry.at + 15 need no check of their own because ReadHeader already confirmed that the
  // whole directory fits.
  entry.at = kHeaderSize + kEntrySize * static_cast<std::size_t>(index);
  const auto side = [](std::uint8_t stored) { return stored == 0 ? 256 : int{stored}; };
  entry.size = {side(bytes[entry.at]), side(bytes[entry.at + 1])};
  entry.field_a = LoadU16(bytes, entry.at + 4);
  entry.field_b = LoadU16(bytes, entry.at + 6);
  const std::size_t length = LoadU32(bytes, entry.at + 8);
  const std::size_t offset = LoadU32(bytes, entry.at + 12);
  const std::string place = " (entry at offset " + std::to_string(entry.at) + ")";
  // Image data must start after the whole directory, not just after this entry; with 2 entries,
  // any offset below 38 is refused.
  if (offset < kHeaderSize + kEntrySize * static_cast<std::size_t>(count)) {
    return ImageError(kind, entry.number,
                      "data at offset " + std::to_string(offset) +
                          " overlaps the header or the directory" + place);
  }
  // Written as length > size - offset, only once offset <= size holds, so no sum can wrap: a
  // 100-byte file with offset 90 allows at most 10 bytes.
  if (offset > bytes.size() || length > bytes.size() - offset) {
    return ImageError(kind, entry.number,
                      "data of " + std::to_string(length) + " bytes at offset " +
                          std::to_string(offset) + " runs past the end (file " +
                          std::to_string(bytes.size()) + " bytes)" + place);
  }
  entry.data = bytes.subspan(offset, length);
  return entry;
}

bool IsPng(std::span<const std::uint8_t> data) {
  return data.size() >= kPngSignature.size() &&
         std::equal(kPngSignature.begin(), kPngSignature.end(), data.begin());
}

// The entry's image, which must be as large as the directory says.
Result<Surface> DecodeEntry(const FileKind& kind, const Entry& entry) {
  auto image = DecodeIconImage(entry.data);
  if (!image) return ImageError(kind, entry.number, image.error().message);
  // The compared size already has any stored 0 turned into 256.
  if (image->GetSize() != entry.size) {
    return ImageError(kind, entry.number,
                      "the directory says " + std::to_string(entry.size.width) + " x " +
                          std::to_string(entry.size.height) + ", the image is " +
                          std::to_string(image->Width()) + " x " + std::to_string(image->Height()) +
                          " (entry at offset " + std::to_string(entry.at) + ")");
  }
  return image;
}

}  // namespace

Result<Icon> DecodeIcon(std::span<const std::uint8_t> bytes) {
  auto count = ReadHeader(bytes, kIconFile);
  if (!count) return count.error();
  Icon icon;
  std::size_t pixels = 0;
  for (int index = 0; index < *count; ++index) {
    auto entry = ReadEntry(bytes, kIconFile, *count, index);
    if (!entry) return entry.error();
    // PNG entries are skipped silently and add nothing to the pixel total.
    if (IsPng(entry->data)) continue;
    auto image = DecodeEntry(kIconFile, *entry);
    if (!image) return image.error();
    // The total counts every decoded image, including repeats of the same bytes, and is checked
    // before the image joins the icon.
    pixels += static_cast<std::size_t>(image->Width()) * static_cast<std::size_t>(image->Height());
    if (pixels > kMaxPixels) {
      return FileError(kIconFile, "images hold more than " + std::to_string(kMaxPixels) +
                                      " pixels in all (at image " + std::to_string(entry->number) +
                                      ")");
    }
    icon.AddImage(std::move(*image));
  }
  // The icon can be empty here only if every entry was PNG: each other entry either failed above
  // or added an image of at least 1 x 1, which AddImage keeps.
  if (icon.IsEmpty()) return FileError(kIconFile, "every image is PNG, which is not supported");
  return icon;
}

Result<Cursor> DecodeCursor(std::span<const std::uint8_t> bytes) {
  auto count = ReadHeader(bytes, kCursorFile);
  if (!count) return count.error();
  // Only entry 0 is read; later entries are neither bounds-checked nor decoded.
  auto entry = ReadEntry(bytes, kCursorFile, *count, 0);
  if (!entry) return entry.error();
  if (IsPng(entry->data)) return ImageError(kCursorFile, 1, "PNG images are not supported");
  auto image = DecodeEntry(kCursorFile, *entry);
  if (!image) return image.error();
  // In a pointer file the two 16-bit fields hold the hot spot, so they are read as x and y rather
  // than as planes and bits per pixel.
  const Point hot_spot{entry->field_a, entry->field_b};
  if (!image->Bounds().Contains(hot_spot)) {
    return ImageError(kCursorFile, 1,
                      "hot spot (" + std::to_string(hot_spot.x) + ", " +
                          std::to_string(hot_spot.y) + ") lies outside the " +
                          std::to_string(image->Width()) + " x " + std::to_string(image->Height()) +
                          " picture (entry at offset " + std::to_string(entry->at) + ")");
  }
  Cursor cursor;
  cursor.shape = CursorShape::kCustom;
  cursor.image = std::move(*image);
  cursor.hot_spot = hot_spot;
  return cursor;
}

}  // namespace evap::platform
