/*
 * Keeps one record per unit of a stored window template: the unit's current design, the kind found
 * for it in the component libraries, and the component built for it. Lookups by id read the stored
 * template, while lookups by name read the current records. A component counts as live only while
 * the window system still has its control, so a destroyed control reads as absent without its slot
 * being cleared. Reset hands the built components out, and the caller decides when they are
 * destroyed.
 */
#include "app/loaded_window.h"

#include "base/check.h"
#include "ui/kinds/event_record.h"

namespace evap::app {

LoadedWindow::LoadedWindow(const ui::WindowTemplate& stored,
                           std::span<ui::ComponentLibrary* const> libraries,
                           const platform::WindowSystem& windows)
    : stored_(stored), windows_(windows) {
  // Record 0 is the window itself, so a template without units would leave nothing to build.
  EVAP_CHECK(!stored.units.empty());
  records_.resize(stored.units.size());
  for (std::size_t i = 0; i < records_.size(); ++i) {
    records_[i].unit = stored.units[i];
    // A kind that no library has leaves the optional empty, and building that record then fails.
    records_[i].kind = ui::FindKind(libraries, stored.units[i].kind);
  }
}

std::optional<std::size_t> LoadedWindow::IndexOf(std::uint32_t component_id) const {
  // Id 0 maps straight to record 0, whatever id record 0's unit carries.
  if (component_id == ui::kWindowItself) return 0;
  return stored_.FindUnit(component_id);
}

ui::Component* LoadedWindow::LiveComponent(std::size_t index) const {
  if (index >= records_.size()) return nullptr;
  ui::Component* component = records_[index].component.get();
  // The slot may still hold a component whose control is already gone; that reads as no component.
  if (component == nullptr || !windows_.Exists(component->Control())) return nullptr;
  return component;
}

platform::WindowId LoadedWindow::LiveControl(std::size_t index) const {
  const ui::Component* component = LiveComponent(index);
  return component != nullptr ? component->Control() : platform::WindowId{};
}

std::vector<std::unique_ptr<ui::Component>> LoadedWindow::Reset() {
  std::vector<std::unique_ptr<ui::Component>> components;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    // Components leave through the returned vector, so they are destroyed by the caller rather
    // than while the records are rewritten.
    if (records_[i].component) components.push_back(std::move(records_[i].component));
    records_[i].unit = stored_.units[i];
    records_[i].hidden_by_page = false;
  }
  loaded = false;
  return components;
}

ui::UnitInfo LoadedWindow::UnitAt(std::size_t index) const {
  EVAP_CHECK(index < records_.size());
  const UnitRecord& record = records_[index];
  ui::UnitInfo info;
  info.table_index = index;
  info.component_id = record.unit.id;
  info.name = record.unit.name;
  info.control = LiveControl(index);
  info.visible_flag = record.unit.Visible();
  info.tab_stop = record.unit.TabStop();
  info.tab_order = record.unit.tab_order;
  // A unit whose kind was not found reports that it cannot hold the focus.
  info.kind_can_focus = record.kind && record.kind->entry->focus == ui::Focus::kCanHold;
  return info;
}

std::optional<std::size_t> LoadedWindow::FindByName(std::string_view gbk) const {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    // Names compare byte for byte, and with repeated names the first record wins.
    if (records_[i].unit.name == gbk) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> LoadedWindow::FindById(std::uint32_t component_id) const {
  return stored_.FindUnit(component_id);
}

}  // namespace evap::app
