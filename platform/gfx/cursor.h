#pragma once

// Mouse pointers: a picture with a hot spot.  Two-colour pointers are drawn
// as text, one string per row: '#' black, '.' white, ' ' transparent.
//
//     CursorFromRows({"#.", " #"}, {0, 0})   -> 2 x 2 pointer, hot spot top-left
//
// The standard pointers carry their shape so that a screen with pointers of
// its own (a desktop) may show its native one.

#include <memory>
#include <span>
#include <string_view>

#include "base/result.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

enum class CursorShape { kArrow, kIBeam, kCustom };

struct Cursor {
  CursorShape shape = CursorShape::kCustom;
  Surface image;  // transparent pixels have alpha 0
  Point hot_spot;
};

// Refuses rows of unequal length, other characters, an empty picture or a
// hot spot outside it.
[[nodiscard]] Result<Cursor> CursorFromRows(std::span<const std::string_view> rows, Point hot_spot);

// The standard arrow and text-insertion pointers, shared and never freed.
std::shared_ptr<const Cursor> ArrowCursor();
std::shared_ptr<const Cursor> IBeamCursor();

}  // namespace evap::platform
