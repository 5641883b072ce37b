/*
 * Draws onto a Surface through a clip Region kept in surface coordinates, while every argument is
 * in canvas coordinates, shifted by the origin. Each drawing call goes through ForEachClipped,
 * which moves the requested rectangle into surface coordinates and passes each non-empty overlap
 * with a clip rectangle to a row or pixel loop, so no loop leaves the clip or the surface. Lines
 * and single pixels reduce to FillRect, and FrameRegion finds its border by region arithmetic.
 * Canvases, Sub ones included, hold only a pointer to the surface, so the surface must outlive
 * them.
 */
#include "platform/gfx/canvas.h"

#include <algorithm>

namespace evap::platform {
namespace {

// Integer division truncates toward zero: from 200 to 100, step 1 of 3, gives 200 + (-100) / 3 =
// 167.
std::uint8_t Mix(int from, int to, int step, int steps) {
  return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

// A weighted average rounded to the nearest value: over 255, under 0 and alpha 128 give (32640 +
// 127) / 255 = 128.
std::uint8_t Blend(std::uint8_t over, std::uint8_t under, unsigned alpha) {
  return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

Canvas::Canvas(Surface& target) : target_(&target), clip_(target.Bounds()) {}

// The clip arrives in canvas coordinates and is moved into surface coordinates before it is
// limited to the surface.
Canvas::Canvas(Surface& target, Point origin, const Region& clip)
    : target_(&target), origin_(origin), clip_(clip.Offset(origin).Intersect(target.Bounds())) {}

Canvas Canvas::Sub(const Rect& area) const {
  Canvas sub = *this;
  sub.origin_ = origin_ + area.Origin();
  // `area` is in this canvas's coordinates; shifting it by origin_ puts it in surface coordinates,
  // like clip_.
  sub.clip_ = clip_.Intersect(area.Offset(origin_));
  return sub;
}

template <typename Fn>
void Canvas::ForEachClipped(const Rect& rect, Fn&& fn) {
  const Rect target = rect.Offset(origin_);
  if (target.IsEmpty()) return;
  clip_.ForEachRect([&](const Rect& piece) {
    const Rect part = piece.Intersect(target);
    if (!part.IsEmpty()) fn(part);
  });
}

void Canvas::FillRect(const Rect& rect, Colour colour) {
  ForEachClipped(rect, [&](const Rect& part) {
    for (int y = part.top; y < part.bottom; ++y) {
      auto row = target_->Row(y);
      std::fill(row.begin() + part.left, row.begin() + part.right, colour.Pixel());
    }
  });
}

void Canvas::HorizontalLine(int x0, int x1, int y, Colour colour) {
  FillRect({x0, y, x1, y + 1}, colour);
}

void Canvas::VerticalLine(int x, int y0, int y1, Colour colour) {
  FillRect({x, y0, x + 1, y1}, colour);
}

void Canvas::SetPixel(Point p, Colour colour) {
  FillRect({p.x, p.y, p.x + 1, p.y + 1}, colour);
}

void Canvas::VerticalGradient(const Rect& rect, Colour top, Colour bottom, int bands) {
  const int height = rect.Height();
  // Returning for a single row also keeps the divisor 2 * (h - 1) below from being zero.
  if (rect.IsEmpty() || bands <= 1 || height == 1) {
    FillRect(rect, top);
    return;
  }
  const std::int64_t steps = bands - 1;
  for (int r = 0; r < height; ++r) {
    // Rounds r * steps / (h - 1) by adding half the divisor before dividing. With h 5 and bands 3,
    // rows 0 to 4 get bands 0, 1, 1, 2, 2. 64-bit steps keep the product from overflowing.
    const int band = static_cast<int>((2 * r * steps + (height - 1)) / (2 * (height - 1)));
    const Colour colour = Colour::Rgb(Mix(top.Red(), bottom.Red(), band, bands - 1),
                                      Mix(top.Green(), bottom.Green(), band, bands - 1),
                                      Mix(top.Blue(), bottom.Blue(), band, bands - 1));
    HorizontalLine(rect.left, rect.right, rect.top + r, colour);
  }
}

void Canvas::DrawSurface(Point at, const Surface& source, const Rect& source_rect) {
  const Rect from = source_rect.Intersect(source.Bounds());
  // Source point p lands at p + shift, so source_rect's corner stays at `at` even when clipping to
  // the source trims its top or left.
  const Point shift = at - source_rect.Origin();  // canvas = source + shift
  ForEachClipped(from.Offset(shift), [&](const Rect& part) {
    // `part` is in surface coordinates, so the origin is added to map it back to source pixels.
    const Point delta = shift + origin_;  // surface = source + delta
    for (int y = part.top; y < part.bottom; ++y) {
      auto in = source.Row(y - delta.y);
      auto out = target_->Row(y);
      std::copy(in.begin() + (part.left - delta.x), in.begin() + (part.right - delta.x),
                out.begin() + part.left);
    }
  });
}

void Canvas::BlendSurface(Point at, const Surface& source) {
  // Source pixel (0, 0) lands at at + origin_ on the surface.
  const Point delta = at + origin_;
  ForEachClipped(source.Bounds().Offset(at), [&](const Rect& part) {
    for (int y = part.top; y < part.bottom; ++y) {
      auto in = source.Row(y - delta.y);
      auto out = target_->Row(y);
      for (int x = part.left; x < part.right; ++x) {
        const Colour over = Colour::FromPixel(in[static_cast<std::size_t>(x - delta.x)]);
        const Colour under = Colour::FromPixel(out[static_cast<std::size_t>(x)]);
        const unsigned alpha = over.Alpha();
        // The result takes the larger alpha, so an opaque target stays opaque; the colour channels
        // are weighted by the source alpha alone.
        out[static_cast<std::size_t>(x)] = Colour::Argb(std::max(over.Alpha(), under.Alpha()),
                                                        Blend(over.Red(), under.Red(), alpha),
                                                        Blend(over.Green(), under.Green(), alpha),
                                                        Blend(over.Blue(), under.Blue(), alpha))
                                               .Pixel();
      }
    }
  });
}

void Canvas::BlendCoverage(Point at, Size size, std::span<const std::uint8_t> coverage,
                           Colour colour) {
  if (size.IsEmpty()) return;
  EVAP_CHECK(coverage.size() >=
             static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
  const Point delta = at + origin_;  // surface = mask + delta
  // Full coverage writes this opaque colour directly and skips the blend.
  const std::uint32_t solid = colour.Pixel() | 0xFF000000u;
  ForEachClipped(Rect::At(at, size), [&](const Rect& part) {
    for (int y = part.top; y < part.bottom; ++y) {
      // The mask row is y - delta.y, and mask rows are size.width values apart.
      const std::uint8_t* in = coverage.data() + static_cast<std::size_t>(y - delta.y) *
                                                     static_cast<std::size_t>(size.width);
      auto out = target_->Row(y);
      for (int x = part.left; x < part.right; ++x) {
        const unsigned alpha = in[x - delta.x];
        // Zero coverage leaves the pixel untouched.
        if (alpha == 0) continue;
        std::uint32_t& pixel = out[static_cast<std::size_t>(x)];
        if (alpha == 255) {
          pixel = solid;
          continue;
        }
        const Colour under = Colour::FromPixel(pixel);
        // Partial coverage can raise the target's alpha to the coverage but never lowers it.
        const auto opacity = static_cast<std::uint8_t>(std::max<unsigned>(under.Alpha(), alpha));
        pixel = Colour::Argb(opacity, Blend(colour.Red(), under.Red(), alpha),
                             Blend(colour.Green(), under.Green(), alpha),
                             Blend(colour.Blue(), under.Blue(), alpha))
                    .Pixel();
      }
    }
  });
}

void Canvas::FillRegion(const Region& region, Colour colour) {
  region.ForEachRect([&](const Rect& rect) { FillRect(rect, colour); });
}

void Canvas::FrameRegion(const Region& region, Colour colour, int width, int height) {
  // The inside is what survives shifting the region by every distance up to
  // the frame's thickness in each of the four directions; the frame is the rest.
  Region inside = region;
  // Example: for a 4 x 4 square with width 1 and height 1, only pixels whose left, right, upper
  // and lower neighbours all lie in the region survive, which is the middle 2 x 2, so the frame is
  // the outer 12 pixels.
  for (int dx = 1; dx <= width; ++dx) {
    inside = inside.Intersect(region.Offset({dx, 0})).Intersect(region.Offset({-dx, 0}));
  }
  for (int dy = 1; dy <= height; ++dy) {
    inside = inside.Intersect(region.Offset({0, dy})).Intersect(region.Offset({0, -dy}));
  }
  FillRegion(region.Subtract(inside), colour);
}

}  // namespace evap::platform
