#pragma once

// The .ico and .cur files: icons in several sizes and mouse pointers.
//
// Layout, numbers little-endian: a 6-byte header (reserved 0; type 1 for an
// icon, 2 for a pointer; the image count); one 16-byte directory entry per
// image (width and height in a byte each, 0 meaning 256; colour count;
// reserved; two 16-bit fields, in an icon the planes and bits per pixel, in a
// pointer the hot spot's x and y; the image's size in bytes; its offset from
// the start of the file); then the images, each as icon_image.h decodes it.
//
// DecodeIcon decodes every image.  An image stored as PNG (its bytes begin
// with the PNG signature) is skipped; a file with no other image is refused.
// The images may hold 4194304 pixels in all (64 images of 256 x 256), since
// a directory may name the same bytes any number of times.
//
// DecodeCursor decodes the first image only, into a pointer of shape
// kCustom; the hot spot must lie inside its picture.  A PNG image is refused.
//
// Both refuse a directory entry whose size differs from its image's, an
// image whose bytes overlap the header or the directory or run past the end,
// and anything icon_image.h refuses.  Messages name the file or the image,
// counted from 1, and the offset in the file or in the image:
//
//     DecodeIcon(application icon)    -> images of 16, 32, 48, 128 and 256 pixels
//     DecodeIcon(hand pointer)        -> Error{"icon file: type 2 is not the icon type 1
//                                         (offset 2)"}
//     DecodeIcon(icon with 2nd entry's offset changed to 10)
//                                     -> Error{"icon image 2: data at offset 10 overlaps the
//                                         header or the directory (entry at offset 22)"}
//     DecodeCursor(hand pointer)      -> 32 x 32 picture, hot spot (6, 1)

#include <cstdint>
#include <span>

#include "base/result.h"
#include "platform/gfx/cursor.h"
#include "platform/gfx/icon.h"

namespace evap::platform {

[[nodiscard]] Result<Icon> DecodeIcon(std::span<const std::uint8_t> bytes);
[[nodiscard]] Result<Cursor> DecodeCursor(std::span<const std::uint8_t> bytes);

}  // namespace evap::platform
