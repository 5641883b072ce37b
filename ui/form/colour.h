#pragma once

// Colours as the form stores them: 0x00BBGGRR, red in the low byte.

#include <cstdint>

namespace evap::ui {

using FormColour = std::uint32_t;

// Stands for the platform's button-face colour.
inline constexpr FormColour kButtonFaceColour = 0xFF000000;

constexpr FormColour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return FormColour{red} | FormColour{green} << 8 | FormColour{blue} << 16;
}

}  // namespace evap::ui
