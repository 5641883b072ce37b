/*
 * Builds form descriptions in memory, writes them with EncodeFormDescription and reads them back
 * with ReadFormDescription, whose second argument is the program's handler count. SmallWindow
 * supplies one window whose units exercise unit lookup, handler bindings and the following of
 * event sources. Other tests patch single 32-bit words in the encoded bytes, at offsets derived
 * from kTableAt and kRecordsAt. Each bad length, offset or reference must then be refused with the
 * template-data text and a place that names the bad field.
 */
#include "ui/form/form_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/form/form_writer.h"
#include "ui/form/kind_data.h"
#include "ui/form/load_error.h"

namespace evap::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// All four unit ids have nonzero bits 24 to 27 and nonzero low 24 bits, so FindUnit accepts them.
constexpr std::uint32_t kWindowId = 0x52010001;
constexpr std::uint32_t kButtonId = 0x16010016;
constexpr std::uint32_t kTwinId = 0x16010017;  // a button that uses kButtonId's bindings
constexpr std::uint32_t kLabelId = 0x16010002;

// Every unit shares the same position, size, pointer data and visible flag, so the units differ
// only in the fields each test sets. A left of -3 checks that the sign survives encoding.
Unit MakeUnit(std::uint32_t id, std::uint32_t kind, std::string name) {
  Unit unit;
  unit.id = id;
  unit.kind = kind;
  unit.name = std::move(name);
  unit.left = -3;
  unit.top = 4;
  unit.width = 50;
  unit.height = 20;
  unit.pointer_data = {0, 0, 0, 0};
  unit.flags = kUnitVisible;
  return unit;
}

// A window, a button bound to handler 0 (event 0) and to no handler (event 3),
// a second button borrowing the first one's bindings, and a label that names
// the button as its event source, which does not count across kinds.
WindowTemplate SmallWindow() {
  WindowTemplate window;
  window.window_id = kWindowId;
  window.value_a = 0x028FAC08;
  window.value_b = 0x19010003;
  window.first_text = "one";
  Unit own = MakeUnit(0x06010000, kWindowKind, "");
  own.kind_data = WindowData{}.Encode();
  // The zero between the two children is written and read back like any other child id, as the
  // round-trip test shows.
  own.children = {kButtonId, 0, kLabelId};
  Unit button = MakeUnit(kButtonId, kPicBtnKind, "button");
  // Each binding pairs an event number with an optional handler index. The second binding of event
  // 0 comes after the first, so FindHandler must pick the earlier one.
  button.events = {{0, 0}, {3, std::nullopt}, {0, std::nullopt}};
  button.tag = "tag";
  button.tab_order = 2;
  button.kind_data = {1, 0, 0, 0};
  Unit twin = MakeUnit(kTwinId, kPicBtnKind, "twin");
  twin.event_source = kButtonId;
  twin.events = {{5, 0}};
  Unit label = MakeUnit(kLabelId, kLabelKind, "label");
  label.event_source = kButtonId;
  label.second_name = "second";
  label.parent = kTwinId;
  return {kWindowId, 0x028FAC08, 0x19010003, "one", "", {own, button, twin, label}};
}

FormDescription SmallForm() {
  return FormDescription{{SmallWindow()}};
}

// Every refusal here carries the same user text, so only the place text tells the failures apart.
void ExpectTemplateError(const Result<FormDescription>& form, std::string_view place_part) {
  ASSERT_FALSE(form.ok());
  EXPECT_EQ(UserText(form.error()), kTemplateDataText);
  EXPECT_NE(PlaceText(form.error()).find(place_part), std::string_view::npos)
      << PlaceText(form.error());
}

// Writes the value little-endian, the byte order the header test reads back.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Where the small form's first unit table and its records begin.
constexpr std::size_t kTableAt = 4 + 8 + 4 + 4 + 4 + 3 + 4 + 4 + 4;
// kTableAt adds up the small form's header fields, counting 3 for the text "one", and comes to 39.
// The unit count sits at kTableAt - 8 and the table length at kTableAt - 4. The table lists all
// four ids and then four record offsets, so the records start 32 bytes later, at 71.
constexpr std::size_t kRecordsAt = kTableAt + 4 * 8;

TEST(FormReaderTest, ReadsBackWhatWasWritten) {
  FormDescription form = SmallForm();
  // The second window drops its label, so the two windows differ in unit count and FindWindow must
  // tell them apart by id.
  form.windows.push_back(SmallWindow());
  form.windows.back().window_id = 0x52010002;
  form.windows.back().units.pop_back();
  auto read = ReadFormDescription(EncodeFormDescription(form), 1);
  ASSERT_TRUE(read.ok()) << PlaceText(read.error());
  EXPECT_EQ(*read, form);
  EXPECT_EQ(read->FindWindow(0x52010002)->UnitCount(), 3u);
  EXPECT_EQ(read->FindWindow(kWindowId)->UnitCount(), 4u);
  EXPECT_EQ(read->FindWindow(0x52010003), nullptr);
}

