#pragma once

// The images of an .ico file whose images are all 32-bit, as the application
// icon holds them: a 6-byte header (reserved 0, type 1, image count), one
// 16-byte directory entry per image (width and height, 0 meaning 256; bits
// per pixel; the image's byte count and offset), then per image a 40-byte
// header (the height doubled for the mask), BGRA rows bottom-up with straight
// alpha, and a 1-bit AND mask.  Other .ico images (PNG inside, palettes,
// fewer bits) are refused: the tool that uses this only reads our own icon.
//
//     ReadIcoImages(bytes of a 16 + 32 pixel icon)  gives two surfaces, 16 x 16 and 32 x 32
//     ReadIcoImages(a cursor's bytes)              "ICO: not an icon (type 2)"

#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"
#include "platform/gfx/surface.h"

namespace evap::tools {

// The images in the order of the directory; every length and offset is
// checked against `bytes`, and the message of a refusal names the image.
[[nodiscard]] Result<std::vector<platform::Surface>> ReadIcoImages(
    std::span<const std::uint8_t> bytes);

}  // namespace evap::tools
