#pragma once

// Canvas: draws on a surface through a clip region.  Coordinates are relative
// to the canvas origin; nothing outside the clip, and nothing outside the
// surface, is ever touched.  Lines and rectangles are half-open, like Rect:
//
//     canvas.HorizontalLine(2, 5, 0, c)   sets (2,0), (3,0) and (4,0)
//     canvas.FillRect(Rect::Sized(0, 0, 2, 2), c)   sets four pixels
//
// A window's paint handler gets a canvas whose origin is its client area's
// top-left corner and whose clip is the part that needs painting.

#include <cstdint>
#include <span>

#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

class Canvas {
 public:
  // The whole of `target`, origin at its top-left corner.
  explicit Canvas(Surface& target);
  // `target` with the canvas origin at `origin` (surface coordinates), drawing
  // only inside `clip` (canvas coordinates).
  Canvas(Surface& target, Point origin, const Region& clip);

  // The clip in canvas coordinates, and its bounds.
  Region Clip() const { return clip_.Offset({-origin_.x, -origin_.y}); }
  Rect ClipBounds() const { return clip_.Bounds().Offset({-origin_.x, -origin_.y}); }

  // A canvas for the part `area` of this one: its origin is area's top-left
  // corner and its clip is this clip limited to `area`.
  Canvas Sub(const Rect& area) const;

  void FillRect(const Rect& rect, Colour colour);
  // Pixels x0 .. x1-1 of row y; nothing when x1 <= x0.
  void HorizontalLine(int x0, int x1, int y, Colour colour);
  // Pixels y0 .. y1-1 of column x; nothing when y1 <= y0.
  void VerticalLine(int x, int y0, int y1, Colour colour);
  void SetPixel(Point p, Colour colour);

  // Fills `rect` with a vertical gradient quantised to `bands` colours.  Row r
  // of the h rows takes band round(r * (bands - 1) / (h - 1)) (halves round
  // up), so the top row is exactly `top` and the bottom row exactly `bottom`;
  // band b has, per channel, top + (bottom - top) * b / (bands - 1), truncated
  // toward zero.  With one band (or fewer), or one row, it is flat `top`.
  void VerticalGradient(const Rect& rect, Colour top, Colour bottom, int bands);

  // Copies `source_rect` of `source` (clipped to the source) so that its
  // top-left corner lands at `at`.  Alpha is copied, not blended.
  void DrawSurface(Point at, const Surface& source, const Rect& source_rect);
  void DrawSurface(Point at, const Surface& source) { DrawSurface(at, source, source.Bounds()); }
  // Draws `source` over what is there, weighting by its alpha (icons and
  // pointers); the result is opaque where the target was.
  void BlendSurface(Point at, const Surface& source);

  // Paints `colour` through a coverage mask of `size` pixels (rows top to
  // bottom, 0 nothing, 255 all) whose top-left corner lands at `at`: each
  // pixel moves toward `colour` by its coverage.  Glyphs are drawn this way.
  // `coverage` holds at least size.width * size.height values.
  void BlendCoverage(Point at, Size size, std::span<const std::uint8_t> coverage, Colour colour);

  void FillRegion(const Region& region, Colour colour);
  // Paints the border of `region`: every pixel of it that lies within `width`
  // columns or `height` rows of a pixel outside it.
  void FrameRegion(const Region& region, Colour colour, int width, int height);

 private:
  // Calls fn(const Rect&) for each part of `rect` (canvas coordinates) that
  // lies inside the clip, in surface coordinates.
  template <typename Fn>
  void ForEachClipped(const Rect& rect, Fn&& fn);

  Surface* target_;
  Point origin_;
  Region clip_;  // surface coordinates, within the surface
};

}  // namespace evap::platform
