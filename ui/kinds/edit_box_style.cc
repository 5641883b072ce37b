/*
 * Maps the small codes an edit box stores to platform settings: border codes to edge flags,
 * alignment codes to a horizontal alignment, conversion codes to a case conversion, and a stored
 * 16-bit password character to its bytes. Each mapping falls back to the plain setting for any
 * code it does not list.
 */
#include "ui/kinds/edit_box_style.h"

namespace evap::ui {

platform::EdgeStyle EdgesOf(std::uint32_t border_style) {
  switch (border_style) {
    case 1:
      return {.client_edge = true};
    case 2:
      return {.dialog_frame = true};
    case 3:
      return {.static_edge = true};
    case 4:
      return {.client_edge = true, .dialog_frame = true};
    case 5:
      return {.border = true};
    default:
      return {};
  }
}

platform::HorizontalAlignment AlignmentOf(std::uint32_t alignment) {
  switch (alignment) {
    case 1:
      return platform::HorizontalAlignment::kCentre;
    case 2:
      return platform::HorizontalAlignment::kRight;
    default:
      return platform::HorizontalAlignment::kLeft;
  }
}

platform::CaseConversion CaseConversionOf(std::uint32_t conversion) {
  switch (conversion) {
    case 1:
      return platform::CaseConversion::kLower;
    case 2:
      return platform::CaseConversion::kUpper;
    default:
      return platform::CaseConversion::kNone;
  }
}

std::string PasswordCharacterText(std::uint16_t code) {
  // Below 0x80 the code is one byte. Otherwise the high byte comes first, so 0xA1F1 gives the
  // bytes 0xA1 then 0xF1. A code of 0 gives a one-character string holding a zero byte.
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

}  // namespace evap::ui
