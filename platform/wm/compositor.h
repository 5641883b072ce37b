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

}  // namespace evap::platform
