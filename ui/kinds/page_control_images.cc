/*
 * Reads and writes the image list blocks described in the header, and draws the built-in scroll
 * arrows. Decode checks the 8-byte header, passes the rest to the BMP decoder and cuts the picture
 * into equal slices. FromImages then makes magenta pixels transparent. EncodeImageList draws the
 * images into one strip and writes it as a BMP after the same header, in the form Decode reads
 * back.
 */
#include "ui/kinds/page_control_images.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/bmp.h"
#include "platform/gfx/canvas.h"
#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {
namespace {

using platform::Colour;
using platform::Surface;

constexpr std::uint8_t kMagic[4] = {'M', 'I', 'T', 'L'};
constexpr std::size_t kHeaderSize = 8;
constexpr int kScrollImageSize = 13;

// Magenta becomes fully transparent.
Surface Keyed(Surface image) {
  // Every pixel whose RGB equals magenta becomes 0, alpha included.
  for (int y = 0; y < image.Height(); ++y) {
    for (std::uint32_t& pixel : image.Row(y)) {
      if (Colour::FromPixel(pixel).SameRgb(kImageListTransparent)) pixel = 0;
    }
  }
  return image;
}

// A 13 x 13 arrow pointing left (or right when `right`), on magenta.
Surface Arrow(bool right, Colour ink) {
  Surface image({kScrollImageSize, kScrollImageSize}, kImageListTransparent);
  // A triangle 4 pixels deep and 7 high, its point at column 4 (or 8).
  for (int step = 0; step < 4; ++step) {
    // Column 4 (or 8) gets one pixel at row 6. Each step one column inward adds two rows, ending
    // with 7 pixels, rows 3 to 9, at column 7 (or 5).
    const int x = right ? 8 - step : 4 + step;
    for (int y = 6 - step; y <= 6 + step; ++y)
      image.Set({x, y}, ink);
  }
  return image;
}

void WriteBmp24(ByteWriter& out, const Surface& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  // Each BMP row is padded to a multiple of 4 bytes: 26 pixels take 78 bytes, padded to 80.
  const std::uint32_t row = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = row * static_cast<std::uint32_t>(height);
  out.Bytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("BM"), 2));
  // Offset 54 covers the 14 bytes written here and the 40-byte header that follows.
  out.U32(54 + pixels);
  out.U32(0);
  out.U32(54);
  for (std::uint32_t value :
       {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 0x00180001u, 0u,
        pixels, 0u, 0u, 0u, 0u}) {
    out.U32(value);
  }
  for (int y = height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> bytes(row, 0);
    for (int x = 0; x < width; ++x) {
      const Colour c = picture.At({x, y});
      const std::size_t at = static_cast<std::size_t>(x) * 3;
      bytes[at] = c.Blue();
      bytes[at + 1] = c.Green();
      bytes[at + 2] = c.Red();
    }
    out.Bytes(bytes);
  }
}

}  // namespace

ImageList ImageList::Decode(std::span<const std::uint8_t> block) {
  if (block.size() <= kHeaderSize || std::memcmp(block.data(), kMagic, 4) != 0) return {};
  const std::uint32_t width = LoadU32(block.subspan(4));
  Result<Surface> picture = platform::DecodeBmp(block.subspan(kHeaderSize));
  if (!picture.ok() || picture->IsEmpty()) return {};
  // A stored width of 0 makes square slices as wide as the picture is tall. A larger width is cut
  // down to the picture's width.
  const int each = width == 0 ? picture->Height()
                              : static_cast<int>(std::min<std::uint32_t>(
                                    width, static_cast<std::uint32_t>(picture->Width())));
  std::vector<Surface> images;
  // Slices are taken left to right while a whole one fits, so a narrower remainder is dropped:
  // width 13 on a 30-pixel picture gives two images and leaves 4 columns unused.
  for (int left = 0; left + each <= picture->Width(); left += each) {
    Surface image({each, picture->Height()});
    platform::Canvas(image).DrawSurface({-left, 0}, *picture);
    images.push_back(std::move(image));
  }
  return FromImages(std::move(images));
}

ImageList ImageList::FromImages(std::vector<Surface> images) {
  ImageList list;
  for (Surface& image : images)
    list.images_.push_back(Keyed(std::move(image)));
  return list;
}

const Surface* ImageList::At(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= images_.size()) return nullptr;
  return &images_[static_cast<std::size_t>(index)];
}

const ImageList& BuiltInScrollImages() {
  static const ImageList images = ImageList::FromImages({
      Arrow(false, Colour::Rgb(0, 0, 0)),
      Arrow(true, Colour::Rgb(0, 0, 0)),
      Arrow(false, Colour::Rgb(160, 160, 160)),
      Arrow(true, Colour::Rgb(160, 160, 160)),
  });
  return images;
}

std::vector<std::uint8_t> EncodeImageList(std::span<const Surface> images) {
  ByteWriter out;
  out.Bytes(kMagic);
  // Width and height come from the first image only. An empty span writes a 0 width and a 0 x 0
  // picture.
  const int each = images.empty() ? 0 : images.front().Width();
  const int height = images.empty() ? 0 : images.front().Height();
  out.U32(static_cast<std::uint32_t>(each));
  Surface strip({each * static_cast<int>(images.size()), height});
  platform::Canvas canvas(strip);
  for (std::size_t i = 0; i < images.size(); ++i)
    canvas.DrawSurface({static_cast<int>(i) * each, 0}, images[i]);
  WriteBmp24(out, strip);
  return out.Take();
}

}  // namespace evap::ui
