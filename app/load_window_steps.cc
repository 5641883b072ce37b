// LoadWindow's steps after the controls exist: parents, stacking, notices,
// showing, the load events and the focus.
#include <map>

#include "app/runtime.h"
#include "app/runtime_internal.h"

namespace evap::app {

// Step 6: each component under the component its record names, or the
// window.  A container's children after the first 0 of its child list (its
// later pages) start hidden.
void Runtime::PlaceUnderParents(LoadedWindow& window) {
  const platform::WindowId top = window.LiveControl(0);
  std::vector<UnitRecord>& records = window.Records();
  for (std::size_t i = 1; i < records.size(); ++i) {
    const platform::WindowId control = window.LiveControl(i);
    if (!control) continue;
    platform::WindowId parent = top;
    if (const std::uint32_t parent_id = records[i].unit.parent; parent_id != 0) {
      const std::optional<std::size_t> p = window.IndexOf(parent_id);
      if (p && *p != 0 && window.LiveControl(*p)) parent = window.LiveControl(*p);
    }
    // The window system refuses a parent inside the component itself.
    windows_.SetParent(control, parent);
  }
  for (const UnitRecord& record : records) {
    if (!record.kind || record.kind->entry->container != ui::Container::kYes) continue;
    bool later_page = false;
    for (const std::uint32_t child : record.unit.children) {
      if (child == 0) {
        later_page = true;
      } else if (const std::optional<std::size_t> c = window.IndexOf(child); later_page && c) {
        records[*c].hidden_by_page = true;
      }
    }
  }
}

// Step 7: record order is top-to-bottom order among siblings.
void Runtime::StackControls(LoadedWindow& window) {
  std::map<platform::WindowId, platform::WindowId> last_of_parent;
  for (std::size_t i = 1; i < window.Records().size(); ++i) {
    const platform::WindowId control = window.LiveControl(i);
    if (!control) continue;
    const platform::WindowId parent = windows_.Parent(control);
    const auto previous = last_of_parent.find(parent);
    if (previous == last_of_parent.end()) {
      windows_.PlaceAtTop(control);
    } else {
      windows_.PlaceBelow(control, previous->second);
    }
    last_of_parent[parent] = control;
  }
}

// Step 9: the components resolve their references, the window last.
void Runtime::SendResolveNotices(LoadedWindow& window) {
  for (std::size_t i = window.Records().size(); i-- > 0;) {
    if (ui::Component* component = window.LiveComponent(i)) component->OnResolveReferences(window);
  }
  if (ui::Component* component = window.LiveComponent(0)) component->OnAllComponentsCreated(window);
}

// Step 10: the components with their visible flag on and not on a later
// page are shown.
void Runtime::ShowComponents(LoadedWindow& window) {
  for (std::size_t i = 1; i < window.Records().size(); ++i) {
    const platform::WindowId control = window.LiveControl(i);
    if (!control) continue;
    const UnitRecord& record = window.Records()[i];
    const bool shown = record.unit.Visible() && !record.hidden_by_page;
    windows_.Show(control, shown ? platform::Visibility::kShown : platform::Visibility::kHidden);
  }
}

// Step 12: the window's own events 0, 3 and 4, while it exists.  Their
// handlers may close it.
void Runtime::RaiseLoadEvents(std::uint32_t window_id) {
  for (const std::int32_t event : {0, 3, 4}) {
    if (LiveWindow(window_id) == nullptr) return;
    ui::EventRecord record{
        .window_id = window_id, .component_id = ui::kWindowItself, .event = event};
    (void)RaiseEvent(record);
  }
}

// Step 13: the window appears and is activated.  It is put on the screen
// at once, so that a screen that cannot show it is known before the loop.
bool Runtime::ShowWindow(std::uint32_t window_id) {
  LoadedWindow* window = LiveWindow(window_id);
  if (window == nullptr || !window->Records()[0].unit.Visible()) return true;
  const platform::WindowId top = window->LiveControl(0);
  windows_.Show(top, platform::Visibility::kShown);
  if (mode_ != 0) PlaceByStartState(top, *window->LiveComponent(0));
  if (windows_.GetWindowState(top) != platform::WindowState::kMinimised) windows_.Activate(top);
  if (!windows_.PresentNow(top).ok()) return false;
  RaiseFocusEvent(window_id);
  return true;
}

void Runtime::PlaceByStartState(platform::WindowId top, const ui::Component& window) {
  switch (window.InitialState()) {
    case ui::StartState::kMaximised:
      if (window.HasResizableFrame()) {
        windows_.SetWindowState(top, platform::WindowState::kMaximised);
      } else {
        // A fixed frame cannot be maximised: it is made to cover the screen.
        windows_.SetWindowState(top, platform::WindowState::kNormal);
        windows_.SetWindowRect(top, platform::Rect::At({0, 0}, windows_.Values().screen_size));
      }
      break;
    case ui::StartState::kMinimised:
      windows_.SetWindowState(top, platform::WindowState::kMinimised);
      break;
    case ui::StartState::kNormal:
      break;
  }
}

// The common event "focus gained" of the unit that holds the focus, if it
// belongs to this window.
void Runtime::RaiseFocusEvent(std::uint32_t window_id) {
  LoadedWindow* window = LiveWindow(window_id);
  const platform::WindowId focus = windows_.Focus();
  if (window == nullptr || !focus) return;
  for (std::size_t i = 0; i < window->Records().size(); ++i) {
    if (window->LiveControl(i) != focus) continue;
    ui::EventRecord record{
        .window_id = window_id,
        .component_id = i == 0 ? ui::kWindowItself : window->Records()[i].unit.id,
        .event = ui::kFocusGainedEvent};
    (void)RaiseEvent(record);
    return;
  }
}

// Step 14: every component hears that loading is complete; a focus that one
// of them moved meanwhile goes back where showing the window put it.
void Runtime::CompleteLoad(std::uint32_t window_id) {
  LoadedWindow* window = LiveWindow(window_id);
  if (window == nullptr) return;
  const platform::WindowId focus = windows_.Focus();
  for (std::size_t i = window->Records().size(); i-- > 0;) {
    if (ui::Component* component = window->LiveComponent(i)) component->OnLoadComplete();
  }
  if (windows_.Focus() != focus && windows_.Exists(focus)) (void)windows_.SetFocus(focus);
  window = LiveWindow(window_id);
  if (window != nullptr) window->loaded = true;
}

}  // namespace evap::app
