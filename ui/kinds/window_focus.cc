/*
 * Turns the unit directory and the live window tree into focus moves. FocusCandidates filters and
 * sorts the units into focus order, FocusedUnit finds the unit whose control encloses the focused
 * window, and NextFocus combines both to pick the control to focus. Nothing is cached, so every
 * call reads the window system afresh.
 */
#include "ui/kinds/window_focus.h"

#include <algorithm>

namespace evap::ui {
namespace {

// A control counts as enabled only if it and every ancestor up to the root are, so disabling a
// container drops all its children from the candidates.
bool EnabledWithParents(const platform::WindowSystem& windows, platform::WindowId id) {
  for (; id; id = windows.Parent(id)) {
    if (!windows.IsEnabled(id)) return false;
  }
  return true;
}

}  // namespace

std::vector<FocusCandidate> FocusCandidates(const UnitDirectory& units,
                                            const platform::WindowSystem& windows) {
  struct Ranked {
    FocusCandidate candidate;
    std::int32_t tab_order = 0;
  };
  std::vector<Ranked> ranked;
  // Starts at 1 so unit 0, the form's window itself, is never a candidate.
  for (std::size_t i = 1; i < units.UnitCount(); ++i) {
    const UnitInfo unit = units.UnitAt(i);
    if (!unit.kind_can_focus || !unit.tab_stop || !windows.Exists(unit.control)) continue;
    if (!windows.IsShown(unit.control) || !EnabledWithParents(windows, unit.control)) continue;
    ranked.push_back({{unit.table_index, unit.component_id, unit.control}, unit.tab_order});
  }
  // Tab order ascending, then table index descending: two units with tab order 2 at indices 4 and
  // 7 come out 7, then 4.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.tab_order != b.tab_order) return a.tab_order < b.tab_order;
    return a.candidate.table_index > b.candidate.table_index;
  });
  std::vector<FocusCandidate> candidates;
  candidates.reserve(ranked.size());
  for (const Ranked& r : ranked)
    candidates.push_back(r.candidate);
  return candidates;
}

std::optional<std::size_t> FocusedUnit(const UnitDirectory& units,
                                       const platform::WindowSystem& windows,
                                       platform::WindowId focus) {
  // The focus may lie in a window inside a component's control: the nearest
  // control around it decides.
  for (platform::WindowId id = focus; id; id = windows.Parent(id)) {
    for (std::size_t i = 1; i < units.UnitCount(); ++i) {
      if (units.UnitAt(i).control == id) return i;
    }
  }
  return std::nullopt;
}

platform::WindowId NextFocus(const std::vector<FocusCandidate>& candidates, std::size_t focused,
                             FocusStep step) {
  if (candidates.empty()) return {};
  const std::size_t count = candidates.size();
  const auto here = std::find_if(candidates.begin(), candidates.end(),
                                 [&](const FocusCandidate& c) { return c.table_index == focused; });
  std::size_t from = 0;
  if (here != candidates.end()) {
    // Step 1: a candidate moves to its neighbour, wrapping at either end.
    from = static_cast<std::size_t>(here - candidates.begin());
    // Adding count before subtracting keeps the unsigned index from underflowing: with 5
    // candidates, backward from position 0 gives (0 + 5 - 1) % 5 = 4, the last.
    from = step == FocusStep::kForward ? (from + 1) % count : (from + count - 1) % count;
    return candidates[from].control;
  }
  // Step 2: from a component that is no candidate, the first candidate not
  // later in the table than it (or the first), and backward the one before.
  const auto not_later =
      std::find_if(candidates.begin(), candidates.end(),
                   [&](const FocusCandidate& c) { return c.table_index <= focused; });
  from =
      not_later != candidates.end() ? static_cast<std::size_t>(not_later - candidates.begin()) : 0;
  if (step == FocusStep::kForward) return candidates[from].control;
  // With order 3, 6, 9, 8, 11 and focused unit 2, no candidate has an index not greater than 2, so
  // forward gives 3 and backward wraps to 11.
  if (not_later == candidates.end() || from == 0) return candidates[count - 1].control;
  return candidates[from - 1].control;
}

}  // namespace evap::ui
