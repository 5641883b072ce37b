#include "platform/gfx/edge.h"

namespace evap::platform {
namespace {

// One ring of pixels just inside `r`: `top_left` along the top and left,
// `bottom_right` along the bottom and right (the corners at the bottom-left
// and top-right belong to the bottom and right).
void Ring(Canvas& canvas, const Rect& r, Colour top_left, Colour bottom_right) {
  if (r.IsEmpty()) return;
  canvas.HorizontalLine(r.left, r.right - 1, r.top, top_left);
  canvas.VerticalLine(r.left, r.top, r.bottom - 1, top_left);
  canvas.HorizontalLine(r.left, r.right, r.bottom - 1, bottom_right);
  canvas.VerticalLine(r.right - 1, r.top, r.bottom - 1, bottom_right);
}

}  // namespace

void DrawEdge(Canvas& canvas, const Rect& rect, Edge edge) {
  const Rect inner = rect.Inflate(-1, -1);
  switch (edge) {
    case Edge::kSunken:
      Ring(canvas, rect, kButtonShadow, kButtonHighlight);
      Ring(canvas, inner, kButtonDarkShadow, kButtonLight);
      return;
    case Edge::kRaised:
      Ring(canvas, rect, kButtonLight, kButtonDarkShadow);
      Ring(canvas, inner, kButtonHighlight, kButtonShadow);
      return;
    case Edge::kStatic:
      Ring(canvas, rect, kButtonShadow, kButtonHighlight);
      return;
    case Edge::kBorder:
      Ring(canvas, rect, kWindowFrame, kWindowFrame);
      return;
    case Edge::kDialogFrame:
      Ring(canvas, rect, kButtonLight, kButtonDarkShadow);
      Ring(canvas, inner, kButtonHighlight, kButtonShadow);
      Ring(canvas, inner.Inflate(-1, -1), kButtonFace, kButtonFace);
      return;
  }
}

}  // namespace evap::platform
