#pragma once

// The program's constant pool: 25 bytes, the empty text (one NUL byte)
// followed directly by the doubles 1.5, 3.0 and 11.0 of the index formula.
// Program code passes PoolEmptyText() wherever it needs an empty text.  The
// pool is not owned by the value heap: FreeValue of an address inside it does
// nothing.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "base/check.h"

namespace evap::app {

inline constexpr std::size_t kConstantPoolSize = 25;

namespace detail {

constexpr std::array<std::uint8_t, kConstantPoolSize> MakeConstantPool() {
  std::array<std::uint8_t, kConstantPoolSize> pool{};
  const double numbers[] = {1.5, 3.0, 11.0};
  std::size_t at = 1;
  for (double number : numbers) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(double)>>(number);
    for (std::uint8_t byte : bytes)
      pool[at++] = byte;
  }
  return pool;
}

}  // namespace detail

// One object for the whole program, so its address range is one range.
inline constexpr std::array<std::uint8_t, kConstantPoolSize> kConstantPool =
    detail::MakeConstantPool();

inline std::span<const std::uint8_t> ConstantPoolBytes() {
  return kConstantPool;
}

inline const char* PoolEmptyText() {
  return reinterpret_cast<const char*>(kConstantPool.data());
}

// The pool's doubles: 0 is 1.5, 1 is 3.0, 2 is 11.0 (stored unaligned).
inline double PoolNumber(std::size_t index) {
  EVAP_CHECK(index < 3);
  double value = 0;
  std::memcpy(&value, kConstantPool.data() + 1 + index * sizeof(double), sizeof(double));
  return value;
}

}  // namespace evap::app
