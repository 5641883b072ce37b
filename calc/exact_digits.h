#pragma once

// Digit generation for ToText, kept apart from its rounding and layout.

#include <cstdint>

namespace evap::calc {

// The first 18 significant decimal digits of a finite, non-zero magnitude,
// cut without rounding, and the place of the decimal point:
//
//     magnitude = 0.d1 d2 ... d18 ... × 10^point,   digits = d1 d2 ... d18
//
// so digits lies in [10^17, 10^18).  Example: 1.0719998637485 (the double
// 1.07199986374849998...) gives digits 107199986374849998 and point 1.
struct LeadingDigits {
  std::uint64_t digits;
  int point;
};

LeadingDigits ExactLeadingDigits(double magnitude);

namespace detail {
// The three ways ExactLeadingDigits may take, open to tests: exact 128-bit
// arithmetic (fails outside roughly 1e-5 .. 1e38), a 25-digit correctly
// rounded conversion (fails when a carry may have reached digit 18), and the
// full exact expansion (always succeeds).
bool LeadingDigitsBy128Bits(double magnitude, LeadingDigits& out);
bool LeadingDigitsByRounded25(double magnitude, LeadingDigits& out);
LeadingDigits LeadingDigitsByExpansion(double magnitude);
}  // namespace detail

}  // namespace evap::calc
