#pragma once

// ToNumber: the number a user means by the text of an input box.
//
// `text` is a NUL-terminated GBK (code page 936) string; it is read up to its
// NUL and never past it.  Full-width forms are first folded to ASCII
// ("１２．５" reads as "12.5", the ideographic space as a space); then the
// longest prefix of the form
//
//     [white space] [+|-] digits [. digits] [(e|E|d|D) [+|-] digits]
//
// is the number (white space is 0x09..0x0D and 0x20; at least one mantissa
// digit; the exponent is taken only when a digit follows its letter and sign).
// Whatever follows is ignored, and a text without a mantissa digit is +0.
// The result is the nearest double, with the written sign:
//
//     ToNumber("  12.5")   == 12.5        ToNumber("1,5")     == 1
//     ToNumber("3.5d1")    == 35          ToNumber("1e")      == 1
//     ToNumber("-0")       == -0.0        ToNumber("abc")     == +0
//     ToNumber("1e400")    == +inf        ToNumber("1e-400")  == +0
//
// Exponents beyond 5200 count as 5201, so an exponent of any length is safe.
// Never fails.

namespace evap::calc {

double ToNumber(const char* text);

}  // namespace evap::calc
