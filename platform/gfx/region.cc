/*
 * Implements Region's set operations on its bands, each a top, a bottom and a slice of spans_.
 * Bands run top to bottom without overlap, and each band's spans are sorted and disjoint. Every
 * binary operation goes through Combine, which sweeps the bands vertically and, per slab, calls
 * CombineSpans with a rule. Each slab's result goes to RegionBuilder, which joins touching spans
 * and extends the band above when a new band continues it with the same spans. That joining keeps
 * the form canonical, so operator== can compare structure.
 */
#include "platform/gfx/region.h"

#include <algorithm>
#include <climits>

#include "base/check.h"

namespace evap::platform {
namespace {

// The three rules Combine is given: union, intersection and difference.
bool InEither(bool in_a, bool in_b) {
  return in_a || in_b;
}
bool InBoth(bool in_a, bool in_b) {
  return in_a && in_b;
}
bool InFirstOnly(bool in_a, bool in_b) {
  return in_a && !in_b;
}

// Drops empty spans and joins one that touches or overlaps the last: [0, 3) then [3, 5) becomes
// [0, 5).
void AppendSpan(std::vector<Span>& out, int left, int right) {
  if (right <= left) return;
  if (!out.empty() && out.back().right >= left) {
    out.back().right = std::max(out.back().right, right);
    return;
  }
  out.push_back({left, right});
}

// Sweeps both span lists from left to right, keeping the stretches where `rule`
// holds.
void CombineSpans(std::span<const Span> a, std::span<const Span> b, bool (*rule)(bool, bool),
                  std::vector<Span>& out) {
  // Between x and next, neither list has an edge, so whether x lies in a and in b is fixed for
  // that stretch. The first stretch, from INT_MIN, lies in neither, and no rule keeps it. Example,
  // InBoth, a = [0, 4), b = [2, 6): the stretches are [0, 2) a only, [2, 4) both and [4, 6) b
  // only, so the result is [2, 4).
  std::size_t i = 0;
  std::size_t j = 0;
  int x = INT_MIN;
  while (true) {
    while (i < a.size() && a[i].right <= x)
      ++i;
    while (j < b.size() && b[j].right <= x)
      ++j;
    // Ends once every span of both lists lies left of x.
    if (i == a.size() && j == b.size()) break;
    const bool in_a = i < a.size() && a[i].left <= x;
    const bool in_b = j < b.size() && b[j].left <= x;
    int next = INT_MAX;
    if (i < a.size()) next = std::min(next, in_a ? a[i].right : a[i].left);
    if (j < b.size()) next = std::min(next, in_b ? b[j].right : b[j].left);
    if (rule(in_a, in_b)) AppendSpan(out, x, next);
    x = next;
  }
}

}  // namespace

Region::Region(const Rect& rect) {
  // An empty rectangle leaves no band, so IsEmpty holds.
  if (rect.IsEmpty()) return;
  spans_.push_back({rect.left, rect.right});
  bands_.push_back({rect.top, rect.bottom, 0, 1});
}

Region Region::FromRects(std::span<const Rect> rects) {
  Region result;
  // Unites one rectangle at a time, each step sweeping the whole result so far.
  for (const Rect& rect : rects)
    result = result.Union(Region(rect));
  return result;
}

Rect Region::Bounds() const {
  if (bands_.empty()) return {};
  // Top and bottom come from the first and last bands; left and right come from each band's first
  // and last span, as both are sorted.
  Rect bounds{INT_MAX, bands_.front().top, INT_MIN, bands_.back().bottom};
  for (const Band& band : bands_) {
    bounds.left = std::min(bounds.left, spans_[band.first].left);
    bounds.right = std::max(bounds.right, spans_[band.first + band.count - 1].right);
  }
  return bounds;
}

bool Region::Contains(Point p) const {
  // Finds the first band whose bottom lies below y; the top test catches a y in a gap: bands [0,
  // 4) and [6, 8) with y = 5 give false.
  auto band = std::upper_bound(bands_.begin(), bands_.end(), p.y,
                               [](int y, const Band& b) { return y < b.bottom; });
  if (band == bands_.end() || p.y < band->top) return false;
  auto spans = SpansOf(*band);
  auto span = std::upper_bound(spans.begin(), spans.end(), p.x,
                               [](int x, const Span& s) { return x < s.right; });
  return span != spans.end() && p.x >= span->left;
}

Region Region::Union(const Region& other) const {
  return Combine(*this, other, InEither);
}
Region Region::Intersect(const Region& other) const {
  return Combine(*this, other, InBoth);
}
Region Region::Intersect(const Rect& rect) const {
  return Combine(*this, Region(rect), InBoth);
}
Region Region::Subtract(const Region& other) const {
  return Combine(*this, other, InFirstOnly);
}

Region Region::Offset(Point by) const {
  Region result = *this;
  for (Band& band : result.bands_) {
    band.top += by.y;
    band.bottom += by.y;
  }
  for (Span& span : result.spans_) {
    span.left += by.x;
    span.right += by.x;
  }
  return result;
}

std::vector<Rect> Region::Rects() const {
  std::vector<Rect> rects;
  // One rectangle per span, as ForEachRect yields.
  rects.reserve(spans_.size());
  ForEachRect([&](const Rect& r) { rects.push_back(r); });
  return rects;
}

bool operator==(const Region& a, const Region& b) {
  // Structure alone decides equality, which holds only because RegionBuilder keeps every region
  // canonical.
  if (a.bands_.size() != b.bands_.size()) return false;
  for (std::size_t i = 0; i < a.bands_.size(); ++i) {
    const auto& x = a.bands_[i];
    const auto& y = b.bands_[i];
    if (x.top != y.top || x.bottom != y.bottom) return false;
    auto xs = a.SpansOf(x);
    auto ys = b.SpansOf(y);
    if (!std::equal(xs.begin(), xs.end(), ys.begin(), ys.end())) return false;
  }
  return true;
}

// Walks both band lists from the top down; between two consecutive band
// edges neither region changes, so the spans of that slab are combined once.
Region Region::Combine(const Region& a, const Region& b, Rule rule) {
  // Example, a = rows [0, 4) and b = rows [2, 6), for union: the slabs [0, 2) from a alone, [2, 4)
  // from both and [4, 6) from b alone are combined separately. The builder then joins any
  // neighbouring slabs that end up with equal spans.
  RegionBuilder builder;
  std::vector<Span> spans;
  const auto& ab = a.bands_;
  const auto& bb = b.bands_;
  std::size_t i = 0;
  std::size_t j = 0;
  int y = INT_MIN;
  while (true) {
    while (i < ab.size() && ab[i].bottom <= y)
      ++i;
    while (j < bb.size() && bb[j].bottom <= y)
      ++j;
    if (i == ab.size() && j == bb.size()) break;
    const bool in_a = i < ab.size() && ab[i].top <= y;
    const bool in_b = j < bb.size() && bb[j].top <= y;
    int next = INT_MAX;
    if (i < ab.size()) next = std::min(next, in_a ? ab[i].bottom : ab[i].top);
    if (j < bb.size()) next = std::min(next, in_b ? bb[j].bottom : bb[j].top);
    // A slab in neither region adds nothing under any of the three rules.
    if (in_a || in_b) {
      spans.clear();
      // A region with no band in this slab takes part as an empty span list.
      CombineSpans(in_a ? a.SpansOf(ab[i]) : std::span<const Span>{},
                   in_b ? b.SpansOf(bb[j]) : std::span<const Span>{}, rule, spans);
      builder.AddBand(y, next, spans);
    }
    y = next;
  }
  return std::move(builder).Finish();
}

void RegionBuilder::AddBand(int top, int bottom, std::span<const Span> spans) {
  // An empty or inverted band adds nothing.
  if (bottom <= top) return;
  auto& bands = region_.bands_;
  auto& all = region_.spans_;
  // Bands must arrive top down; an overlap would break Contains and Combine.
  EVAP_CHECK(bands.empty() || top >= bands.back().bottom);
  const std::size_t first = all.size();
  for (const Span& span : spans) {
    // Empty spans are skipped, and a span that touches the previous one is joined to it below.
    if (span.right <= span.left) continue;
    if (all.size() > first) {
      EVAP_CHECK(span.left >= all.back().left);
      if (all.back().right >= span.left) {
        all.back().right = std::max(all.back().right, span.right);
        continue;
      }
    }
    all.push_back(span);
  }
  const auto count = static_cast<std::uint32_t>(all.size() - first);
  // A band left with no spans is dropped, so no region holds an empty band.
  if (count == 0) return;
  if (!bands.empty()) {
    Region::Band& last = bands.back();
    // A band directly under the last one with the same spans extends it, and the copies just
    // appended are removed. Rows [0, 2) and [2, 4) both spanning [0, 4) become one band [0, 4).
    const bool same = last.bottom == top && last.count == count &&
                      std::equal(all.begin() + static_cast<std::ptrdiff_t>(last.first),
                                 all.begin() + static_cast<std::ptrdiff_t>(last.first + count),
                                 all.begin() + static_cast<std::ptrdiff_t>(first));
    if (same) {
      last.bottom = bottom;
      all.resize(first);
      return;
    }
  }
  bands.push_back({top, bottom, static_cast<std::uint32_t>(first), count});
}

Region RegionBuilder::Finish() && {
  return std::move(region_);
}

}  // namespace evap::platform
