// ShowCurrentPage: a container's current page on show, the others hidden.
#include <algorithm>

#include "app/runtime.h"
#include "app/runtime_internal.h"

namespace evap::app {

void Runtime::ShowCurrentPage(std::uint32_t window_id, std::uint32_t component_id) {
  Busy busy(*this);
  // Step 1: the container must still exist.
  LoadedWindow* window = LiveWindow(window_id);
  const std::optional<std::size_t> index =
      window != nullptr ? window->IndexOf(component_id) : std::nullopt;
  ui::Component* container = index ? window->LiveComponent(*index) : nullptr;
  if (container == nullptr) return;
  // Step 2: without a page on show nothing changes.
  const std::optional<std::int32_t> page = container->CurrentPageNumber();
  if (!page) return;
  const std::int32_t current = std::max(*page, 0);
  // Steps 3 to 5: walk the child list segment by segment.
  const std::vector<std::uint32_t> children = window->Records()[*index].unit.children;
  std::int32_t segment = 0;
  platform::WindowId focus_target;
  std::int32_t focus_order = 0;
  for (const std::uint32_t child : children) {
    if (child == 0) {
      ++segment;
      continue;
    }
    const std::optional<std::size_t> c = window->IndexOf(child);
    const platform::WindowId control = c ? window->LiveControl(*c) : platform::WindowId{};
    if (!control) continue;
    if (segment != current) {
      if (windows_.IsVisible(control)) windows_.Show(control, platform::Visibility::kHidden);
      continue;
    }
    const UnitRecord& record = window->Records()[*c];
    if (!record.unit.Visible()) continue;
    windows_.Show(control, platform::Visibility::kShown);
    // The focus goes to a shown, enabled unit that can hold it: the lowest
    // tab order, the first in the list on a tie.
    const bool can_focus = record.kind && record.kind->entry->focus == ui::Focus::kCanHold;
    if (can_focus && windows_.IsEnabled(control) &&
        (!focus_target || record.unit.tab_order < focus_order)) {
      focus_target = control;
      focus_order = record.unit.tab_order;
    }
  }
  // Step 6: the focus goes into the page just shown.
  if (focus_target) (void)windows_.SetFocus(focus_target);
}

}  // namespace evap::app
