#pragma once

namespace evap::calc {

// Puts the floating-point unit into the state the index arithmetic relies
// on: round to nearest, all floating-point exceptions masked (overflow and
// invalid operations give infinities and NaNs instead of traps) and, on an
// x87 unit, 64-bit significand precision.  Pending exception flags are
// cleared.  Called once at start-up; nothing changes the setting afterwards.
void ResetFloatingPointUnit();

}  // namespace evap::calc
