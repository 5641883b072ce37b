#pragma once

// Putting our pixels into an SDL surface.

#include <SDL.h>

#include "platform/backend/sdl/sdl_handles.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

// Copies `area` of `from` (clipped to both pictures) to the same place in
// `to`.  Our pixels are 0x??RRGGBB words; a 32-bit XRGB surface (what X11
// gives a window) takes them row by row as they are, any other format gets
// them converted, with alpha, where it has one, made opaque.  False when SDL
// refuses the conversion.
[[nodiscard]] bool CopyPixels(const Surface& from, const Rect& area, SDL_Surface& to);

// A new SDL surface holding a copy of `picture` with its alpha (for icons and
// pointers); null when SDL cannot make one.
SdlSurfaceHandle NewSurfaceWithAlpha(const Surface& picture);

}  // namespace evap::platform
