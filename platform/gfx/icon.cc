/*
 * Holds an icon's images sorted by width and produces an image of any requested square side.
 * AddImage keeps the order that ImageFor relies on. ImageFor takes an exact match first, else the
 * first image at least that large, averaged down, else the last and largest, enlarged.
 */
#include "platform/gfx/icon.h"

#include <algorithm>
#include <cstdint>

namespace evap::platform {
namespace {

// Each target pixel averages the source pixels whose centres fall into it,
// weighting colour by alpha so that transparent pixels lend no colour.
Surface ScaleDown(const Surface& source, int side) {
  Surface out({side, side}, Colour::Argb(0, 0, 0, 0));
  for (int ty = 0; ty < side; ++ty) {
    // Target row ty takes source rows y0 up to y1, with at least one row each: from 20 rows to 16,
    // ty 0 takes row 0 and ty 3 takes rows 3 and 4.
    const int y0 = ty * source.Height() / side;
    const int y1 = std::max(y0 + 1, (ty + 1) * source.Height() / side);
    for (int tx = 0; tx < side; ++tx) {
      const int x0 = tx * source.Width() / side;
      const int x1 = std::max(x0 + 1, (tx + 1) * source.Width() / side);
      std::uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          const Colour c = source.At({x, y});
          a += c.Alpha();
          r += std::uint64_t{c.Red()} * c.Alpha();
          g += std::uint64_t{c.Green()} * c.Alpha();
          b += std::uint64_t{c.Blue()} * c.Alpha();
          ++n;
        }
      }
      // A block with no opacity stays clear. Otherwise alpha is the plain mean and colour is the
      // alpha-weighted mean, so opaque red plus a clear pixel gives alpha 127 and red 255.
      if (a == 0) continue;
      out.Set({tx, ty},
              Colour::Argb(static_cast<std::uint8_t>(a / n), static_cast<std::uint8_t>(r / a),
                           static_cast<std::uint8_t>(g / a), static_cast<std::uint8_t>(b / a)));
    }
  }
  return out;
}

Surface ScaleUp(const Surface& source, int side) {
  Surface out({side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      out.Set({x, y}, source.At({x * source.Width() / side, y * source.Height() / side}));
    }
  }
  return out;
}

}  // namespace

void Icon::AddImage(Surface image) {
  if (image.IsEmpty()) return;
  // upper_bound places a new image after any image of equal width, so same-width images keep the
  // order they were added in.
  auto at = std::upper_bound(images_.begin(), images_.end(), image.Width(),
                             [](int width, const Surface& s) { return width < s.Width(); });
  images_.insert(at, std::move(image));
}

Surface Icon::ImageFor(int side) const {
  if (images_.empty() || side <= 0) return {};
  for (const Surface& image : images_) {
    if (image.Width() == side && image.Height() == side) return image;
  }
  for (const Surface& image : images_) {
    if (image.Width() >= side && image.Height() >= side) return ScaleDown(image, side);
  }
  return ScaleUp(images_.back(), side);
}

}  // namespace evap::platform
