#pragma once

// PNG files for screenshots and golden images.  Written as 8-bit RGB (alpha
// is dropped: screenshots are opaque); read back as opaque or translucent
// pixels as the file holds them.

#include <filesystem>

#include "base/result.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

// Fails for an empty surface or a file that cannot be written.
[[nodiscard]] Status WritePng(const Surface& surface, const std::filesystem::path& path);

// Fails for a missing, unreadable or malformed file; the message names it.
[[nodiscard]] Result<Surface> ReadPng(const std::filesystem::path& path);

}  // namespace evap::platform
