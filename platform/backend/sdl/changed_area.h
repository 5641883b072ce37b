#pragma once

// What changed between two pictures of a window, so that a desktop is sent
// only the changed parts.

#include <vector>

#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

// Rectangles that together cover every pixel inside `area` where `after`
// differs from `before`: within each rectangle of `area`, each run of
// consecutive changed rows becomes one rectangle, as wide as the changes of
// its rows together.  Pixels outside `area` are not looked at.  Pictures of
// different sizes differ everywhere, whatever `area` says.
//
//     4 x 3 white before; after, (1, 0) and (2, 1) red:
//       area the whole picture        ->  { Rect{1, 0, 3, 2} }
//       area Rect{0, 1, 4, 3}         ->  { Rect{2, 1, 3, 2} }
//     identical pictures              ->  {}
std::vector<Rect> ChangedRectangles(const Surface& before, const Surface& after,
                                    const Region& area);

// Brings `shown` up to `next` inside `damage` and answers the rectangles
// that changed, as ChangedRectangles finds them; `shown` of another size
// becomes a copy of `next`, all of it changed.  Outside `damage`, `shown`
// keeps its pixels.
std::vector<Rect> TakeChanges(Surface& shown, const Surface& next, const Region& damage);

}  // namespace evap::platform
