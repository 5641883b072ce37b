// The window's own properties by kind index (property index - 8), and what
// writing each one changes on the live window.
#include <array>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/kinds/window.h"

namespace evap::ui {
namespace {

// What a written property changes on the live window.
enum class Effect { kNone, kTitle, kFrame, kRepaint, kPicture, kIcon };

// One row per kind index: the type Read reports and which part of the live window Write refreshes
// after storing.
struct Field {
  PropertyType type;
  Effect effect;
};

// By kind index.
constexpr std::array<Field, 24> kFields{{
    {PropertyType::kText, Effect::kTitle},      // 0 title
    {PropertyType::kInt32, Effect::kFrame},     // 1 border style
    {PropertyType::kInt32, Effect::kRepaint},   // 2 background colour
    {PropertyType::kBinary, Effect::kPicture},  // 3 background picture
    {PropertyType::kInt32, Effect::kRepaint},   // 4 picture mode
    {PropertyType::kBinary, Effect::kNone},     // 5 background music
    {PropertyType::kInt32, Effect::kNone},      // 6 music play mode
    {PropertyType::kBoolean, Effect::kFrame},   // 7 control box
    {PropertyType::kBoolean, Effect::kFrame},   // 8 maximise button
    {PropertyType::kBoolean, Effect::kFrame},   // 9 minimise button
    {PropertyType::kInt32, Effect::kNone},      // 10 start position
    {PropertyType::kBoolean, Effect::kFrame},   // 11 movable
    {PropertyType::kBinary, Effect::kIcon},     // 12 icon
    {PropertyType::kBoolean, Effect::kNone},    // 13 Enter moves focus
    {PropertyType::kBoolean, Effect::kNone},    // 14 Esc closes
    {PropertyType::kBoolean, Effect::kNone},    // 15 F1 opens help
    {PropertyType::kText, Effect::kNone},       // 16 help file
    {PropertyType::kInt32, Effect::kNone},      // 17 help context
    {PropertyType::kBoolean, Effect::kFrame},   // 18 shown in the taskbar
    {PropertyType::kBoolean, Effect::kNone},    // 19 drag by the client area
    {PropertyType::kInt32, Effect::kNone},      // 20 shape
    {PropertyType::kBoolean, Effect::kFrame},   // 21 always on top
    {PropertyType::kBoolean, Effect::kFrame},   // 22 title bar kept active
    {PropertyType::kText, Effect::kNone},       // 23 class name
}};

// The stored field behind a kind index, as one of four kinds of member,
// const when `Data` is.
template <typename Data, typename T>
using Like = std::conditional_t<std::is_const_v<Data>, const T, T>;
// A pointer to the member behind a kind index, in one of four member types; instantiated const for
// Read and mutable for Write.
template <typename Data>
using FieldRef = std::variant<Like<Data, std::uint32_t>*, Like<Data, std::int32_t>*,
                              Like<Data, std::string>*, Like<Data, std::vector<std::uint8_t>>*>;

// Indices past 22 all land on class_name, so callers must bound-check against kFields first, as
// TypeOf, Read and Write do.
template <typename Data>
FieldRef<Data> FieldOf(Data& data, std::uint32_t kind_index) {
  switch (kind_index) {
    case 0:
      return &data.title;
    case 1:
      return &data.border_style;
    case 2:
      return &data.background_colour;
    case 3:
      return &data.background_picture;
    case 4:
      return &data.picture_mode;
    case 5:
      return &data.background_music;
    case 6:
      return &data.music_play_mode;
    case 7:
      return &data.control_box;
    case 8:
      return &data.maximise_button;
    case 9:
      return &data.minimise_button;
    case 10:
      return &data.start_position;
    case 11:
      return &data.movable;
    case 12:
      return &data.icon;
    case 13:
      return &data.enter_moves_focus;
    case 14:
      return &data.esc_closes;
    case 15:
      return &data.f1_opens_help;
    case 16:
      return &data.help_file;
    case 17:
      return &data.help_context;
    case 18:
      return &data.shown_in_taskbar;
    case 19:
      return &data.drag_by_client_area;
    case 20:
      return &data.shape;
    case 21:
      return &data.always_on_top;
    case 22:
      return &data.title_bar_kept_active;
    default:
      return &data.class_name;
  }
}

// Unsigned fields read as a boolean only when the table says so, and then only the value 1 is
// true: a stored 2 reads false. Otherwise they become signed, so 0xFFFFFFFF reads as -1.
PropertyValue ValueOf(const FieldRef<const WindowData>& field, PropertyType type) {
  if (const auto* u = std::get_if<const std::uint32_t*>(&field)) {
    if (type == PropertyType::kBoolean) return **u == 1;
    return static_cast<std::int32_t>(**u);
  }
  if (const auto* i = std::get_if<const std::int32_t*>(&field)) return **i;
  if (const auto* text = std::get_if<const std::string*>(&field)) return TextProperty{**text};
  // Only the byte-vector alternative is left here, so get cannot throw.
  return BinaryProperty{*std::get<const std::vector<std::uint8_t>*>(field)};
}

// Writes only when the value's type fits the field; a mismatched value, such as text for border
// style, leaves the field as it was without an error.
void Store(const FieldRef<WindowData>& field, const PropertyValue& value) {
  if (const auto* u = std::get_if<std::uint32_t*>(&field)) {
    // An unsigned field takes a boolean as 1 or 0 and a number by its bit pattern, so -1 stores
    // 0xFFFFFFFF and later reads as a boolean false.
    if (const bool* flag = std::get_if<bool>(&value)) {
      **u = *flag ? 1 : 0;
    } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
      **u = static_cast<std::uint32_t>(*number);
    }
  } else if (const auto* i = std::get_if<std::int32_t*>(&field)) {
    // A signed field ignores a boolean value.
    if (const auto* number = std::get_if<std::int32_t>(&value)) **i = *number;
  } else if (const auto* text = std::get_if<std::string*>(&field)) {
    if (const auto* given = std::get_if<TextProperty>(&value)) **text = given->gbk;
  } else if (const auto* given = std::get_if<BinaryProperty>(&value)) {
    *std::get<std::vector<std::uint8_t>*>(field) = given->bytes;
  }
}

}  // namespace

