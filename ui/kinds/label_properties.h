#pragma once

// The properties of a label by its own index (property index - 8), over the
// label's current kind data:
//
//      0 text             kText       11 picture mode              kInt32
//      1 effect           kInt32      12 gradient background       kInt32
//      2 border style     kInt32      13-15 gradient background    kInt32
//      3 gradient border  kInt32            colours 1 to 3
//        width                        16 horizontal alignment      kInt32
//      4-6 gradient border kInt32     17 word wrap                 kBoolean
//        colours 1 to 3               18 vertical alignment        kInt32
//      7 font             kFont       19 data source               kText
//      8 text colour      kInt32      20 data column               kText
//      9 background colour kInt32
//     10 picture          kBinary
//
// Colours are read and written as the form stores them (0x00BBGGRR,
// 0xFF000000 for the button face).  Writing the gradient border width raises
// a value below 5 to 5:
//
//     WriteLabelProperty(data, 3, std::int32_t{2})   -> gradient_border_width 5

#include <cstdint>
#include <optional>

#include "ui/form/label_data.h"
#include "ui/kinds/property_value.h"

namespace evap::ui {

inline constexpr std::uint32_t kLabelText = 0;
inline constexpr std::uint32_t kLabelGradientBorderWidth = 3;
inline constexpr std::uint32_t kLabelFont = 7;
inline constexpr std::uint32_t kLabelPicture = 10;
inline constexpr std::int32_t kLeastWrittenGradientBorderWidth = 5;

// The type of the property, or nothing for an index the label lacks.
std::optional<PropertyType> LabelPropertyType(std::uint32_t kind_index);

// The property's value; `kind_index` must be one LabelPropertyType knows.
PropertyValue ReadLabelProperty(const LabelData& data, std::uint32_t kind_index);

// Stores `value` (of the property's type) into `data`.
void WriteLabelProperty(LabelData& data, std::uint32_t kind_index, const PropertyValue& value);

}  // namespace evap::ui
