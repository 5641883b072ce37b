#pragma once

// Colours and the system's fixed palette.
//
// A Colour is one opaque-or-translucent pixel as surfaces store it: 32 bits
// 0xAARRGGBB.  The form stores colours differently, as 0x00BBGGRR with the
// special value 0xFF000000 for "the button-face colour"; ColourFromForm is
// the one place where that encoding is read:
//
//     ColourFromForm(0x000000FF)  == Colour::Rgb(255, 0, 0)      red
//     ColourFromForm(0x00B4A791)  == Colour::Rgb(145, 167, 180)
//     ColourFromForm(0xFF000000)  == kButtonFace                 RGB 240,240,240

#include <cstdint>

namespace evap::platform {

class Colour {
 public:
  constexpr Colour() = default;  // opaque black

  static constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour(0xFF000000u | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue);
  }
  static constexpr Colour Argb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green,
                               std::uint8_t blue) {
    return Colour((std::uint32_t{alpha} << 24) | (std::uint32_t{red} << 16) |
                  (std::uint32_t{green} << 8) | blue);
  }
  static constexpr Colour FromPixel(std::uint32_t argb) { return Colour(argb); }

  constexpr std::uint8_t Alpha() const { return static_cast<std::uint8_t>(argb_ >> 24); }
  constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(argb_ >> 16); }
  constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(argb_ >> 8); }
  constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(argb_); }
  constexpr std::uint32_t Pixel() const { return argb_; }

  // True when red, green and blue are equal; alpha is not compared.
  constexpr bool SameRgb(Colour other) const { return ((argb_ ^ other.argb_) & 0x00FFFFFFu) == 0; }

  friend constexpr bool operator==(Colour, Colour) = default;

 private:
  constexpr explicit Colour(std::uint32_t argb) : argb_(argb) {}

  std::uint32_t argb_ = 0xFF000000u;
};

// The system palette, in a plain Windows 10 look.
inline constexpr Colour kButtonFace = Colour::Rgb(240, 240, 240);
inline constexpr Colour kButtonHighlight = Colour::Rgb(255, 255, 255);
inline constexpr Colour kButtonLight = Colour::Rgb(227, 227, 227);
inline constexpr Colour kButtonShadow = Colour::Rgb(160, 160, 160);
inline constexpr Colour kButtonDarkShadow = Colour::Rgb(105, 105, 105);
inline constexpr Colour kWindowFrame = Colour::Rgb(100, 100, 100);
inline constexpr Colour kSelection = Colour::Rgb(0, 120, 215);
inline constexpr Colour kSelectionText = Colour::Rgb(255, 255, 255);
inline constexpr Colour kGreyText = Colour::Rgb(109, 109, 109);

// The form's marker for "the button-face colour".
inline constexpr std::uint32_t kFormButtonFace = 0xFF000000u;

// A colour as the form stores it (0x00BBGGRR; 0xFF000000 is the button face).
// Any other value with a non-zero high byte is read by its low three bytes.
constexpr Colour ColourFromForm(std::uint32_t stored) {
  if (stored == kFormButtonFace) return kButtonFace;
  return Colour::Rgb(static_cast<std::uint8_t>(stored), static_cast<std::uint8_t>(stored >> 8),
                     static_cast<std::uint8_t>(stored >> 16));
}

}  // namespace evap::platform