TEST(FormReaderTest, HeaderAndFramingSitWhereTheLayoutSaysSo) {
  Bytes bytes = EncodeFormDescription(SmallForm());
  // The length word of the window list counts 8 bytes per window.
  EXPECT_EQ(bytes[0], 8);     // one window
  EXPECT_EQ(bytes[4], 0x01);  // its id, 0x52010001
  EXPECT_EQ(bytes[7], 0x52);
  EXPECT_EQ(bytes[kTableAt - 8], 4);   // unit count
  // The offsets follow the four 4-byte ids, hence +16. They count from the start of the records,
  // so the first unit's offset is 0.
  EXPECT_EQ(bytes[kTableAt + 16], 0);  // first record offset
  // Record 0: length, kind, event source, 16 reserved, name "" and second
  // name "", object slot, left -3.
  EXPECT_EQ(bytes[kRecordsAt + 4], 0x01);  // kind 0x00010001
  // Kind 0x00010001 is stored little-endian, so its two 1s fall at bytes 0 and 2 after the
  // record's length word.
  EXPECT_EQ(bytes[kRecordsAt + 6], 0x01);
  // Byte 24 is the single zero of the empty name. The second name's zero and the 4-byte object
  // slot then place left at byte 30.
  EXPECT_EQ(bytes[kRecordsAt + 4 + 24], 0);
  EXPECT_EQ(bytes[kRecordsAt + 4 + 30], 0xFD);  // left -3
}

