#pragma once

// The typed value of a kind's own property, as a component reads and writes
// it.  The runtime converts between these and the 64-bit values program code
// sees (ReadProperty / WriteProperty):
//
//     kInt32    int32_t                   the low word
//     kInt64    int64_t                   both words
//     kBoolean  bool                      0 or 1
//     kText     TextProperty (GBK)        a fresh NUL-ended copy, null when empty
//     kBinary   BinaryProperty            a fresh byte array
//     kFont     FontProperty              the whole block, or one member by part
//
// The alternatives of PropertyValue are in the order of PropertyType, so
// TypeOf(value) is its index.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/form/font_block.h"

namespace evap::ui {

enum class PropertyType { kInt32, kInt64, kBoolean, kText, kBinary, kFont };

struct TextProperty {
  std::string gbk;
  bool operator==(const TextProperty&) const = default;
};

// Pictures and other byte blocks, as the form stores them.
struct BinaryProperty {
  std::vector<std::uint8_t> bytes;
  bool operator==(const BinaryProperty&) const = default;
};

// nullopt: the platform's default user-interface font.
struct FontProperty {
  std::optional<FontBlock> font;
  bool operator==(const FontProperty&) const = default;
};

using PropertyValue =
    std::variant<std::int32_t, std::int64_t, bool, TextProperty, BinaryProperty, FontProperty>;

inline PropertyType TypeOf(const PropertyValue& value) {
  return static_cast<PropertyType>(value.index());
}

// A component's answer to a write.
enum class WriteOutcome {
  kApplied,          // the control shows the new value already
  kRecreateControl,  // the control must be built anew to show it (Component::Recreate)
};

}  // namespace evap::ui
