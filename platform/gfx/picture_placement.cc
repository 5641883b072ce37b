/*
 * Draws a picture into an area in one of four placements. DrawPicture clips to the area through a
 * sub-canvas and works from the area's top-left corner at (0, 0). Tiling goes through DrawTiled,
 * which starts at the first tile that meets the clip. Centred and stretched placement scale with
 * ScaleNearest, which picks source pixels through Nearest; FitInside decides the centred size.
 */
#include "platform/gfx/picture_placement.h"

#include <algorithm>
#include <cstdint>

namespace evap::platform {
namespace {

// The source index of destination index `i` of `to`, from `from` (both > 0).
int Nearest(int i, int from, int to) {
  // Maps the centre of destination pixel i into the source, in 64 bits against overflow: i = 3,
  // from = 2, to = 4 gives 7 * 2 / 8 = 1.
  return static_cast<int>((2 * std::int64_t{i} + 1) * from / (2 * std::int64_t{to}));
}

// The largest size with `picture`'s proportions that fits in `box`, never
// larger than the picture itself.
Size FitInside(Size picture, Size box) {
  // A picture that already fits is returned as it is, so it is never enlarged.
  if (picture.width <= box.width && picture.height <= box.height) return picture;
  // Compare the two ratios without division: width-limited when
  // picture.w / picture.h >= box.w / box.h.
  const std::int64_t across = std::int64_t{picture.width} * box.height;
  const std::int64_t down = std::int64_t{box.width} * picture.height;
  // For 100 x 50 in 40 x 40: across = 4000 and down = 2000, so width limits it and height = 50 *
  // 40 / 100 = 20, giving 40 x 20; max(..., 1) keeps a very thin picture from shrinking to
  // nothing.
  if (across >= down) {
    const auto height = static_cast<int>(std::int64_t{picture.height} * box.width / picture.width);
    return {box.width, std::max(height, 1)};
  }
  const auto width = static_cast<int>(std::int64_t{picture.width} * box.height / picture.height);
  return {std::max(width, 1), box.height};
}

void DrawTiled(Canvas& canvas, const Surface& picture, const Rect& area) {
  // Only the tiles that meet the clip are drawn.
  const Rect visible = canvas.ClipBounds().Intersect(area);
  if (visible.IsEmpty()) return;
  // visible lies inside area, so the offset is not negative and the division lands on the tile
  // holding the clip's edge: clip left 40 with 16-pixel tiles gives column 2, starting at x = 32.
  const int first_column = (visible.left - area.left) / picture.Width();
  const int first_row = (visible.top - area.top) / picture.Height();
  for (int y = area.top + first_row * picture.Height(); y < visible.bottom; y += picture.Height()) {
    for (int x = area.left + first_column * picture.Width(); x < visible.right;
         x += picture.Width()) {
      canvas.DrawSurface({x, y}, picture);
    }
  }
}

}  // namespace

Surface ScaleNearest(const Surface& source, Size size) {
  if (source.IsEmpty() || size.IsEmpty()) return Surface();
  Surface scaled(size);
  for (int y = 0; y < size.height; ++y) {
    auto in = source.Row(Nearest(y, source.Height(), size.height));
    auto out = scaled.Row(y);
    for (int x = 0; x < size.width; ++x) {
      out[static_cast<std::size_t>(x)] =
          in[static_cast<std::size_t>(Nearest(x, source.Width(), size.width))];
    }
  }
  return scaled;
}

void DrawPicture(Canvas& canvas, const Surface& picture, const Rect& area,
                 PicturePlacement placement) {
  // An empty picture also keeps DrawTiled from dividing by a zero width or height.
  if (picture.IsEmpty() || area.IsEmpty()) return;
  Canvas inside = canvas.Sub(area);
  // The sub-canvas is addressed from the area's top-left corner, so box is the area moved to the
  // origin.
  const Rect box = Rect::At({0, 0}, area.GetSize());
  switch (placement) {
    case PicturePlacement::kTopLeft:
      inside.DrawSurface({0, 0}, picture);
      return;
    case PicturePlacement::kTiled:
      DrawTiled(inside, picture, box);
      return;
    case PicturePlacement::kCentred: {
      const Size fitted = FitInside(picture.GetSize(), box.GetSize());
      // Halving puts an odd leftover pixel on the right or bottom; 40 x 20 in 40 x 40 lands at (0,
      // 10).
      const Point at{(box.Width() - fitted.width) / 2, (box.Height() - fitted.height) / 2};
      // Only a picture that had to shrink is scaled; otherwise it is drawn without a copy.
      if (fitted == picture.GetSize()) {
        inside.DrawSurface(at, picture);
      } else {
        inside.DrawSurface(at, ScaleNearest(picture, fitted));
      }
      return;
    }
    case PicturePlacement::kStretched:
      inside.DrawSurface({0, 0}, ScaleNearest(picture, box.GetSize()));
      return;
  }
}

}  // namespace evap::platform
