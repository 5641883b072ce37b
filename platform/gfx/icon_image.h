#pragma once

// One image inside an .ico or .cur file (icon_file.h), decoded into a surface
// with straight alpha, row 0 at the top.
//
// Layout: a 40-byte information header in BMP layout (a longer one is
// skipped) whose height field counts both masks and so is twice the picture's
// height; for 1, 4 and 8 bits per pixel a colour table of 4-byte entries
// (blue, green, red, unused); the colour rows (the XOR mask); the 1-bit AND
// mask.  Rows of both masks run bottom-up, each padded to a multiple of 4
// bytes.  Accepted: 1 plane; 1, 4, 8, 24 or 32 bits per pixel; no
// compression; 1 to 256 pixels on a side.
//
// Transparency:
//   - 32 bits with any alpha byte not 0: the alpha bytes, as stored; the AND
//     mask is not used.
//   - otherwise AND bit 0 is opaque in the colour of the colour rows, and AND
//     bit 1 is transparent.  AND 1 over a colour that is not black would
//     invert the screen beneath it; a picture with alpha cannot do that, so
//     such a pixel is drawn opaque black.
// Every transparent pixel comes out as 0x00000000.  A colour index beyond the
// colour table gives black.
//
// Anything else is refused with a message naming the offset inside the image,
// and nothing is read past the end of `bytes`:
//
//     DecodeIconImage(2 x 2 image, 1 bit)      -> a 2 x 2 surface
//     DecodeIconImage(its first 50 bytes)      -> Error{"pixel rows run past the end (offset 48
//                                                 + 2 rows of 4 bytes, image 50 bytes)"}

#include <cstdint>
#include <span>

#include "base/result.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

[[nodiscard]] Result<Surface> DecodeIconImage(std::span<const std::uint8_t> bytes);

}  // namespace evap::platform
