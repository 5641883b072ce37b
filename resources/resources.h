#pragma once

// The resources built into the program, as constant bytes that live as long as
// the program.
//
// FormDescriptionBytes: the main window's form description (layout in
// ui/form/form_reader.h), encoded at build time from main_window_form.cc.
//
// ApplicationIconBytes: the application icon `DEFAULT_ICON`, a standard .ico
// file: a 6-byte header (reserved 0, type 1, image count 5), five 16-byte
// directory entries, then per image a 40-byte BITMAPINFOHEADER-layout header
// (height doubled), 32-bit BGRA pixel rows bottom-up with straight alpha, and
// a 1-bit AND mask (rows bottom-up, padded to 4 bytes; 1 where the pixel is
// fully transparent).  Images of 16, 32, 48, 128 and 256 pixels, in that order.
//
// HandPointerBytes: the hand pointer of the link line, a standard .cur file: a
// 6-byte header (type 2, one image), one 16-byte directory entry holding the
// hot spot (6, 1), then a 40-byte header (32 x 64, 1 bit per pixel), a
// two-entry colour table (black, white), the 32 x 32 XOR mask and the
// 32 x 32 AND mask, rows bottom-up.  AND 1 XOR 0 is transparent, AND 0 XOR 0
// black, AND 0 XOR 1 white.

#include <cstdint>
#include <span>

namespace evap::resources {

std::span<const std::uint8_t> FormDescriptionBytes();
std::span<const std::uint8_t> ApplicationIconBytes();
std::span<const std::uint8_t> HandPointerBytes();

}  // namespace evap::resources
