#pragma once

// PicBtnData: the kind data of a picture button (kind `PicBtn`), fields in
// storage order.  Versions 0 and 1 are read and hold the same fields.  The
// bytes may end between two fields, and the remaining fields keep their
// defaults.  Kind property indexes (property index - 8) in brackets.

#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"
#include "ui/form/colour.h"

namespace evap::ui {

struct PicBtnData {
  static constexpr std::uint32_t kHighestVersion = 1;

  std::uint32_t version = kHighestVersion;
  std::uint32_t button_type = 0;  // [0] 1 toggle button, anything else a push button
  std::uint32_t selected = 0;     // [1] starting state of a toggle button
  FormColour transparent_colour = kButtonFaceColour;  // [6] kButtonFaceColour: nothing is cut
  // Complete image files; empty: no picture.  Stored with an i32 length, and
  // a length below 1 is no picture.
  std::vector<std::uint8_t> normal_picture;    // [2]
  std::vector<std::uint8_t> hot_picture;       // [3]
  std::vector<std::uint8_t> pressed_picture;   // [4]
  std::vector<std::uint8_t> disabled_picture;  // [5]

  // Empty bytes give the defaults.  A version above 1, or bytes that end
  // inside a field (a picture included), are refused (kStartWindow).
  [[nodiscard]] static Result<PicBtnData> Decode(std::span<const std::uint8_t> bytes);
  // Every field, in storage order.
  std::vector<std::uint8_t> Encode() const;

  bool operator==(const PicBtnData&) const = default;
};

}  // namespace evap::ui
