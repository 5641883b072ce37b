#pragma once

// Where the keyboard focus goes inside a form's window: Tab and Shift+Tab,
// and the first component when the window takes the focus.
//
// The candidates are the window's components whose control exists, is shown
// (visible with all its parents, so the components of a hidden page are no
// candidates) and enabled with all its parents, whose kind can hold the
// focus and that are tab stops.  They are ordered by tab order; among equal
// tab orders the unit later in the table comes first.
//
//     units 3, 6, 8, 9, 11 with tab orders 1, 2, 4, 3, 5:
//       order 3, 6, 9, 8, 11
//       forward from 6 -> 9;  forward from 11 -> 3;  backward from 3 -> 11
//       forward from unit 15 (no candidate) -> 3;  backward from it -> 11

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/wm/window_id.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/unit_directory.h"

namespace evap::ui {

struct FocusCandidate {
  std::size_t table_index = 0;
  std::uint32_t component_id = 0;
  platform::WindowId control;
};

// The candidates in focus order.
std::vector<FocusCandidate> FocusCandidates(const UnitDirectory& units,
                                            const platform::WindowSystem& windows);

// The table index of the component (not the window itself) whose control is
// `focus` or holds it; nothing when the focus is elsewhere.
std::optional<std::size_t> FocusedUnit(const UnitDirectory& units,
                                       const platform::WindowSystem& windows,
                                       platform::WindowId focus);

enum class FocusStep { kForward, kBackward };

// The control the focus moves to from the component at `focused` (a table
// index): the next or previous candidate, wrapping; from a component that is
// no candidate, the first candidate whose table index is not greater than
// its own (else the first) going forward, and the candidate before that one
// (else the last) going backward.  None when there are no candidates.
platform::WindowId NextFocus(const std::vector<FocusCandidate>& candidates, std::size_t focused,
                             FocusStep step);

}  // namespace evap::ui
