/*
 * Writes a FormDescription in the layout ReadFormDescription reads, so each step here mirrors a
 * step there. EncodeUnitRecord builds one record's framing, bindings and kind data.
 * EncodeUnitTable lays out the ids, the offsets and the length-prefixed records, and
 * EncodeFormDescription adds the window list and each window's header.
 */
#include "ui/form/form_writer.h"

#include <limits>

#include "base/check.h"
#include "ui/form/byte_writer.h"

namespace evap::ui {
namespace {

std::uint32_t Size32(std::size_t size) {
  // Every count and length in the block is a u32, so larger sizes stop here rather than being cut.
  EVAP_CHECK(size <= std::numeric_limits<std::uint32_t>::max());
  return static_cast<std::uint32_t>(size);
}

void WriteBindings(ByteWriter& out, const std::vector<EventBinding>& events) {
  out.U32(Size32(events.size()));
  for (const EventBinding& binding : events) {
    out.U32(binding.event);
    if (binding.handler) {
      EVAP_CHECK(*binding.handler <= std::size_t{std::numeric_limits<std::int32_t>::max()});
      out.I32(static_cast<std::int32_t>(*binding.handler));
    } else {
      // An absent handler is stored as -1, the one negative reference the reader accepts.
      out.I32(-1);
    }
  }
}

std::vector<std::uint8_t> EncodeUnitTable(const std::vector<Unit>& units) {
  ByteWriter records;
  std::vector<std::uint32_t> offsets;
  for (const Unit& unit : units) {
    // Offsets count from the start of the records area, which follows both lists, as ReadUnitTable
    // expects.
    offsets.push_back(Size32(records.size()));
    records.ByteBlock(EncodeUnitRecord(unit));
  }
  ByteWriter table;
  for (const Unit& unit : units)
    table.U32(unit.id);
  for (std::uint32_t offset : offsets)
    table.U32(offset);
  table.Bytes(records.Take());
  return table.Take();
}

}  // namespace

std::vector<std::uint8_t> EncodeUnitRecord(const Unit& unit) {
  ByteWriter out;
  // The unit's id is not part of its record; EncodeUnitTable writes it into the id list.
  out.U32(unit.kind);
  out.U32(unit.event_source);
  // Reserved and slot fields are written as zeros; the reader skips them.
  out.Zeros(16);
  out.NulText(unit.name);
  out.NulText(unit.second_name);
  out.U32(0);  // object slot
  for (std::int32_t value : {unit.left, unit.top, unit.width, unit.height})
    out.I32(value);
  out.U32(0);  // pointer slot
  out.U32(unit.parent);
  out.U32(Size32(unit.children.size()));
  for (std::uint32_t child : unit.children)
    out.U32(child);
  out.ByteBlock(unit.pointer_data);
  out.NulText(unit.tag);
  out.U32(0);
  out.U32(unit.flags);
  out.I32(unit.tab_order);
  WriteBindings(out, unit.events);
  out.Zeros(20);
  out.Bytes(unit.kind_data);
  return out.Take();
}

std::vector<std::uint8_t> EncodeFormDescription(const FormDescription& form) {
  ByteWriter out;
  // The list length covers the ids and the object slots, so windows.size()*8 gives the reader's
  // L/8 windows.
  out.U32(Size32(form.windows.size() * 8));
  for (const WindowTemplate& window : form.windows)
    out.U32(window.window_id);
  out.Zeros(form.windows.size() * 4);  // object slots
  for (const WindowTemplate& window : form.windows) {
    out.U32(window.value_a);
    out.U32(window.value_b);
    out.CountedText(window.first_text);
    out.CountedText(window.second_text);
    out.U32(Size32(window.units.size()));
    std::vector<std::uint8_t> table = EncodeUnitTable(window.units);
    out.U32(Size32(table.size()));
    out.Bytes(table);
  }
  return out.Take();
}

}  // namespace evap::ui
