#pragma once

// PNG files for screenshots, golden images and the installed application
// icons.  Written as 8-bit RGB (alpha dropped: screenshots are opaque) or,
// when asked, as 8-bit RGBA with straight alpha; read back as opaque or
// translucent pixels as the file holds them.

#include <filesystem>

#include "base/result.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

// Whether a written PNG keeps the pixels' alpha.
enum class PngAlpha { kDrop, kKeep };

// Fails for an empty surface or a file that cannot be written.
//
//     WritePng(icon_image, "16x16.png", PngAlpha::kKeep)   transparent corners stay so
[[nodiscard]] Status WritePng(const Surface& surface, const std::filesystem::path& path,
                              PngAlpha alpha = PngAlpha::kDrop);

// Fails for a missing, unreadable or malformed file; the message names it.
[[nodiscard]] Result<Surface> ReadPng(const std::filesystem::path& path);

}  // namespace evap::platform
