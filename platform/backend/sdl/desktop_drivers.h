#pragma once

// Which of SDL's video drivers may show our windows, and how to say that the
// desktop the environment names cannot be reached.  Only the drivers of the
// desktops that are named are tried, so that SDL neither falls back on a
// screen nobody sees nor reports a desktop nobody asked for.

#include <string>
#include <string_view>

namespace evap::platform {

// The variables that name the desktop; empty when not set.
struct DesktopNames {
  std::string x_display;        // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
  std::string driver_choice;    // SDL_VIDEODRIVER: the user's choice, which wins over ours

  static DesktopNames FromEnvironment();
};

// SDL's drivers for the desktops named, as SDL takes a list of them, in the
// order SDL prefers them:
//
//     DISPLAY=:0                          ->  "x11"
//     WAYLAND_DISPLAY=wayland-0           ->  "wayland"
//     both, or neither                    ->  "x11,wayland"
std::string DesktopDrivers(const DesktopNames& names);

// True for the drivers that show windows on a desktop a person sees, as
// opposed to SDL's off-screen ones ("dummy", "offscreen").
bool ShowsOnADesktop(std::string_view driver);

// Why no desktop screen could be opened, naming what was tried:
//
//     DISPLAY=:49                         ->  "cannot open the X display \":49\" (DISPLAY)"
//     DISPLAY=:49, SDL_VIDEODRIVER=x11    ->  "cannot open the X display \":49\" (DISPLAY)
//                                              with SDL_VIDEODRIVER=\"x11\""
std::string UnreachableDesktop(const DesktopNames& names);

}  // namespace evap::platform
