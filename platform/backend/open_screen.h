#pragma once

// OpenScreen: the desktop screen the program runs on.  The headless screen
// is for tests and tools only and is never opened here.

#include <memory>

#include "base/result.h"
#include "platform/backend/screen.h"

namespace evap::platform {

// The desktop screen, or an error naming why there is none.
[[nodiscard]] Result<std::unique_ptr<Screen>> OpenScreen();

}  // namespace evap::platform
