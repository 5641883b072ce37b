#pragma once

// Where the pointer was on the screen when the desktop's own event behind an
// SDL pointer event happened.  SDL gives pointer positions relative to the
// window; while a window is being dragged, an event raised before the last
// move but read after it would land in the wrong place, so the screen takes
// the position from the desktop's event itself where it can.

#include <optional>

#include "platform/gfx/geometry.h"

struct SDL_SysWMmsg;

namespace evap::platform {

// The screen position of an X11 pointer event (motion, button, crossing);
// nothing for any other event or desktop.
std::optional<Point> PointerScreenPosition(const SDL_SysWMmsg& message);

}  // namespace evap::platform
