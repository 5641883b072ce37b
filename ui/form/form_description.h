#pragma once

// The form description as read: per window, its units (the window's own unit
// first, then its components) with the framing every unit record shares, its
// kind data as bytes, and its event bindings with the handler references
// resolved.  Values, not views: a loaded window may keep its own copy and go
// back to the stored design by copying again.
//
//     const WindowTemplate* window = form.FindWindow(0x52010001);
//     std::optional<std::size_t> button = window->FindUnit(0x16010016);   // 12
//     std::optional<std::size_t> handler = window->FindHandler(*button, 0);  // 0
//     handler_table[*handler]();

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace evap::ui {

// A ComponentId (or unit id) is valid when its low 24 bits are not all zero
// and its bits 24 to 27 are not all zero: 0x1601000C and 0x06010000 are,
// 0, 0x16000000 and 0x10010001 are not.
constexpr bool IsValidComponentId(std::uint32_t id) {
  return (id & 0x00FFFFFF) != 0 && (id & 0x0F000000) != 0;
}

// Bits of Unit::flags.
inline constexpr std::uint32_t kUnitVisible = 1;
inline constexpr std::uint32_t kUnitDisabled = 2;
inline constexpr std::uint32_t kUnitTabStop = 4;

struct EventBinding {
  std::uint32_t event = 0;
  // Index into the program's handler table; nullopt: no handler (stored -1).
  std::optional<std::size_t> handler;

  bool operator==(const EventBinding&) const = default;
};

struct Unit {
  std::uint32_t id = 0;            // the ComponentId; 0x06010000 for the window's own unit
  std::uint32_t kind = 0;          // kind number (ui/form/kind_data.h)
  std::uint32_t event_source = 0;  // a unit of the same kind whose bindings this one uses; 0 own
  std::string name;                // GBK
  std::string second_name;         // not used
  std::int32_t left = 0;           // relative to the parent's client area
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t parent = 0;  // ComponentId of the containing component; 0 the window
  // Containers: ComponentIds of the children, page by page, pages separated
  // by one 0.
  std::vector<std::uint32_t> children;
  std::vector<std::uint8_t> pointer_data;  // mouse pointer; a 4-byte 0 is the default one
  std::string tag;                         // property 4, GBK
  std::uint32_t flags = 0;                 // kUnitVisible | kUnitDisabled | kUnitTabStop
  std::int32_t tab_order = 0;              // smaller first
  std::vector<EventBinding> events;
  std::vector<std::uint8_t> kind_data;  // read by the unit's kind; empty: its defaults

  bool Visible() const { return (flags & kUnitVisible) != 0; }
  bool Disabled() const { return (flags & kUnitDisabled) != 0; }
  bool TabStop() const { return (flags & kUnitTabStop) != 0; }

  bool operator==(const Unit&) const = default;
};

struct WindowTemplate {
  std::uint32_t window_id = 0;
  std::uint32_t value_a = 0;  // kept as read, not used
  std::uint32_t value_b = 0;
  std::string first_text;
  std::string second_text;
  std::vector<Unit> units;  // table order; a read template has at least unit 0

  std::size_t UnitCount() const { return units.size(); }
  // The unit at table `index` (< UnitCount()); 0 is the window's own unit.
  const Unit& UnitAt(std::size_t index) const;
  // The table index of the first unit with id `id`; nothing for an id that
  // is not valid or not in the table.
  std::optional<std::size_t> FindUnit(std::uint32_t id) const;
  // The handler bound to `event` of the unit at `index`: follow the event
  // source while it names another unit of the same kind, then take the first
  // binding of `event`.  Nothing when there is none, when it holds no
  // handler, or when the chain loops (which a read template never does).
  std::optional<std::size_t> FindHandler(std::size_t index, std::uint32_t event) const;
  // Where the event-source chain of the unit at `index` ends, or nothing when
  // it loops.
  std::optional<std::size_t> EventSourceOf(std::size_t index) const;

  bool operator==(const WindowTemplate&) const = default;
};

struct FormDescription {
  std::vector<WindowTemplate> windows;  // in list order

  // The first window with `window_id`, or null.
  const WindowTemplate* FindWindow(std::uint32_t window_id) const;

  bool operator==(const FormDescription&) const = default;
};

}  // namespace evap::ui
