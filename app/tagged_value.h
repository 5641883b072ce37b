#pragma once

// TaggedValue: an argument or result of a library command.  A 64-bit payload
// as low and high words, then a 32-bit type tag; the fields and their order
// are fixed.
//
//     TaggedValue text = TaggedValue::Text("12.5");     // tag 0x80000004
//     TaggedValue number = TaggedValue::Number(571.35); // tag 0x80000601
//     number.AsNumber() == 571.35
//
// A text's payload is the address of a NUL-ended GBK text; in a 64-bit build
// the address takes both words.  A number's payload is the double's bits.

#include <bit>
#include <cstdint>

namespace evap::app {

inline constexpr std::uint32_t kTextTag = 0x80000004;
inline constexpr std::uint32_t kNumberTag = 0x80000601;

struct TaggedValue {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  std::uint32_t tag = 0;

  static TaggedValue FromPayload(std::uint64_t payload, std::uint32_t tag) {
    return {static_cast<std::uint32_t>(payload), static_cast<std::uint32_t>(payload >> 32), tag};
  }
  static TaggedValue Text(const char* text) {
    return FromPayload(reinterpret_cast<std::uintptr_t>(text), kTextTag);
  }
  static TaggedValue Number(double value) {
    return FromPayload(std::bit_cast<std::uint64_t>(value), kNumberTag);
  }

  std::uint64_t Payload() const { return (std::uint64_t{high} << 32) | low; }
  // The text a text value points at (null for none); the caller owns it when
  // a command handed it out.
  char* AsText() const { return reinterpret_cast<char*>(static_cast<std::uintptr_t>(Payload())); }
  double AsNumber() const { return std::bit_cast<double>(Payload()); }
};

static_assert(sizeof(void*) <= sizeof(std::uint64_t), "an address must fit the payload");
static_assert(sizeof(TaggedValue) == 12);

}  // namespace evap::app
