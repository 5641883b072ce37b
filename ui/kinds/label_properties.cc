/*
 * Maps a label's own property indices to a type and to a field of LabelData, and reads and writes
 * those fields as PropertyValue. LabelPropertyType decides the type, and both ReadLabelProperty
 * and WriteLabelProperty switch on that type before touching any field. Text indices reach their
 * string through TextOf and the other int32 indices through WordOf. The gradient border width is
 * handled apart because its field is signed and a write raises it.
 */
#include "ui/kinds/label_properties.h"

#include <algorithm>

#include "base/check.h"

namespace evap::ui {
namespace {

constexpr std::uint32_t kLabelEffect = 1;
constexpr std::uint32_t kLabelWordWrap = 17;
constexpr std::uint32_t kLabelDataSource = 19;
constexpr std::uint32_t kLabelDataColumn = 20;
// Any index above 20 has no property. Every index up to 20 that LabelPropertyType does not name is
// kInt32.
constexpr std::uint32_t kLabelLastIndex = kLabelDataColumn;

// The stored word of an index of type kInt32 other than the gradient border
// width (which is signed).
template <typename Data>
auto* WordOf(Data& data, std::uint32_t kind_index) {
  // As a template, this one switch yields a const pointer for ReadLabelProperty and a writable one
  // for WriteLabelProperty.
  switch (kind_index) {
    case kLabelEffect:
      return &data.effect;
    case 2:
      return &data.border_style;
    case 4:
    case 5:
    case 6:
      // Indices 4 to 6 map to slots 0 to 2; for example, index 5 gives gradient_border_colours[1].
      return &data.gradient_border_colours[kind_index - 4];
    case 8:
      return &data.text_colour;
    case 9:
      return &data.background_colour;
    case 11:
      return &data.picture_mode;
    case 12:
      return &data.gradient_background;
    case 13:
    case 14:
    case 15:
      return &data.gradient_background_colours[kind_index - 13];
    case 16:
      return &data.horizontal_alignment;
    case 18:
      return &data.vertical_alignment;
    default:
      EVAP_CHECK(false && "not a word property of a label");
      return &data.effect;
  }
}

template <typename Data>
auto* TextOf(Data& data, std::uint32_t kind_index) {
  // Only the three kText indices are passed here, so the default case serves index 0, the text.
  switch (kind_index) {
    case kLabelDataSource:
      return &data.data_source;
    case kLabelDataColumn:
      return &data.data_column;
    default:
      return &data.text;
  }
}

}  // namespace

std::optional<PropertyType> LabelPropertyType(std::uint32_t kind_index) {
  switch (kind_index) {
    case kLabelText:
    case kLabelDataSource:
    case kLabelDataColumn:
      return PropertyType::kText;
    case kLabelFont:
      return PropertyType::kFont;
    case kLabelPicture:
      return PropertyType::kBinary;
    case kLabelWordWrap:
      return PropertyType::kBoolean;
    default:
      // kind_index is unsigned, so this single bound covers every out-of-range index; for example,
      // 21 yields nothing and 12 yields kInt32.
      if (kind_index > kLabelLastIndex) return std::nullopt;
      return PropertyType::kInt32;
  }
}

PropertyValue ReadLabelProperty(const LabelData& data, std::uint32_t kind_index) {
  const std::optional<PropertyType> type = LabelPropertyType(kind_index);
  // The index must have a type; an unknown index fails this check before any field is touched.
  EVAP_CHECK(type.has_value());
  switch (*type) {
    case PropertyType::kText:
      return TextProperty{*TextOf(data, kind_index)};
    case PropertyType::kFont:
      return FontProperty{data.font};
    case PropertyType::kBinary:
      return BinaryProperty{data.picture};
    case PropertyType::kBoolean:
      // Any non-zero stored word reads as true.
      return data.word_wrap != 0;
    default:
      if (kind_index == kLabelGradientBorderWidth) return data.gradient_border_width;
      // The stored word is returned as int32 by cast. WriteLabelProperty casts back to uint32, so
      // the same bits come back, colour 0xFF000000 included.
      return static_cast<std::int32_t>(*WordOf(data, kind_index));
  }
}

void WriteLabelProperty(LabelData& data, std::uint32_t kind_index, const PropertyValue& value) {
  const std::optional<PropertyType> type = LabelPropertyType(kind_index);
  // The value's type must match the property; for example, writing a bool to index 1 (effect)
  // fails this check.
  EVAP_CHECK(type.has_value() && *type == TypeOf(value));
  switch (*type) {
    case PropertyType::kText:
      *TextOf(data, kind_index) = std::get<TextProperty>(value).gbk;
      return;
    case PropertyType::kFont:
      data.font = std::get<FontProperty>(value).font;
      return;
    case PropertyType::kBinary:
      data.picture = std::get<BinaryProperty>(value).bytes;
      return;
    case PropertyType::kBoolean:
      // Only 1 or 0 is ever written here.
      data.word_wrap = std::get<bool>(value) ? 1 : 0;
      return;
    default: {
      const std::int32_t number = std::get<std::int32_t>(value);
      if (kind_index == kLabelGradientBorderWidth) {
        // Only writes are raised to 5; ReadLabelProperty returns whatever is stored.
        data.gradient_border_width = std::max(number, kLeastWrittenGradientBorderWidth);
      } else {
        *WordOf(data, kind_index) = static_cast<std::uint32_t>(number);
      }
      return;
    }
  }
}

}  // namespace evap::ui
