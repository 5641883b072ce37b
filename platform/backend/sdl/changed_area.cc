#include "platform/backend/sdl/changed_area.h"

#include <cstring>
#include <optional>
#include <utility>

#include "platform/gfx/region.h"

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
  while (before[right - 1] == after[right - 1])
    --right;
  return Span{static_cast<int>(left), static_cast<int>(right)};
}

}  // namespace

std::vector<Rect> ChangedRectangles(const Surface& before, const Surface& after) {
  if (before.GetSize() != after.GetSize()) {
    if (after.IsEmpty()) return {};
    return {after.Bounds()};
  }
  std::vector<Rect> changed;
  std::optional<Rect> run;
  for (int y = 0; y < after.Height(); ++y) {
    const std::optional<Span> span = ChangedSpan(before.Row(y), after.Row(y));
    if (!span) {
      if (run) changed.push_back(*std::exchange(run, std::nullopt));
      continue;
    }
    if (!run) run = Rect{span->left, y, span->right, y};
    run->left = std::min(run->left, span->left);
    run->right = std::max(run->right, span->right);
    run->bottom = y + 1;
  }
  if (run) changed.push_back(*run);
  return changed;
}

}  // namespace evap::platform
