#pragma once

// Three-dimensional edges and plain borders around a rectangle, in the system
// palette.  Each edge is drawn inside `rect`, `EdgeWidth(edge)` pixels deep:
//
//   kSunken       2 px: shadow / highlight outside, dark shadow / light inside
//                 (the edge of an entry box)
//   kRaised       2 px: light / dark shadow outside, highlight / shadow inside
//   kStatic       1 px: shadow on the top and left, highlight on the bottom
//                 and right (a thin sunken edge)
//   kBorder       1 px line in the window-frame colour
//   kDialogFrame  3 px: a raised edge and one row of button face inside it

#include "platform/gfx/canvas.h"

namespace evap::platform {

enum class Edge { kSunken, kRaised, kStatic, kBorder, kDialogFrame };

// The 3-D edge height of the system: the depth of kSunken and kRaised.
inline constexpr int kEdgeHeight = 2;

constexpr int EdgeWidth(Edge edge) {
  switch (edge) {
    case Edge::kSunken:
    case Edge::kRaised:
      return kEdgeHeight;
    case Edge::kStatic:
    case Edge::kBorder:
      return 1;
    case Edge::kDialogFrame:
      return 3;
  }
  return 0;
}

void DrawEdge(Canvas& canvas, const Rect& rect, Edge edge);

}  // namespace evap::platform
