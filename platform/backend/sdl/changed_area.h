#pragma once

// What changed between two pictures of a window, so that a desktop is sent
// only the changed parts.

#include <vector>

#include "platform/gfx/surface.h"

namespace evap::platform {

// Rectangles that together cover every pixel of `after` that differs from
// `before`: each run of consecutive changed rows becomes one rectangle, as
// wide as the changes of its rows together.  Pictures of different sizes
// differ everywhere.
//
//     4 x 3 white before; after, (1, 0) and (2, 1) red  ->  { Rect{1, 0, 3, 2} }
//     identical pictures                                 ->  {}
std::vector<Rect> ChangedRectangles(const Surface& before, const Surface& after);

}  // namespace evap::platform
