#pragma once

// The desktop screen through SDL2, for code outside this folder (which never
// sees an SDL header).

#include <memory>

#include "base/result.h"
#include "platform/backend/screen.h"

namespace evap::platform {

// See SdlScreen::Open.
[[nodiscard]] Result<std::unique_ptr<Screen>> OpenSdlScreen();

}  // namespace evap::platform
