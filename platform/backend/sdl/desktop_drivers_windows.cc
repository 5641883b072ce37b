#include <cstdlib>

#include "platform/backend/sdl/desktop_drivers.h"

// On Windows the desktop is always there: SDL's own driver shows our windows
// and no variable names a display.

namespace evap::platform {

DesktopNames DesktopNames::FromEnvironment() {
  const char* choice = std::getenv("SDL_VIDEODRIVER");
  return {"", "", choice != nullptr ? choice : ""};
}

std::string DesktopDrivers(const DesktopNames&) {
  return "windows";
}

bool ShowsOnADesktop(std::string_view driver) {
  return driver == "windows";
}

std::string UnreachableDesktop(const DesktopNames& names) {
  std::string message = "cannot open the Windows desktop";
  if (!names.driver_choice.empty()) {
    message += " with SDL_VIDEODRIVER=\"" + names.driver_choice + "\"";
  }
  return message;
}

}  // namespace evap::platform
