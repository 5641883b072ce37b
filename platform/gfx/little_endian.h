#pragma once

// Little-endian numbers read from file bytes.  The caller has checked that the
// bytes are there; reading past the end is a broken invariant, not bad input.
//
//     LoadU16({0x34, 0x12}, 0)  == 0x1234

#include <cstdint>
#include <span>

#include "base/check.h"

namespace evap::platform {

inline std::uint16_t LoadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  EVAP_CHECK(at <= bytes.size() && bytes.size() - at >= 2);
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t LoadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  EVAP_CHECK(at <= bytes.size() && bytes.size() - at >= 4);
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
         std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

inline std::int32_t LoadI32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(LoadU32(bytes, at));
}

}  // namespace evap::platform
