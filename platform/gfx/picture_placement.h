#pragma once

// Drawing a picture into an area in one of the four ways the form's
// pictures are placed (window backgrounds, labels):
//
//     kTopLeft       at its own size from the area's top-left corner
//     kTiled         repeated from the top-left corner across the area
//     kCentred       centred at its own size, shrunk to fit the area keeping its
//                    proportions when it is larger than the area
//     kStretched     scaled to cover the area exactly
//
// Scaling takes the nearest source pixel: destination column x of w takes
// source column (2x + 1) * source_width / (2w), and rows likewise.  Nothing
// outside `area` (or the canvas's clip) is touched:
//
//     a 2 x 2 picture, kStretched into a 4 x 2 area -> each column doubled
//     a 100 x 50 picture, kCentred into 40 x 40      -> 40 x 20 at (0, 10)

#include "platform/gfx/canvas.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

enum class PicturePlacement { kTopLeft, kTiled, kCentred, kStretched };

void DrawPicture(Canvas& canvas, const Surface& picture, const Rect& area,
                 PicturePlacement placement);

// `source` scaled to `size` by the nearest pixel; an empty surface when
// either is empty.
Surface ScaleNearest(const Surface& source, Size size);

}  // namespace evap::platform
