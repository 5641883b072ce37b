#include "platform/backend/open_screen.h"
#include "platform/backend/sdl/open_sdl_screen.h"

// On Windows the desktop is always there; whether it can be reached is
// SDL's to say.

namespace evap::platform {

Result<std::unique_ptr<Screen>> OpenScreen() {
  return OpenSdlScreen();
}

}  // namespace evap::platform
