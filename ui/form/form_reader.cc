/*
 * Parses the form description block into a FormDescription. ReadFormDescription reads the window
 * list, then ReadWindowBlock reads each window's header and unit table from the same FieldReader,
 * so windows follow one another directly. ReadUnitTable splits a table into ids, offsets and
 * records; FindRecord bounds each record, and ReadRecord reads its framing, bindings and remaining
 * kind data. Event-source loops are checked only after all of a window's units are read, since a
 * chain may name any unit of the window.
 */
#include "ui/form/form_reader.h"

#include <string>
#include <utility>
#include <vector>

#include "ui/form/field_reader.h"
#include "ui/form/load_error.h"

namespace evap::ui {
namespace {

void ReadBindings(FieldReader& in, std::size_t handler_count, Unit& unit) {
  std::uint32_t count = 0;
  in.U32(count, "event count");
  // Reading stops at the first refused binding; that binding is still appended, but the record
  // then fails as a whole.
  for (std::uint32_t index = 0; index < count && in.reading(); ++index) {
    EventBinding binding;
    std::int32_t reference = -1;
    in.U32(binding.event, "event number");
    in.I32(reference, "handler reference");
    // With handler_count 4, reference 3 becomes handler 3 and -1 means no handler, while -2 or 4
    // are refused.
    if (reference >= 0 && static_cast<std::size_t>(reference) < handler_count) {
      binding.handler = static_cast<std::size_t>(reference);
    } else if (reference != -1) {
      in.Refuse("event " + std::to_string(binding.event) + " names handler reference " +
                std::to_string(reference) + ", which is no handler of the program");
    }
    unit.events.push_back(binding);
  }
}

// The common framing of one record and the kind data after it.
Result<Unit> ReadRecord(std::span<const std::uint8_t> record, std::string what,
                        std::size_t handler_count) {
  Unit unit;
  FieldReader in(record, std::move(what), EndRule::kEveryField, LoadFailure::kTemplateData);
  in.U32(unit.kind, "kind number");
  in.U32(unit.event_source, "event source");
  in.Skip(16, "reserved");
  in.NulText(unit.name, "name");
  in.NulText(unit.second_name, "second name");
  in.Skip(4, "object slot");
  in.I32(unit.left, "left");
  in.I32(unit.top, "top");
  in.I32(unit.width, "width");
  in.I32(unit.height, "height");
  in.Skip(4, "pointer slot");
  in.U32(unit.parent, "parent");
  std::uint32_t child_count = 0;
  in.U32(child_count, "child count");
  in.U32Array(unit.children, child_count, "child list");
  in.ByteBlock(unit.pointer_data, "pointer data");
  in.NulText(unit.tag, "tag");
  in.Skip(4, "reserved");
  in.U32(unit.flags, "flags");
  in.I32(unit.tab_order, "tab order");
  ReadBindings(in, handler_count, unit);
  in.Skip(20, "reserved");
  // Everything after the 20 reserved bytes is kind data, possibly empty, kept undecoded.
  if (auto kind_data = in.Bytes(in.remaining(), "kind data")) {
    unit.kind_data.assign(kind_data->begin(), kind_data->end());
  }
  if (Status status = in.Finish(); !status) return status.error();
  return unit;
}

// The record at `offset` of the records area: a u32 length and its bytes.
Result<std::span<const std::uint8_t>> FindRecord(std::span<const std::uint8_t> records,
                                                 std::uint32_t offset, const std::string& what) {
  // The first test keeps records.size() - offset from underflowing; a 10-byte area accepts offsets
  // 0 to 6.
  if (offset > records.size() || records.size() - offset < 4) {
    return MakeLoadError(LoadFailure::kTemplateData,
                         what + ": record offset " + std::to_string(offset) + " lies outside the " +
                             std::to_string(records.size()) + " bytes of records");
  }
  std::uint32_t length = LoadU32(records.subspan(offset));
  // Comparing against the space left avoids the overflow that offset + 4 + length could give: at
  // offset 4 of a 10-byte area the length may be at most 2.
  if (length > records.size() - offset - 4) {
    return MakeLoadError(LoadFailure::kTemplateData,
                         what + ": record of " + std::to_string(length) + " bytes at offset " +
                             std::to_string(offset) + " runs past the end of the table");
  }
  return records.subspan(offset + 4, length);
}

Status CheckEventSources(const WindowTemplate& window, const std::string& what) {
  for (std::size_t index = 0; index < window.UnitCount(); ++index) {
    if (!window.EventSourceOf(index)) {
      return MakeLoadError(LoadFailure::kTemplateData,
                           what + " unit " + std::to_string(index) + ": event source chain loops");
    }
  }
  return {};
}

Result<std::vector<Unit>> ReadUnitTable(std::span<const std::uint8_t> table, std::uint32_t count,
                                        const std::string& what, std::size_t handler_count) {
  if (count == 0) return MakeLoadError(LoadFailure::kTemplateData, what + ": no units");
  // Computed in 64 bits so a huge count cannot wrap; each unit needs a 4-byte id and a 4-byte
  // offset.
  if (std::uint64_t{count} * 8 > table.size()) {
    return MakeLoadError(LoadFailure::kTemplateData,
                         what + ": " + std::to_string(count) + " unit ids and offsets run past " +
                             "the " + std::to_string(table.size()) + "-byte unit table");
  }
  auto records = table.subspan(std::size_t{count} * 8);
  std::vector<Unit> units;
  for (std::uint32_t index = 0; index < count; ++index) {
    // With count 2, ids sit at bytes 0 and 4, offsets at 8 and 12, and the records start at 16,
    // the origin of every offset.
    std::uint32_t id = LoadU32(table.subspan(std::size_t{index} * 4));
    std::uint32_t offset = LoadU32(table.subspan((std::size_t{count} + index) * 4));
    std::string unit_what = what + " unit " + std::to_string(index) + " (" + Hex32(id) + ")";
    auto record = FindRecord(records, offset, unit_what);
    if (!record) return record.error();
    auto unit = ReadRecord(*record, std::move(unit_what), handler_count);
    if (!unit) return unit.error();
    // The id is not part of the record; it comes from the table's id list.
    unit->id = id;
    units.push_back(std::move(unit).value());
  }
  return units;
}

// One window block, from the reader's current offset.
Result<WindowTemplate> ReadWindowBlock(FieldReader& in, std::uint32_t window_id,
                                       std::size_t handler_count) {
  WindowTemplate window;
  window.window_id = window_id;
  std::string what = "window " + Hex32(window_id);
  in.U32(window.value_a, what + " value A");
  in.U32(window.value_b, what + " value B");
  in.CountedText(window.first_text, what + " first text");
  in.CountedText(window.second_text, what + " second text");
  std::uint32_t count = 0;
  std::uint32_t table_length = 0;
  in.U32(count, what + " unit count");
  in.U32(table_length, what + " unit table length");
  // in is the form's own reader, so this window's header starts where the previous window's table
  // ended.
  auto table = in.Bytes(table_length, what + " unit table");
  // Reports any failure so far, and makes dereferencing table below possible, since a table that
  // could not be read leaves a failure.
  if (Status status = in.Finish(); !status) return status.error();
  auto units = ReadUnitTable(*table, count, what, handler_count);
  if (!units) return units.error();
  window.units = std::move(units).value();
  // Needs the whole unit list, because a source may name a unit read after the one that uses it.
  if (Status status = CheckEventSources(window, what); !status) return status.error();
  return window;
}

}  // namespace

Result<FormDescription> ReadFormDescription(std::span<const std::uint8_t> bytes,
                                            std::size_t handler_count) {
  FieldReader in(bytes, "form description", EndRule::kEveryField, LoadFailure::kTemplateData);
  std::uint32_t list_length = 0;
  in.U32(list_length, "window list length");
  auto list = in.Bytes(list_length, "window list");
  if (Status status = in.Finish(); !status) return status.error();
  FormDescription form;
  // L counts eight bytes per window: the first half of the list holds the ids read here, the
  // second half the ignored object slots; L 16 gives two windows with ids at bytes 0 and 4.
  for (std::size_t index = 0; index < list_length / 8; ++index) {
    auto window = ReadWindowBlock(in, LoadU32(list->subspan(index * 4)), handler_count);
    if (!window) return window.error();
    form.windows.push_back(std::move(window).value());
  }
  return form;
}

}  // namespace evap::ui
