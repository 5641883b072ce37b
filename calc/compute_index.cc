#include "calc/compute_index.h"

#include <cfloat>

#include "calc/extended.h"
#include "calc/to_number.h"
#include "calc/to_text.h"

// The products must be rounded to double once each, not held wider.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

namespace evap::calc {

double ComputeIndex(double o2, double t10, double t50, double t90) {
  // Step 1: each product rounded once to a double.
  double p1 = t10 * 1.5;
  double p2 = t50 * 3.0;
  double p3 = o2 * 11.0;
  // Step 2: ((p1 + p2) + T90) + p3, each sum rounded to 64 significant bits;
  // step 3: one rounding to a double.
  return SumOfFour(p1, p2, t90, p3);
}

NumberText ComputeIndexText(const char* o2, const char* t10, const char* t50, const char* t90) {
  double o2_value = ToNumber(o2);
  double t10_value = ToNumber(t10);
  double t50_value = ToNumber(t50);
  double t90_value = ToNumber(t90);
  return ToText(ComputeIndex(o2_value, t10_value, t50_value, t90_value));
}

}  // namespace evap::calc
