#pragma once

// The BMP decoder for the pictures stored in the form.
//
// Accepted: a "BM" file header, an information header of 40 bytes or more,
// 24 or 32 bits per pixel, no compression, rows bottom-up (positive height)
// or top-down (negative height), each row padded to a multiple of 4 bytes,
// at most 16384 pixels on a side and 2^24 pixels in all.  The fourth byte of
// a 32-bit pixel is not used: every decoded pixel is opaque.
//
// Anything else is refused with a message naming the place, and nothing is
// ever read past the end of `bytes`:
//
//     DecodeBmp(file_of_91x26_24bit)  -> a 91 x 26 surface, row 0 at the top
//     DecodeBmp(first_100_bytes)      -> Error{"BMP: pixel rows run past the end
//                                               (offset 54 + 26 rows of 276 bytes, file 100
//                                               bytes)"}

#include <cstdint>
#include <span>

#include "base/result.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

[[nodiscard]] Result<Surface> DecodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace evap::platform
