#include "platform/backend/sdl/x_error_guard.h"

// A system without X11: there is nothing to guard.

namespace evap::platform {

void GuardAgainstXErrors() {}

}  // namespace evap::platform
