#pragma once

// How the codes an edit box stores become the platform's settings of its
// control.  Codes outside their range get the plain setting (no edge, left,
// no conversion).
//
//     EdgesOf(1)                      -> a 2-pixel sunken client edge
//     EdgesOf(4)                      -> the sunken edge inside a raised frame
//     PasswordCharacterText(0x002A)   -> "*"
//     PasswordCharacterText(0xA1F1)   -> "\xA1\xF1" (●)

#include <cstdint>
#include <string>

#include "platform/controls/edit_model.h"
#include "platform/font/draw_text.h"
#include "platform/wm/window_style.h"

namespace evap::ui {

// Input modes with a meaning of their own; 0 and 3 to 10 take any text.
inline constexpr std::uint32_t kReadOnlyInput = 1;
inline constexpr std::uint32_t kPasswordInput = 2;

// Border styles 0 none, 1 sunken, 2 raised frame, 3 thin sunken, 4 sunken
// and raised, 5 a single line.
platform::EdgeStyle EdgesOf(std::uint32_t border_style);

// 0 left, 1 centre, 2 right.
platform::HorizontalAlignment AlignmentOf(std::uint32_t alignment);

// 0 none, 1 lower case, 2 upper case.
platform::CaseConversion CaseConversionOf(std::uint32_t conversion);

// The GBK bytes of a stored password character: one byte below 0x80, else
// the lead byte in the high half and the trail byte in the low one.  The
// control shows "*" for anything that is not one printable character (0,
// a lone lead byte), so a password box never shows its text.
std::string PasswordCharacterText(std::uint16_t code);

}  // namespace evap::ui
