#pragma once

// Composing a top-level window: its own surface (frame and client area),
// then every shown child above its parent, siblings back to front.  A child
// is seen only inside its parent's client area, inside every ancestor's
// shape and inside its own shape.

#include "platform/gfx/surface.h"
#include "platform/wm/window_tree.h"

namespace evap::platform {

// Writes the composed pixels of top-level window `top` into `out`, which
// is resized to the window's outer size.  Pixels outside the window's shape
// are left as `outside`.
void ComposeTopLevel(const WindowTree& tree, WindowId top, Surface& out,
                     Colour outside = Colour::Rgb(0, 0, 0));

// Composes only `area` (top-level coordinates) of `top` into `out`, which
// holds an earlier composition of the window; the rest of `out` stays as it
// is.  When `out` is not of the window's size it is composed in full
// instead.  Answers the part composed: `area` within the window, or all of
// it.
//
//     out from an earlier call, area (10, 10, 11, 30)  ->  (10, 10, 11, 30)
//     out empty (the window's first composition)      ->  the whole window
Region ComposeTopLevelArea(const WindowTree& tree, WindowId top, const Region& area, Surface& out,
                           Colour outside = Colour::Rgb(0, 0, 0));

// Where a window's own pixels can be seen in its top-level window.
struct PlaceInTopLevel {
  Point origin;  // the window's outer top-left corner, in top-level coordinates
  // Top-level coordinates: inside the window, its parents' client areas and
  // every shape on the way, as composing clips it, whether shown or not.
  // Windows in front of it are not taken off.
  Region seen;
};
// The window must exist.
PlaceInTopLevel PlaceOf(const WindowTree& tree, WindowId id);

}  // namespace evap::platform
