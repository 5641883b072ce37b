#pragma once

// Between the typed values of component properties and the 64-bit values
// program code reads and writes:
//
//     ProgramValueOf(std::int32_t{-5}, kWholeValue, heap)   == 0x00000000FFFFFFFB
//     ProgramValueOf(true, kWholeValue, heap)               == 1
//     ProgramValueOf(TextProperty{"12"}, kWholeValue, heap) -> address of a fresh "12"
//     ProgramValueOf(TextProperty{""}, kWholeValue, heap)   == 0 (null)
//     PropertyValueOf(PropertyType::kText, 0)               == TextProperty{""}
//
// A byte array in the value heap (binary data, a whole font) is a u32
// length n followed by n bytes.  A font's parts 0 to 13 are its members
// (services.h); any other part stands for the whole font: its 60-byte block,
// or an empty array for the default font.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/services.h"
#include "ui/kinds/property_value.h"

namespace evap::app {

inline constexpr std::int32_t kFontFaceName = 13;
inline bool IsFontMember(std::int32_t part) {
  return part >= 0 && part <= kFontFaceName;
}

// A fresh NUL-ended copy of `gbk` from `values`; null for the empty text.
char* FreshText(ValueAllocator& values, std::string_view gbk);
// A fresh byte array holding `bytes` (also when empty).
std::uint8_t* FreshByteArray(ValueAllocator& values, std::span<const std::uint8_t> bytes);

// The text whose address `value` holds, up to its NUL; "" for null.
std::string TextAt(std::uint64_t value);
// The bytes of the byte array whose address `value` holds; none for null.
std::vector<std::uint8_t> ByteArrayAt(std::uint64_t value);

// What ReadProperty answers for `value`.  Fresh texts and arrays come from
// `values`; when one cannot be had the answer is 0.
std::uint64_t ProgramValueOf(const ui::PropertyValue& value, std::int32_t part,
                             ValueAllocator& values);

// The whole value of `type` that `value` stands for.
ui::PropertyValue PropertyValueOf(ui::PropertyType type, std::uint64_t value);

// `font` with member `part` (IsFontMember) set from `value`; the default font
// is taken as a block of zeros.
ui::FontProperty WithFontMember(ui::FontProperty font, std::int32_t part, std::uint64_t value);

}  // namespace evap::app
