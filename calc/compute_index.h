#pragma once

// The evaporation index of a motor-fuel sample:
//
//     DI = 1.5 × T10 + 3 × T50 + T90 + 11 × O2
//
// ComputeIndex rounds each product to a double, adds ((p1 + p2) + T90) + p3
// in the 80-bit double-extended format (64-bit significand, round to nearest
// even) and rounds the sum once to a double.  Infinities of opposite signs
// give the default NaN (bits 0xFFF8000000000000).
//
// ComputeIndexText converts the four GBK input texts with ToNumber in the
// order O2, T10, T50, T90, computes DI and returns ToText(DI):
//
//     ComputeIndexText("2.7", "53.5", "98.7", "165.3") == "571.35"
//     ComputeIndexText("", "1e400", "-1e400", "")      == "-1.#IND"

#include "calc/number_text.h"

namespace evap::calc {

double ComputeIndex(double o2, double t10, double t50, double t90);

NumberText ComputeIndexText(const char* o2, const char* t10, const char* t50, const char* t90);

}  // namespace evap::calc
