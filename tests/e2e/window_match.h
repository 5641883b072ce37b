#pragma once

// The desktop against the headless screen: a window on the X server must
// show, where the model has it, pixel for pixel what the same window shows
// on the headless screen after the same input.

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/backend/headless_screen.h"
#include "platform/gfx/surface.h"
#include "platform/wm/window_system.h"

namespace evap::e2e {

// The pictures the model's window `top` can show from now on: a blinking
// caret shows one of two.  The headless screen's clock moves on by a few
// blinks to find them.
std::vector<platform::Surface> FramesToCome(platform::HeadlessScreen& screen,
                                            platform::WindowSystem& windows,
                                            platform::WindowId top);

// Waits until the desktop has `window` (an X window id) at `bounds` and
// shows there one of `frames`.  On failure it answers where the window was,
// and leaves the last screenshot of it, the model's first frame and their
// difference in `work`, named after `what`.
[[nodiscard]] Status WaitUntilShownAs(const std::string& window, const platform::Rect& bounds,
                                      const std::vector<platform::Surface>& frames,
                                      const std::filesystem::path& work, const std::string& what);

}  // namespace evap::e2e
