/*
 * Opens the SDL desktop screen only when DISPLAY or WAYLAND_DISPLAY names a display; otherwise it
 * answers an error without starting SDL.
 */
#include "platform/backend/open_screen.h"

#include <cstdlib>

#include "platform/backend/sdl/open_sdl_screen.h"

namespace evap::platform {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to the empty string counts as unset.
  return value != nullptr && *value != '\0';
}

}  // namespace

Result<std::unique_ptr<Screen>> OpenScreen() {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    return Error{"no desktop screen available: neither DISPLAY nor WAYLAND_DISPLAY is set"};
  }
  return OpenSdlScreen();
}

}  // namespace evap::platform
