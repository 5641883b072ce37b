#pragma once

// The stop icon of error messages: a red disc with a white cross, smooth at
// its edges, on a transparent background.

#include "platform/gfx/surface.h"

namespace evap::platform {

// The icon `side` x `side` pixels (at least 1).
Surface StopIcon(int side);

}  // namespace evap::platform
