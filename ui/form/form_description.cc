/*
 * Looks up windows, units and event handlers in a read form description by linear search, taking
 * the first match. FindHandler relies on EventSourceOf, which follows event_source ids from unit
 * to unit through FindUnit.
 */
#include "ui/form/form_description.h"

#include "base/check.h"

namespace evap::ui {

const Unit& WindowTemplate::UnitAt(std::size_t index) const {
  EVAP_CHECK(index < units.size());
  return units[index];
}

std::optional<std::size_t> WindowTemplate::FindUnit(std::uint32_t id) const {
  if (!IsValidComponentId(id)) return std::nullopt;
  for (std::size_t index = 0; index < units.size(); ++index) {
    if (units[index].id == id) return index;
  }
  return std::nullopt;
}

std::optional<std::size_t> WindowTemplate::EventSourceOf(std::size_t index) const {
  // A chain without a loop visits each unit at most once.
  for (std::size_t steps = 0; steps < units.size(); ++steps) {
    const Unit& unit = UnitAt(index);
    if (unit.event_source == 0) return index;
    std::optional<std::size_t> source = FindUnit(unit.event_source);
    // The chain ends at this unit when the source id is invalid or not in the table, names the
    // unit itself, or belongs to a unit of another kind.
    if (!source || *source == index || units[*source].kind != unit.kind) return index;
    index = *source;
  }
  // Reached only when every step moved on: with n units a chain without a loop ends within n
  // steps, so running out of steps means it loops.
  return std::nullopt;
}

std::optional<std::size_t> WindowTemplate::FindHandler(std::size_t index,
                                                       std::uint32_t event) const {
  std::optional<std::size_t> source = EventSourceOf(index);
  if (!source) return std::nullopt;
  for (const EventBinding& binding : UnitAt(*source).events) {
    if (binding.event == event) return binding.handler;
  }
  return std::nullopt;
}

const WindowTemplate* FormDescription::FindWindow(std::uint32_t window_id) const {
  for (const WindowTemplate& window : windows) {
    if (window.window_id == window_id) return &window;
  }
  return nullptr;
}

}  // namespace evap::ui
