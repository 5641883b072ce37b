/*
 * Finds, row by row, which pixels differ between two pictures inside a region, and TakeChanges
 * copies exactly those parts into the picture kept as shown. ChangedSpan trims an unchanged prefix
 * and suffix from one row, AddChangedRuns joins consecutive changed rows of one area rectangle
 * into a single rectangle, and ChangedRectangles clips the area to the picture before handing each
 * rectangle on.
 */
#include "platform/backend/sdl/changed_area.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace evap::platform {
namespace {

// The changed pixels of one row as [left, right), if any.
std::optional<Span> ChangedSpan(std::span<const std::uint32_t> before,
                                std::span<const std::uint32_t> after) {
  // Most rows are unchanged: one block compare settles them.
  if (std::memcmp(before.data(), after.data(), after.size_bytes()) == 0) return std::nullopt;
  std::size_t left = 0;
  std::size_t right = after.size();
  while (left < right && before[left] == after[left])
    ++left;
  if (left == right) return std::nullopt;
  // No bound check is needed here: the row differs at `left`, so this scan stops there at the
  // latest.
  while (before[right - 1] == after[right - 1])
    --right;
  return Span{static_cast<int>(left), static_cast<int>(right)};
}

// Adds the runs of changed rows inside `area`, which lies within both
// pictures.
void AddChangedRuns(const Surface& before, const Surface& after, const Rect& area,
                    std::vector<Rect>& changed) {
  const auto left = static_cast<std::size_t>(area.left);
  const auto width = static_cast<std::size_t>(area.Width());
  std::optional<Rect> run;
  for (int y = area.top; y < area.bottom; ++y) {
    const std::optional<Span> span =
        ChangedSpan(before.Row(y).subspan(left, width), after.Row(y).subspan(left, width));
    if (!span) {
      // An unchanged row closes the current run, so runs split by unchanged rows become separate
      // rectangles.
      if (run) changed.push_back(*std::exchange(run, std::nullopt));
      continue;
    }
    const int span_left = area.left + span->left;
    const int span_right = area.left + span->right;
    if (!run) run = Rect{span_left, y, span_right, y};
    run->left = std::min(run->left, span_left);
    run->right = std::max(run->right, span_right);
    // Bottom is exclusive: changed rows 0 and 1 give bottom 2, as in Rect{1, 0, 3, 2}.
    run->bottom = y + 1;
  }
  if (run) changed.push_back(*run);
}

}  // namespace

std::vector<Rect> ChangedRectangles(const Surface& before, const Surface& after,
                                    const Region& area) {
  if (before.GetSize() != after.GetSize()) {
    // A size change reports the whole new picture; an empty new picture leaves nothing to send.
    if (after.IsEmpty()) return {};
    return {after.Bounds()};
  }
  std::vector<Rect> changed;
  // Clipping to after's bounds keeps every row subspan inside both pictures, which have the same
  // size here.
  area.Intersect(after.Bounds()).ForEachRect([&](const Rect& rect) {
    AddChangedRuns(before, after, rect, changed);
  });
  return changed;
}

std::vector<Rect> TakeChanges(Surface& shown, const Surface& next, const Region& damage) {
  std::vector<Rect> changed = ChangedRectangles(shown, next, damage);
  // After a size change the rectangles already cover everything, so one whole copy replaces the
  // row copies.
  if (shown.GetSize() != next.GetSize()) {
    shown = next;
    return changed;
  }
  for (const Rect& rect : changed) {
    for (int y = rect.top; y < rect.bottom; ++y) {
      const auto from = next.Row(y).subspan(static_cast<std::size_t>(rect.left),
                                            static_cast<std::size_t>(rect.Width()));
      std::copy(from.begin(), from.end(), shown.Row(y).begin() + rect.left);
    }
  }
  return changed;
}

}  // namespace evap::platform