std::optional<PropertyType> FormWindow::TypeOf(std::uint32_t kind_index) const {
  // Kind indices 0 to 23 exist; anything higher has no type.
  if (kind_index >= kFields.size()) return std::nullopt;
  return kFields[kind_index].type;
}

PropertyValue FormWindow::Read(std::uint32_t kind_index) const {
  // An unknown index reads as the number 0 rather than failing.
  if (kind_index >= kFields.size()) return std::int32_t{0};
  return ValueOf(FieldOf(data_, kind_index), kFields[kind_index].type);
}

WriteOutcome FormWindow::Write(std::uint32_t kind_index, const PropertyValue& value) {
  // An unknown index stores nothing but is still reported as applied.
  if (kind_index >= kFields.size()) return WriteOutcome::kApplied;
  // The field is stored first so each effect below reads the new value from data_.
  Store(FieldOf(data_, kind_index), value);
  // The effect runs even when Store ignored a mismatched value; it then refreshes from unchanged
  // data.
  switch (kFields[kind_index].effect) {
    case Effect::kTitle:
      windows_.SetText(control_, data_.title);
      break;
    case Effect::kFrame:
      ApplyFrame();
      break;
    case Effect::kRepaint:
      // Colour and picture mode only change painting, so invalidating the control is enough.
      windows_.Invalidate(control_);
      break;
    case Effect::kPicture:
      ApplyPicture();
      break;
    case Effect::kIcon:
      ApplyIcon();
      break;
    // Flags such as Enter moves focus and Esc closes need no refresh: PreTranslateKey reads them
    // from data_ at each key press.
    case Effect::kNone:
      break;
  }
  return WriteOutcome::kApplied;
}

}  // namespace evap::ui
