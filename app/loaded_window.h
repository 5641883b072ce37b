#pragma once

// LoadedWindow: the runtime's records of one window of the form: per unit its
// stored design (changed by writes to the common properties), its kind, the
// object slot holding its component while it has one, and the marks
// LoadWindow sets.  The record list keeps its size for the window's whole
// life, so a record found by index stays the same record; what a slot holds
// changes.
//
// It is also the UnitDirectory the window's components see.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/wm/window_system.h"
#include "ui/form/form_description.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_table.h"
#include "ui/kinds/unit_directory.h"

namespace evap::app {

struct UnitRecord {
  ui::Unit unit;
  std::optional<ui::FoundKind> kind;         // nothing: no library has the kind
  std::unique_ptr<ui::Component> component;  // the object slot
  bool hidden_by_page = false;               // a later page's child of a container
};

class LoadedWindow final : public ui::UnitDirectory {
 public:
  LoadedWindow(const ui::WindowTemplate& stored, std::span<ui::ComponentLibrary* const> libraries,
               const platform::WindowSystem& windows);

  const ui::WindowTemplate& Stored() const { return stored_; }
  std::vector<UnitRecord>& Records() { return records_; }
  const std::vector<UnitRecord>& Records() const { return records_; }

  // The record of `component_id`; kWindowItself (0) is record 0.
  std::optional<std::size_t> IndexOf(std::uint32_t component_id) const;
  // The component in the record's slot, if its control exists.
  ui::Component* LiveComponent(std::size_t index) const;
  platform::WindowId LiveControl(std::size_t index) const;
  // The window's own control exists.
  bool IsLive() const { return LiveComponent(0) != nullptr; }
  // The window has been built and not finally destroyed (its control may be
  // going right now).
  bool IsBuilt() const { return records_[0].component != nullptr; }

  // Puts every record back to the stored design and hands over the
  // components that were in the slots.
  std::vector<std::unique_ptr<ui::Component>> Reset();

  bool loaded = false;  // set when LoadWindow has finished

  // UnitDirectory
  std::uint32_t FormWindowId() const override { return stored_.window_id; }
  std::size_t UnitCount() const override { return records_.size(); }
  ui::UnitInfo UnitAt(std::size_t index) const override;
  std::optional<std::size_t> FindByName(std::string_view gbk) const override;
  std::optional<std::size_t> FindById(std::uint32_t component_id) const override;

 private:
  const ui::WindowTemplate& stored_;
  const platform::WindowSystem& windows_;
  std::vector<UnitRecord> records_;
};

}  // namespace evap::app
