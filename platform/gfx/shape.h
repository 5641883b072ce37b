#pragma once

// The shape of a picture with a transparent colour: for each pixel row, every
// maximal run of pixels whose red, green and blue are not all equal to those of
// `transparent` becomes a rectangle one pixel high; the shape is the union of
// these rectangles, in picture coordinates.  Alpha is not looked at.
//
//     picture row 0:  W B B W B      (W = transparent white)
//     ShapeOutside(picture, white) holds (1,0), (2,0) and (4,0)

#include "platform/gfx/colour.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

Region ShapeOutside(const Surface& picture, Colour transparent);

}  // namespace evap::platform
