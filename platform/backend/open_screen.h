#pragma once

// The screen a program shows its windows on.

#include <memory>

#include "base/result.h"
#include "platform/backend/screen.h"

namespace evap::platform {

// The desktop screen when the environment names a desktop (DISPLAY for X11,
// WAYLAND_DISPLAY for Wayland); otherwise, or when the desktop cannot be
// reached, an error saying so.  Never a screen nobody sees: tests make their
// HeadlessScreen themselves.
//
//     DISPLAY=:0     ->  the SDL screen on X display :0
//     DISPLAY=:49    ->  Error "desktop screen: cannot open the X display \":49\"
//     (no server)        (DISPLAY)"
//     neither set    ->  Error "no desktop screen available: neither DISPLAY nor
//                        WAYLAND_DISPLAY is set"
[[nodiscard]] Result<std::unique_ptr<Screen>> OpenScreen();

}  // namespace evap::platform
