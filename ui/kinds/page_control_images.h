#pragma once

// The image lists of a tab control (tab icons, tab background images, the
// scroll buttons' images) and the built-in scroll button images.
//
// An image list block: the 4 bytes "MITL", a u32 width of one image (0:
// square images as tall as the picture), then a BMP picture holding the
// images side by side, left to right.  Magenta RGB(255, 0, 255) is
// transparent.  A block of 8 bytes or less, one that does not begin with
// "MITL", or one whose picture cannot be read gives no images: the control
// then draws without them.
//
//     "MITL" 13 <BMP 26 x 13>  -> two 13 x 13 images
//     "MITL" 0  <BMP 39 x 13>  -> three 13 x 13 images

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/surface.h"

namespace evap::ui {

inline constexpr platform::Colour kImageListTransparent = platform::Colour::Rgb(255, 0, 255);

class ImageList {
 public:
  ImageList() = default;
  static ImageList Decode(std::span<const std::uint8_t> block);
  // Any number of images, each drawn from magenta-keyed pixels; for tests
  // and the built-in images.
  static ImageList FromImages(std::vector<platform::Surface> images);

  std::size_t Count() const { return images_.size(); }
  // The image at `index`, or null for -1 or any index out of range.
  const platform::Surface* At(std::int32_t index) const;

 private:
  std::vector<platform::Surface> images_;  // transparent pixels have alpha 0
};

// The built-in images of the two scroll buttons, 13 x 13 each: 0 "<",
// 1 ">", 2 and 3 the same greyed for a button that cannot scroll.
const ImageList& BuiltInScrollImages();

// The image list block for `images` (each magenta-keyed, all the same
// size), as Decode reads it; for tests and the form's tools.
std::vector<std::uint8_t> EncodeImageList(std::span<const platform::Surface> images);

}  // namespace evap::ui
