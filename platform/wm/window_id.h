#pragma once

// WindowId: how code refers to a window.  It holds a slot and the generation
// of the window in that slot, so an id of a destroyed window never finds the
// window that reuses the slot: every call with a stale id finds nothing.

#include <cstdint>
#include <functional>

namespace evap::platform {

class WindowId {
 public:
  constexpr WindowId() = default;  // no window

  constexpr bool IsNone() const { return generation_ == 0; }
  constexpr explicit operator bool() const { return !IsNone(); }

  friend constexpr bool operator==(WindowId, WindowId) = default;
  friend constexpr auto operator<=>(WindowId, WindowId) = default;

  // For tests and logs only.
  constexpr std::uint64_t Raw() const { return (std::uint64_t{generation_} << 32) | index_; }

 private:
  friend class WindowTree;
  constexpr WindowId(std::uint32_t index, std::uint32_t generation)
      : index_(index), generation_(generation) {}

  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace evap::platform

template <>
struct std::hash<evap::platform::WindowId> {
  std::size_t operator()(evap::platform::WindowId id) const noexcept {
    return std::hash<std::uint64_t>()(id.Raw());
  }
};
