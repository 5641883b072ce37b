/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup in evap::platform, so
 * failed comparisons print numbers instead of bytes. Rectangles print half-open as [left, top -
 * right, bottom), and a region prints as its rectangles in ForEachRect order.
 */
#pragma once

// How GoogleTest prints our geometry, so that failures read as numbers.

#include <ostream>

#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/region.h"

namespace evap::platform {

inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Size& s, std::ostream* os) {
  *os << s.width << " x " << s.height;
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "[" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const Colour& c, std::ostream* os) {
  *os << "ARGB(" << int{c.Alpha()} << ", " << int{c.Red()} << ", " << int{c.Green()} << ", "
      << int{c.Blue()} << ")";
}
inline void PrintTo(const Region& region, std::ostream* os) {
  *os << "{";
  region.ForEachRect([&](const Rect& r) { PrintTo(r, os); });
  *os << "}";
}

}  // namespace evap::platform
