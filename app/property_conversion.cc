/*
 * Converts between typed property values and the 64-bit words program code handles. Numbers and
 * booleans travel in the word itself. Texts and byte arrays are copied into fresh blocks from a
 * ValueAllocator and travel as their address; reading back follows that address to a NUL-ended
 * text or a length-prefixed array. A font moves either whole, as its field bytes in a byte array,
 * or one member at a time, read by FontMemberOf and written by WithFontMember.
 */
#include "app/property_conversion.h"

#include <cstring>
#include <type_traits>

#include "base/check.h"
#include "platform/text/gbk.h"
#include "ui/form/font_block.h"

namespace evap::app {
namespace {

// Zero-extends rather than sign-extends: -1 becomes 0x00000000FFFFFFFF, so the high half is always
// 0.
std::uint64_t Low(std::int32_t number) {
  return static_cast<std::uint32_t>(number);
}

std::uint64_t AddressOf(const void* block) {
  return reinterpret_cast<std::uintptr_t>(block);
}

std::uint64_t FontMemberOf(const ui::FontProperty& property, std::int32_t part,
                           ValueAllocator& values) {
  // A property with no font answers the members of a default-constructed block.
  const ui::FontBlock font = property.font.value_or(ui::FontBlock{});
  switch (part) {
    case 0:
      return Low(font.height);
    case 1:
      return Low(font.width);
    case 2:
      return Low(font.escapement);
    case 3:
      return Low(font.orientation);
    case 4:
      return Low(font.weight);
    case 5:
      return font.italic;
    case 6:
      return font.underline;
    case 7:
      return font.strike_out;
    case 8:
      return font.char_set;
    case 9:
      return font.out_precision;
    case 10:
      return font.clip_precision;
    case 11:
      return font.quality;
    case 12:
      return font.pitch_and_family;
    // ProgramValueOf calls this only for parts 0 to 13, so the default case is part 13, the face
    // name, copied as a fresh text.
    default:
      return AddressOf(FreshText(values, font.Face()));
  }
}

// The longest start of `gbk` that fits a face name and ends between two
// characters.
std::string_view FaceNamePrefix(std::string_view gbk) {
  // One byte of the face-name array is kept for the NUL.
  const std::size_t limit = ui::FontBlock{}.face_name.size() - 1;
  std::size_t end = 0;
  while (end < gbk.size()) {
    const std::size_t next = platform::NextGbkChar(gbk, end);
    // A character that would end past the limit is dropped whole rather than split: were the limit
    // 31 and a two-byte character at offset 30, next would be 32 and the prefix would stop at 30.
    if (next > limit) break;
    end = next;
  }
  return gbk.substr(0, end);
}

}  // namespace

char* FreshText(ValueAllocator& values, std::string_view gbk) {
  if (gbk.empty()) return nullptr;
  char* text = static_cast<char*>(values.AllocateValue(gbk.size() + 1));
  // When the allocator gives null, the caller's answer becomes address 0.
  if (text == nullptr) return nullptr;
  std::memcpy(text, gbk.data(), gbk.size());
  text[gbk.size()] = '\0';
  return text;
}

std::uint8_t* FreshByteArray(ValueAllocator& values, std::span<const std::uint8_t> bytes) {
  const auto length = static_cast<std::uint32_t>(bytes.size());
  // The length prefix is 32 bits, so a longer span fails the check instead of being cut.
  EVAP_CHECK(length == bytes.size());
  auto* array = static_cast<std::uint8_t*>(values.AllocateValue(sizeof length + bytes.size()));
  if (array == nullptr) return nullptr;
  std::memcpy(array, &length, sizeof length);
  // An empty array is just the four bytes of a zero length.
  if (!bytes.empty()) std::memcpy(array + sizeof length, bytes.data(), bytes.size());
  return array;
}

std::string TextAt(std::uint64_t value) {
  const char* text = TextOfValue(value);
  return text != nullptr ? std::string(text) : std::string();
}

std::vector<std::uint8_t> ByteArrayAt(std::uint64_t value) {
  // The block's first four bytes give the length, so zero bytes inside the array are kept.
  const auto* array = reinterpret_cast<const std::uint8_t*>(TextOfValue(value));
  if (array == nullptr) return {};
  std::uint32_t length = 0;
  std::memcpy(&length, array, sizeof length);
  return {array + sizeof length, array + sizeof length + length};
}

std::uint64_t ProgramValueOf(const ui::PropertyValue& value, std::int32_t part,
                             ValueAllocator& values) {
  return std::visit(
      [&](const auto& v) -> std::uint64_t {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          return Low(v);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return static_cast<std::uint64_t>(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? 1 : 0;
        } else if constexpr (std::is_same_v<T, ui::TextProperty>) {
          return AddressOf(FreshText(values, v.gbk));
        } else if constexpr (std::is_same_v<T, ui::BinaryProperty>) {
          return AddressOf(FreshByteArray(values, v.bytes));
        } else {
          if (IsFontMember(part)) return FontMemberOf(v, part, values);
          return AddressOf(FreshByteArray(values, ui::FontFieldBytes(v.font)));
        }
      },
      value);
}

ui::PropertyValue PropertyValueOf(ui::PropertyType type, std::uint64_t value) {
  switch (type) {
    case ui::PropertyType::kInt32:
      // Only the low 32 bits count: 0x100000005 becomes 5.
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    case ui::PropertyType::kInt64:
      return static_cast<std::int64_t>(value);
    case ui::PropertyType::kBoolean:
      // Likewise only the low half is tested, so 0x100000000 reads as false.
      return static_cast<std::uint32_t>(value) != 0;
    case ui::PropertyType::kText:
      return ui::TextProperty{TextAt(value)};
    case ui::PropertyType::kBinary:
      return ui::BinaryProperty{ByteArrayAt(value)};
    case ui::PropertyType::kFont:
      return ui::FontProperty{ui::FontFromField(ByteArrayAt(value))};
  }
  EVAP_CHECK(false);
  return {};
}

ui::FontProperty WithFontMember(ui::FontProperty font, std::int32_t part, std::uint64_t value) {
  ui::FontBlock block = font.font.value_or(ui::FontBlock{});
  // Word members take the low 32 bits, byte members the low 8: writing 0x1FF to italic stores
  // 0xFF.
  const auto number = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  const auto byte = static_cast<std::uint8_t>(value);
  switch (part) {
    case 0:
      block.height = number;
      break;
    case 1:
      block.width = number;
      break;
    case 2:
      block.escapement = number;
      break;
    case 3:
      block.orientation = number;
      break;
    case 4:
      block.weight = number;
      break;
    case 5:
      block.italic = byte;
      break;
    case 6:
      block.underline = byte;
      break;
    case 7:
      block.strike_out = byte;
      break;
    case 8:
      block.char_set = byte;
      break;
    case 9:
      block.out_precision = byte;
      break;
    case 10:
      block.clip_precision = byte;
      break;
    case 11:
      block.quality = byte;
      break;
    case 12:
      block.pitch_and_family = byte;
      break;
    default:
      // Part 13: the value is a text's address, cut by FaceNamePrefix to fit the face name.
      block.SetFace(FaceNamePrefix(TextAt(value)));
      break;
  }
  return ui::FontProperty{block};
}

}  // namespace evap::app
