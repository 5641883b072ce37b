#pragma once

// Points, sizes and rectangles in whole pixels.  A rectangle covers the pixels
// from (left, top) up to but not including (right, bottom), so
//
//     Rect::Sized(10, 20, 3, 2)  covers x 10..12 and y 20..21, Width() == 3.
//
// A rectangle whose right is not past its left (or bottom not past its top)
// is empty and contains no point.

#include <algorithm>

namespace evap::platform {

struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(Size, Size) = default;
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect Sized(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
  }
  static constexpr Rect At(Point origin, Size size) {
    return Sized(origin.x, origin.y, size.width, size.height);
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr Point Origin() const { return {left, top}; }
  constexpr Size GetSize() const { return {Width(), Height()}; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }

  // The common part; an empty rectangle when they do not overlap.
  constexpr Rect Intersect(const Rect& other) const {
    Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
           std::min(bottom, other.bottom)};
    return r.IsEmpty() ? Rect{} : r;
  }

  constexpr Rect Offset(Point by) const {
    return {left + by.x, top + by.y, right + by.x, bottom + by.y};
  }

  // Grows by dx on the left and right and dy on the top and bottom; negative
  // values shrink.
  constexpr Rect Inflate(int dx, int dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }
};

}  // namespace evap::platform