TEST(FormReaderTest, UnitsAreFoundByValidIdsOnly) {
  const WindowTemplate window = SmallWindow();
  struct Row {
    std::uint32_t id;
    std::optional<std::size_t> index;
    const char* why;
  };
  const Row rows[] = {
      {0, std::nullopt, "0 is never valid"},
      {0x06010000, 0, "the window's own unit"},
      {kButtonId, 1, "a component"},
      {kLabelId, 3, "the last unit"},
      {0x16010099, std::nullopt, "valid but not in the table"},
      {0x10010016, std::nullopt, "bits 24 to 27 all zero"},
      {0x16000000, std::nullopt, "low 24 bits all zero"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // FindUnit returns the unit's index in the window's list, not its id.
    EXPECT_EQ(window.FindUnit(row.id), row.index);
  }
  WindowTemplate odd = window;
  odd.units[2].id = 0x10010016;  // an invalid id is never found, even when stored
  EXPECT_EQ(odd.FindUnit(0x10010016), std::nullopt);
  // A valid id needs both bits 24 to 27 and the low 24 bits nonzero. 0x0F000001 has both, and
  // 0xF0FFFFFF lacks the first.
  EXPECT_TRUE(IsValidComponentId(0x0F000001));
  EXPECT_FALSE(IsValidComponentId(0xF0FFFFFF));
}

TEST(FormReaderTest, HandlersFollowTheEventSourceOfTheSameKind) {
  auto form = ReadFormDescription(EncodeFormDescription(SmallForm()), 1);
  ASSERT_TRUE(form.ok());
  const WindowTemplate& window = form->windows[0];
  struct Row {
    std::size_t unit;
    std::uint32_t event;
    std::optional<std::size_t> handler;
    const char* why;
  };
  const Row rows[] = {
      {1, 0, 0, "the first binding of event 0 wins"},
      {1, 3, std::nullopt, "reference -1 is no handler"},
      {1, 1, std::nullopt, "no binding"},
      {2, 0, 0, "the twin uses the button's bindings"},
      {2, 5, std::nullopt, "the twin's own bindings are not used"},
      {3, 0, std::nullopt, "a source of another kind is not followed"},
      {0, 0, std::nullopt, "the window has no bindings"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // The unit is an index into the window's units, and the handler is an index into the program's
    // handler table.
    EXPECT_EQ(window.FindHandler(row.unit, row.event), row.handler);
  }
}

TEST(FormReaderTest, EventSourceLoopsAreRefused) {
  FormDescription form = SmallForm();
  form.windows[0].units[1].event_source = kTwinId;  // button -> twin -> button
  ExpectTemplateError(ReadFormDescription(EncodeFormDescription(form), 1), "loops");
  // Naming itself is no loop: the unit uses its own bindings.
  form.windows[0].units[1].event_source = kButtonId;
  auto read = ReadFormDescription(EncodeFormDescription(form), 1);
  ASSERT_TRUE(read.ok());
  // Naming itself, the button still gets handler 0 from its own first binding of event 0.
  EXPECT_EQ(read->windows[0].FindHandler(1, 0), 0u);
}

TEST(FormReaderTest, HandlerReferencesMustNameAHandler) {
  struct Row {
    std::size_t handler_count;
    std::int32_t reference;
    bool ok;
    const char* why;
  };
  const Row rows[] = {
      {1, 0, true, "the one handler"},
      {3, 2, true, "the last handler"},
      {1, -1, true, "no handler"},
      {1, 1, false, "one past the table"},
      {0, 0, false, "a program without handlers"},
      {1, -2, false, "negative but not -1"},
      {1, 0x7FFFFFFF, false, "far past the table"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    FormDescription form = SmallForm();
    // The twin's binding to handler 0 is cleared, so that with a handler count of 0 only the
    // patched reference can fail.
    form.windows[0].units[2].events.clear();
    // With a single binding, its reference is the last one in the button's record.
    form.windows[0].units[1].events = {{0, 0}};
    Bytes bytes = EncodeFormDescription(form);
    // The button's only binding: its reference is the last i32 before the
    // five reserved u32 and the kind data.
    const std::size_t record = kRecordsAt + 4 + EncodeUnitRecord(form.windows[0].units[0]).size();
    // record is where the button's record starts, after unit 0's length word and body. The
    // reference sits just before the 20 reserved bytes and the kind data at the end of the
    // button's record, so with 4 bytes of kind data it lies 28 bytes before that record ends.
    const std::size_t reference_at = record + 4 +
                                     EncodeUnitRecord(form.windows[0].units[1]).size() -
                                     form.windows[0].units[1].kind_data.size() - 20 - 4;
    PutU32(bytes, reference_at, static_cast<std::uint32_t>(row.reference));
    // A reference may name 0 to handler_count - 1, or be -1 for no handler. Anything else is
    // refused.
    auto read = ReadFormDescription(bytes, row.handler_count);
    ASSERT_EQ(read.ok(), row.ok);
    if (!row.ok) {
      ExpectTemplateError(read, "handler reference");
    }
  }
}

TEST(FormReaderTest, EveryShortenedBlockIsRefused) {
  const Bytes bytes = EncodeFormDescription(SmallForm());
  // Every prefix is tried, from the empty one to one byte short of the whole block, so the bounds
  // check of each field is reached.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    auto read = ReadFormDescription(std::span<const std::uint8_t>(bytes).first(length), 1);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(UserText(read.error()), kTemplateDataText);
  }
}

TEST(FormReaderTest, LengthsAndOffsetsThatPointOutsideAreRefused) {
  const Bytes good = EncodeFormDescription(SmallForm());
  // The table length counts from kTableAt to the end of the block. The records take all of it
  // except the 32 bytes of ids and offsets.
  const std::size_t table_length = good.size() - kTableAt;
  const std::size_t records_length = table_length - 32;
  struct Row {
    std::size_t at;
    std::uint32_t value;
    const char* place;
    const char* why;
  };
  const Row rows[] = {
      {0, 0x10000, "window list", "window list longer than the block"},
      {12 + 8, 1000, "first text", "counted text past the end"},
      {kTableAt - 8, 0x40000000, "unit ids and offsets", "unit count past the table"},
      {kTableAt - 4, static_cast<std::uint32_t>(table_length + 1), "unit table",
       "table one byte longer than the block"},
      {kTableAt + 16, static_cast<std::uint32_t>(records_length), "record offset",
       "offset at the very end of the records"},
      {kTableAt + 20, 0xFFFFFFF0, "record offset", "offset far outside"},
      {kRecordsAt, static_cast<std::uint32_t>(records_length), "runs past",
       "record length past the table"},
      {kRecordsAt, 30, "left at byte 30", "record ending inside its framing"},
      {kTableAt - 8, 0, "no units", "a window without units"},
  };
  // Each row overwrites one word in a fresh copy of the good bytes, so every failure comes from
  // that single change.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Bytes bytes = good;
    PutU32(bytes, row.at, row.value);
    ExpectTemplateError(ReadFormDescription(bytes, 1), row.place);
  }
}

TEST(FormReaderTest, RecordOffsetsMayPointAnywhereInsideTheTable) {
  // Two table entries may share a record, in any order.
  FormDescription form = SmallForm();
  Bytes bytes = EncodeFormDescription(form);
  // Only three bytes are read, because the small form's offsets stay below 2^24.
  const std::uint32_t third_offset = static_cast<std::uint32_t>(
      bytes[kTableAt + 24] | bytes[kTableAt + 25] << 8 | bytes[kTableAt + 26] << 16);
  // The second table entry now points at the third record, so two entries share one record.
  PutU32(bytes, kTableAt + 20, third_offset);
  auto read = ReadFormDescription(bytes, 1);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->windows[0].units[1].name, "twin");
  EXPECT_EQ(read->windows[0].units[1].id, kButtonId);  // the id comes from the id list
}

}  // namespace
}  // namespace evap::ui
