// LoadWindow: building a window of the form and showing it.
#include <map>

#include "app/runtime.h"
#include "app/runtime_internal.h"
#include "ui/form/load_error.h"

namespace evap::app {
namespace {

// Unit ids with this top byte are menu items, which have no control.
bool IsMenuItem(std::uint32_t unit_id) {
  return (unit_id >> 24) == 0x26;
}

}  // namespace

void Runtime::LoadWindow(std::uint32_t window_id) {
  Busy busy(*this);
  // Step 1: the window must be in the form and the runtime not yet cleaned up.
  const ui::WindowTemplate* stored =
      templates_ && !cleanup_done_ ? templates_->FindWindow(window_id) : nullptr;
  if (stored == nullptr) {
    ReportRuntimeError(ui::kStartWindowText, 0);
    return;
  }
  auto [entry, made] =
      windows_by_id_.try_emplace(window_id, *stored, program_.component_libraries, windows_);
  LoadedWindow& window = entry->second;
  // Step 2: a window whose control exists is not built twice, also while it
  // is still being built.
  if (window.IsLive()) {
    BringForward(window.LiveControl(0));
    return;
  }
  // Step 3: what is waiting is handled first, then events are held back
  // while the window is built.
  windows_.ProcessPendingMessages();
  ++suppression_;
  // Step 4: this runtime builds no menus; menu records get no control.
  // Step 5: the window, then its components from the last record to the first.
  if (!CreateControls(window)) {
    FailLoad(window);
    return;
  }
  // Step 6: each component under its parent; later tab pages start hidden.
  PlaceUnderParents(window);
  // Step 7: earlier records lie above later ones.
  StackControls(window);
  // Step 8: the units keep their kind's pointer.  The only pointer data the
  // form defines is the default one (a 4-byte 0); other data is kept in the
  // record and answered by property 7.
  // Step 9: the components resolve their references to each other.
  SendResolveNotices(window);
  // Step 10: the components of the page on show appear.
  ShowComponents(window);
  // Step 11: no accelerators to install.
  windows_.ProcessPendingMessages();
  --suppression_;
  // Step 12: the window's own load events.
  RaiseLoadEvents(window_id);
  // Step 13: the window appears, placed by its start state, and is activated.
  // A window the screen cannot show is a window that could not be built.
  if (!ShowWindow(window_id)) {
    if (LoadedWindow* refused = LiveWindow(window_id)) FailLoad(*refused);
    return;
  }
  // Step 14: the components learn that loading is complete.
  CompleteLoad(window_id);
}

void Runtime::BringForward(platform::WindowId top) {
  if (windows_.GetWindowState(top) == platform::WindowState::kMinimised) {
    windows_.SetWindowState(top, platform::WindowState::kNormal);
  } else {
    windows_.Activate(top);
  }
}

// The window from record 0, then the components from the last record to
// record 1, numbered 100, 110, ... in that order.
bool Runtime::CreateControls(LoadedWindow& window) {
  if (!CreateUnit(window, 0, {}, 0)) return false;
  const platform::WindowId top = window.LiveControl(0);
  std::int32_t control_id = 100;
  for (std::size_t i = window.Records().size(); i-- > 1;) {
    if (IsMenuItem(window.Records()[i].unit.id)) continue;
    if (!CreateUnit(window, i, top, control_id)) return false;
    control_id += 10;
  }
  return true;
}

bool Runtime::CreateUnit(LoadedWindow& window, std::size_t index, platform::WindowId parent,
                         std::int32_t control_id) {
  UnitRecord& record = window.Records()[index];
  if (!record.kind) return false;
  const ui::Unit& unit = record.unit;
  const ui::CreateParams params{
      .kind_data = unit.kind_data,
      .disabled = unit.Disabled(),
      .tab_stop = unit.TabStop(),
      .parent = parent,
      .rect = platform::Rect::Sized(unit.left, unit.top, unit.width, unit.height),
      .window_id = window.FormWindowId(),
      .component_id = index == 0 ? ui::kWindowItself : unit.id,
      .control_id = control_id,
      .windows = windows_,
      .notifications = *this,
  };
  std::unique_ptr<ui::Component> component =
      record.kind->library->Create(*record.kind->entry, params);
  if (component == nullptr) return false;
  record.component = std::move(component);
  return window.LiveComponent(index) != nullptr;
}

void Runtime::FailLoad(LoadedWindow& window) {
  // Nothing of the window stays: its controls go before the box is shown.
  // None of these components is running: events were dropped meanwhile.
  std::vector<std::unique_ptr<ui::Component>> built = window.Reset();
  built.clear();
  ReportRuntimeError(ui::kStartWindowText, 0);
}

}  // namespace evap::app
