// The edit box's own properties: their types, reading and writing them.
#include <algorithm>
#include <array>

#include "base/check.h"
#include "platform/gfx/colour.h"
#include "ui/kinds/edit_box.h"
#include "ui/kinds/edit_box_style.h"
#include "ui/kinds/form_font.h"

namespace evap::ui {
namespace {

// Kind indexes (property index - 8).
enum KindIndex : std::uint32_t {
  // Each enumerator's value is its kind index, 0 to 20. Inserting one in the middle shifts every
  // later index and the types in kTypes.
  kText,
  kBorderStyle,
  kTextColour,
  kBackgroundColour,
  kFont,
  kHideSelection,
  kMaximumLength,
  kMultiLine,
  kScrollBars,
  kAlignment,
  kInputMode,
  kPasswordCharacter,
  kCaseConversion,
  kSpinAdjuster,
  kAdjusterLowerBound,
  kAdjusterUpperBound,
  kSelectionStart,
  kSelectionLength,
  kSelectedText,
  kDataSource,
  kDataColumn,
  // It is 21 here; it sizes kTypes and is the bound TypeOf checks.
  kKindIndexCount,
};

// Every index starts as kInt32 and only the exceptions are set. Indexes 0, 18, 19 and 20 are text,
// 4 is a font, and 5 and 7 are booleans; so kTypes[16], selection start, stays kInt32.
constexpr std::array<PropertyType, kKindIndexCount> kTypes = [] {
  std::array<PropertyType, kKindIndexCount> types{};
  types.fill(PropertyType::kInt32);
  for (KindIndex text : {kText, kSelectedText, kDataSource, kDataColumn})
    types[text] = PropertyType::kText;
  types[kFont] = PropertyType::kFont;
  types[kHideSelection] = PropertyType::kBoolean;
  types[kMultiLine] = PropertyType::kBoolean;
  return types;
}();

// Read, Write and Store rely on the runtime passing a value of the type TypeOf gives; any other
// alternative fails the check.
template <typename T>
const T& As(const PropertyValue& value) {
  const T* held = std::get_if<T>(&value);
  EVAP_CHECK(held != nullptr);
  return *held;
}

// Keeps the bits. For example, 0xFFFFFFFF reads as -1, and Code turns -1 back into 0xFFFFFFFF, so
// a code written and read again is unchanged.
std::int32_t Signed(std::uint32_t code) {
  return static_cast<std::int32_t>(code);
}

std::uint32_t Code(const PropertyValue& value) {
  return static_cast<std::uint32_t>(As<std::int32_t>(value));
}

// Negative counts become 0; for example, -5 gives 0.
std::size_t NotNegative(std::int32_t value) {
  return static_cast<std::size_t>(std::max(value, 0));
}

}  // namespace

// An index of 21 or more is unknown, and Read and Write are never asked for it.
std::optional<PropertyType> EditBox::TypeOf(std::uint32_t kind_index) const {
  if (kind_index >= kKindIndexCount) return std::nullopt;
  return kTypes[kind_index];
}

PropertyValue EditBox::Read(std::uint32_t kind_index) const {
  // Null before the control exists, after it went away, or after a failed Recreate; the live
  // properties then fall back.
  const platform::EditControl* box = Box();
  switch (kind_index) {
    case kText:
      // Without a control, the text kept in data_ is read; ControlDestroyed saves the last text
      // there.
      return TextProperty{box != nullptr ? box->Text() : data_.text};
    case kBorderStyle:
      return Signed(data_.border_style);
    case kTextColour:
      return Signed(data_.text_colour);
    case kBackgroundColour:
      return Signed(data_.background_colour);
    case kFont:
      return FontProperty{data_.font};
    case kHideSelection:
      return data_.hide_selection != 0;
    case kMaximumLength:
      return data_.maximum_length;
    case kMultiLine:
      return data_.multi_line != 0;
    case kScrollBars:
      return Signed(data_.scroll_bars);
    case kAlignment:
      return Signed(data_.alignment);
    case kInputMode:
      return Signed(data_.input_mode);
    case kPasswordCharacter:
      // The 16-bit code widens without a sign, so 0 to 65535 never reads as negative.
      return std::int32_t{data_.password_character};
    case kCaseConversion:
      return Signed(data_.case_conversion);
    case kSpinAdjuster:
      return Signed(data_.spin_adjuster);
    case kAdjusterLowerBound:
      return data_.adjuster_lower_bound;
    case kAdjusterUpperBound:
      return data_.adjuster_upper_bound;
    case kSelectionStart:
      // The start is counted in characters and is 0 when there is no control.
      return static_cast<std::int32_t>(CurrentSelection().start);
    case kSelectionLength:
      return static_cast<std::int32_t>(CurrentSelection().length);
    case kSelectedText:
      return TextProperty{box != nullptr ? box->SelectedText() : std::string()};
    case kDataSource:
      return TextProperty{data_.data_source};
    case kDataColumn:
      return TextProperty{data_.data_column};
    default:
      EVAP_CHECK(false && "a kind index TypeOf does not know");
      return std::int32_t{0};
  }
}

// The text and the selection live in the control; every other property is
// kept here and shown by the control as far as it has a look.
WriteOutcome EditBox::Write(std::uint32_t kind_index, const PropertyValue& value) {
  platform::EditControl* box = Box();
  switch (kind_index) {
    case kText:
      // The box tells of the change, which raises event 0 exactly once.
      if (box != nullptr) {
        box->SetText(As<TextProperty>(value).gbk);
      } else {
        // Without a control, the text is only kept for the next Build, and no event is raised.
        data_.text = As<TextProperty>(value).gbk;
      }
      return WriteOutcome::kApplied;
    case kSelectionStart:
      // A new start places the caret there with nothing selected.
      if (box != nullptr) box->SetSelection(NotNegative(As<std::int32_t>(value)), 0);
      return WriteOutcome::kApplied;
    case kSelectionLength:
      if (box != nullptr) {
        // Keeps the current start. For example, with the start at 2, writing 4 selects characters
        // 2 to 5. Without a control the write is dropped but still reported applied.
        box->SetSelection(CurrentSelection().start, NotNegative(As<std::int32_t>(value)));
      }
      return WriteOutcome::kApplied;
    case kSelectedText:
      return WriteOutcome::kApplied;  // computed from the box, nothing to keep
    default: {
      // Only an applied value is shown at once; kRecreateControl leaves the look to the rebuild
      // the runtime asks for.
      const WriteOutcome outcome = Store(kind_index, value);
      if (outcome == WriteOutcome::kApplied) ApplyToBox(kind_index);
      return outcome;
    }
  }
}

// Keeps a written value; only other edges need a new control.
WriteOutcome EditBox::Store(std::uint32_t kind_index, const PropertyValue& value) {
  EditBoxData& d = data_;
  switch (kind_index) {
    case kBorderStyle: {
      // Codes are compared by the edges they map to. A new code that yields the same four edge
      // flags is stored without a rebuild.
      const platform::EdgeStyle before = EdgesOf(d.border_style);
      d.border_style = Code(value);
      const platform::EdgeStyle after = EdgesOf(d.border_style);
      const bool same = before.border == after.border && before.static_edge == after.static_edge &&
                        before.client_edge == after.client_edge &&
                        before.dialog_frame == after.dialog_frame;
      return same ? WriteOutcome::kApplied : WriteOutcome::kRecreateControl;
    }
    case kTextColour:
      d.text_colour = Code(value);
      break;
    case kBackgroundColour:
      d.background_colour = Code(value);
      break;
    case kFont:
      d.font = As<FontProperty>(value).font;
      // The font object is rebuilt too, because Options and any later Build read font_, not
      // d.font.
      font_ = FormFont(d.font);
      break;
    case kHideSelection:
      d.hide_selection = As<bool>(value) ? 1 : 0;
      break;
    case kMaximumLength:
      d.maximum_length = As<std::int32_t>(value);
      break;
    case kMultiLine:
      d.multi_line = As<bool>(value) ? 1 : 0;
      break;
    case kScrollBars:
      d.scroll_bars = Code(value);
      break;
    case kAlignment:
      d.alignment = Code(value);
      break;
    case kInputMode:
      d.input_mode = Code(value);
      break;
    case kPasswordCharacter:
      // Only the low 16 bits of the written code are kept.
      d.password_character = static_cast<std::uint16_t>(Code(value));
      break;
    case kCaseConversion:
      d.case_conversion = Code(value);
      break;
    case kSpinAdjuster:
      d.spin_adjuster = Code(value);
      break;
    case kAdjusterLowerBound:
      d.adjuster_lower_bound = As<std::int32_t>(value);
      break;
    case kAdjusterUpperBound:
      d.adjuster_upper_bound = As<std::int32_t>(value);
      break;
    case kDataSource:
      d.data_source = As<TextProperty>(value).gbk;
      break;
    case kDataColumn:
      d.data_column = As<TextProperty>(value).gbk;
      break;
    default:
      EVAP_CHECK(false && "a kind index TypeOf does not know");
  }
  return WriteOutcome::kApplied;
}

// Shows a kept value on the control.  The settings come from Options(), so
// a box changed later is set up exactly as one made with the value.
void EditBox::ApplyToBox(std::uint32_t kind_index) {
  platform::EditControl* box = Box();
  if (box == nullptr) return;
  // The options come from all kept values together, so one change is shown consistently with the
  // others.
  const platform::EditOptions options = Options();
  switch (kind_index) {
    case kTextColour:
    case kBackgroundColour:
      box->SetColours(options.text_colour, options.background);
      break;
    case kFont:
      box->SetFont(options.font);
      break;
    case kHideSelection:
      box->SetHideSelection(options.hide_selection);
      break;
    case kMaximumLength:
      box->SetMaxLength(options.max_length);
      break;
    case kAlignment:
      box->SetAlignment(options.alignment);
      break;
    case kInputMode:
    // Input mode and password character both feed read_only and password_char, so either write
    // resets both. For example, switching mode 2 to mode 1 makes the box read-only and clears the
    // password character.
    case kPasswordCharacter:
      box->SetReadOnly(options.read_only);
      box->SetPasswordChar(options.password_char);
      break;
    case kCaseConversion:
      box->SetCaseConversion(options.case_conversion);
      break;
    default:
      // Border style, multi-line, scroll bars, the adjuster fields and the data fields land here.
      // A changed edge is shown only through Recreate.
      break;  // kept only: no look of its own
  }
}

}  // namespace evap::ui
