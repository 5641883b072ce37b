/*
 * Reads DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER, turns the displays named into SDL's list of
 * drivers to try, and builds the message that names each display that was set.
 */
#include "platform/backend/sdl/desktop_drivers.h"

#include <cstdlib>

namespace evap::platform {
namespace {

// An unset variable reads as empty, the same as one set to the empty string.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

DesktopNames DesktopNames::FromEnvironment() {
  return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("SDL_VIDEODRIVER")};
}

std::string DesktopDrivers(const DesktopNames& names) {
  const bool x11 = !names.x_display.empty();
  const bool wayland = !names.wayland_display.empty();
  if (x11 && !wayland) return "x11";
  if (wayland && !x11) return "wayland";
  // With both displays named, or neither, both drivers are listed, X11 first.
  return "x11,wayland";
}

bool ShowsOnADesktop(std::string_view driver) {
  return driver == "x11" || driver == "wayland";
}

std::string UnreachableDesktop(const DesktopNames& names) {
  std::string tried;
  if (!names.x_display.empty()) tried = "the X display \"" + names.x_display + "\" (DISPLAY)";
  if (!names.wayland_display.empty()) {
    if (!tried.empty()) tried += " or ";
    tried += "the Wayland display \"" + names.wayland_display + "\" (WAYLAND_DISPLAY)";
  }
  // Reached only when neither display is named, giving "cannot open a desktop: neither DISPLAY nor
  // WAYLAND_DISPLAY is set".
  if (tried.empty()) tried = "a desktop: neither DISPLAY nor WAYLAND_DISPLAY is set";
  std::string message = "cannot open " + tried;
  if (!names.driver_choice.empty()) {
    message += " with SDL_VIDEODRIVER=\"" + names.driver_choice + "\"";
  }
  return message;
}

}  // namespace evap::platform
