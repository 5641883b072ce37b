// Chooses between the x87 unit and the software adder.

#include "calc/extended.h"

#include <cfloat>

#if !defined(EVAP_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) && \
    LDBL_MANT_DIG == 64
// Only x86 builds whose long double has a 64-bit significand add on the x87 unit; defining
// EVAP_SOFT_EXTENDED forces the software adder.
#define EVAP_X87_EXTENDED 1
#else
#define EVAP_X87_EXTENDED 0
#endif

namespace evap::calc {

#if EVAP_X87_EXTENDED

bool UsesSoftwareExtended() {
  return false;
}
double SumOfFour(double a, double b, double c, double d) {
  // Each long double sum rounds to 64 bits only while the x87 precision control is set to 64, as
  // ResetFloatingPointUnit leaves it.
  long double sum = static_cast<long double>(a) + static_cast<long double>(b);
  sum += static_cast<long double>(c);
  sum += static_cast<long double>(d);
  return static_cast<double>(sum);
}

#else

bool UsesSoftwareExtended() {
  return true;
}
double SumOfFour(double a, double b, double c, double d) {
  Extended80 sum = soft::Add(soft::FromDouble(a), soft::FromDouble(b));
  sum = soft::Add(sum, soft::FromDouble(c));
  return soft::ToDouble(soft::Add(sum, soft::FromDouble(d)));
}

#endif

}  // namespace evap::calc
