#pragma once

// Region: any set of pixels, kept as horizontal bands of x spans.  Windows use
// one for their shape (what is seen and where the mouse hits), the composer
// for clipping and the canvas for filling and framing.
//
//     Region a(Rect::Sized(0, 0, 4, 4));
//     Region b(Rect::Sized(2, 2, 4, 4));
//     a.Union(b).Contains({5, 5})      -> true
//     a.Intersect(b).Bounds()          -> Rect::Sized(2, 2, 2, 2)
//     a.Subtract(b).Contains({3, 3})   -> false
//
// The representation is canonical, so two regions holding the same pixels
// compare equal whatever operations built them.  Coordinates must stay within
// +/- 2^30.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/geometry.h"

namespace evap::platform {

// A run of pixels [left, right) on one or more rows.
struct Span {
  int left = 0;
  int right = 0;
  friend constexpr bool operator==(Span, Span) = default;
};

class Region {
 public:
  Region() = default;  // empty
  explicit Region(const Rect& rect);

  // The union of the rectangles.
  static Region FromRects(std::span<const Rect> rects);

  bool IsEmpty() const { return bands_.empty(); }
  // The smallest rectangle holding every pixel; empty for an empty region.
  Rect Bounds() const;
  bool Contains(Point p) const;
  // Number of non-overlapping rectangles ForEachRect yields.
  std::size_t RectCount() const { return spans_.size(); }

  [[nodiscard]] Region Union(const Region& other) const;
  [[nodiscard]] Region Intersect(const Region& other) const;
  [[nodiscard]] Region Intersect(const Rect& rect) const;
  [[nodiscard]] Region Subtract(const Region& other) const;
  [[nodiscard]] Region Offset(Point by) const;

  // Calls fn(const Rect&) for non-overlapping rectangles covering the region,
  // top to bottom, then left to right.
  template <typename Fn>
  void ForEachRect(Fn&& fn) const {
    for (const Band& band : bands_) {
      for (std::uint32_t i = 0; i < band.count; ++i) {
        const Span& s = spans_[band.first + i];
        fn(Rect{s.left, band.top, s.right, band.bottom});
      }
    }
  }
  std::vector<Rect> Rects() const;

  friend bool operator==(const Region& a, const Region& b);

 private:
  friend class RegionBuilder;
  struct Band {
    int top = 0;
    int bottom = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  // Whether a pixel belongs to the result, given whether it is in a and in b.
  using Rule = bool (*)(bool in_a, bool in_b);

  static Region Combine(const Region& a, const Region& b, Rule rule);
  std::span<const Span> SpansOf(const Band& band) const {
    return {spans_.data() + band.first, band.count};
  }

  std::vector<Band> bands_;
  std::vector<Span> spans_;
};

// Builds a region band by band, from the top down.  Each band's spans must be
// sorted by left edge and must not overlap; touching spans are joined and
// empty ones dropped.  A band must not start above the previous one's bottom.
class RegionBuilder {
 public:
  void AddBand(int top, int bottom, std::span<const Span> spans);
  [[nodiscard]] Region Finish() &&;

 private:
  Region region_;
};

}  // namespace evap::platform
