#pragma once

// ToText: the text the result box shows for a double.
//
// 13 significant digits at most, in "%.13g" layout (fixed form for decimal
// exponents -4..12, otherwise exponent form with three exponent digits),
// trailing zeros trimmed, a leading "-" for negative values and nothing else:
//
//     ToText(571.35)            == "571.35"
//     ToText(1.0 / 3)           == "0.3333333333333"
//     ToText(0.00001)           == "1e-005"
//     ToText(12345678901234.0)  == "1.234567890123e+013"
//     ToText(-0.0)              == "0"
//
// The digits are rounded twice, halves away from zero: the exact decimal value
// is cut to 18 significant digits and rounded to 17, which is then rounded to
// 13.  So the double nearest 1.0719998637485 (1.07199986374849998...) shows as
// "1.071999863749".
//
// Infinities and NaNs: "1.#INF", "-1.#INF", "-1.#IND" for the default NaN of
// invalid operations (bits 0xFFF8000000000000), "1.#QNAN" or "-1.#QNAN" for
// any other NaN.  Never fails.

#include "calc/number_text.h"

namespace evap::calc {

NumberText ToText(double value);

}  // namespace evap::calc
