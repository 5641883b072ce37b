// RaiseEvent: from a component's event to the handler bound to it.
#include <utility>

#include "app/runtime.h"
#include "app/runtime_internal.h"
#include "app/runtime_texts.h"

namespace evap::app {
namespace {

bool IsMenuItem(std::uint32_t unit_id) {
  return (unit_id >> 24) == 0x26;
}

// Step 6: a menu item has a single handler, whatever the event; any other
// unit the first binding of the event.
std::optional<std::size_t> BoundHandler(const ui::WindowTemplate& stored, std::size_t index,
                                        std::int32_t event) {
  const ui::Unit& unit = stored.units[index];
  if (IsMenuItem(unit.id)) {
    return unit.events.empty() ? std::nullopt : unit.events.front().handler;
  }
  return stored.FindHandler(index, static_cast<std::uint32_t>(event));
}

}  // namespace

int Runtime::RaiseEvent(ui::EventRecord& record) {
  // Step 1: events are dropped while they are held back.
  if (suppression_ > 0) return 0;
  Busy busy(*this);
  // Step 2: the window must be loaded.
  LoadedWindow* window = LiveWindow(record.window_id);
  if (window == nullptr) {
    ReportRuntimeError(kEventWindowNotFound, 0);
    return 0;
  }
  // Step 3: the component must be one of its units.
  const std::optional<std::size_t> index = window->IndexOf(record.component_id);
  if (!index) {
    ReportRuntimeError(kEventComponentNotFound, 0);
    return 0;
  }
  // Step 4: the unit whose bindings count (a read form has no loops).
  const ui::WindowTemplate& stored = window->Stored();
  const std::size_t source = stored.EventSourceOf(*index).value_or(*index);
  // Step 5: only units of a kind that raises events may raise one.
  const std::optional<ui::FoundKind>& kind = window->Records()[source].kind;
  if (!kind || (kind->entry->state_flags & (ui::kHasControl | ui::kHandlesEvents)) == 0) {
    ReportRuntimeError(kEventComponentInvalid, 0);
    return 0;
  }
  // Steps 6 and 7: the handler bound to the event; none means nothing runs.
  const std::optional<std::size_t> handler = BoundHandler(stored, source, record.event);
  if (!handler) return 0;
  // Step 8: the event becomes the current event source.  A nested handler gives the source back to
  // the one around it.
  const EventSource outer = event_source_;
  event_source_ = {record.window_id, record.component_id != ui::kWindowItself ? record.component_id
                                                                              : stored.units[0].id};
  // Step 9: the handler runs.  The program's handlers take no parameters, so the record's
  // arguments stay as they are; a handler delivers a result through
  // DeliverEventResult, into a slot of its own so that a nested event's
  // result never lands on this one.
  std::optional<std::uint32_t> delivered;
  std::optional<std::uint32_t>* const outer_result = std::exchange(delivered_result_, &delivered);
  program_.handlers[*handler](*this);
  delivered_result_ = outer_result;
  // Step 10: the source goes back to the event around this one, if any, and
  // a delivered result is handed to the raising component.
  if (outer.window_id != 0) {
    event_source_ = outer;
  } else {
    event_source_.window_id = 0;
  }
  if (delivered) {
    record.result_flag = 1;
    record.result = *delivered;
  }
  // Step 11: a handler ran.
  return 1;
}

void Runtime::DeliverEventResult(std::uint32_t result) {
  if (delivered_result_ != nullptr) *delivered_result_ = result;
}

}  // namespace evap::app
