#pragma once

// Surface: a rectangle of 32-bit pixels (0xAARRGGBB, rows top to bottom, no
// padding).  Every window paints into one; screenshots are taken from them.

#include <cstdint>
#include <span>
#include <vector>

#include "base/check.h"
#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"

namespace evap::platform {

class Surface {
 public:
  Surface() = default;
  // A surface of `size` filled with `fill`; a negative size counts as 0.
  explicit Surface(Size size, Colour fill = Colour());

  Size GetSize() const { return size_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Rect Bounds() const { return Rect::At({0, 0}, size_); }
  bool IsEmpty() const { return size_.IsEmpty(); }

  // The pixel at `p`, which must lie inside the surface.
  Colour At(Point p) const {
    EVAP_CHECK(Bounds().Contains(p));
    return Colour::FromPixel(pixels_[Index(p)]);
  }
  void Set(Point p, Colour colour) {
    EVAP_CHECK(Bounds().Contains(p));
    pixels_[Index(p)] = colour.Pixel();
  }

  // Row `y` (0 <= y < Height()).
  std::span<std::uint32_t> Row(int y);
  std::span<const std::uint32_t> Row(int y) const;

  void Fill(Colour colour);

  // Changes the size; every pixel becomes `fill`.
  void Reset(Size size, Colour fill = Colour());

  friend bool operator==(const Surface&, const Surface&) = default;

 private:
  std::size_t Index(Point p) const {
    return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(size_.width) +
           static_cast<std::size_t>(p.x);
  }

  Size size_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace evap::platform
