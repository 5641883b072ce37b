/*
 * Keeps a surface's pixels in one vector of width * height values, row y starting at y * width.
 * Reset sets the size and fills every pixel.
 */
#include "platform/gfx/surface.h"

#include <algorithm>

namespace evap::platform {

Surface::Surface(Size size, Colour fill) {
  Reset(size, fill);
}

std::span<std::uint32_t> Surface::Row(int y) {
  // y is checked; the span is exactly one row of width pixels.
  EVAP_CHECK(y >= 0 && y < size_.height);
  return {pixels_.data() + Index({0, y}), static_cast<std::size_t>(size_.width)};
}

std::span<const std::uint32_t> Surface::Row(int y) const {
  EVAP_CHECK(y >= 0 && y < size_.height);
  return {pixels_.data() + Index({0, y}), static_cast<std::size_t>(size_.width)};
}

void Surface::Fill(Colour colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour.Pixel());
}

void Surface::Reset(Size size, Colour fill) {
  // An empty size becomes 0 x 0, so the pixel count below never comes from a negative side.
  size_ = size.IsEmpty() ? Size{} : size;
  pixels_.assign(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height),
                 fill.Pixel());
}

}  // namespace evap::platform
