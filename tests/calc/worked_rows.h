#pragma once

// The worked rows of the evaporation index: four input texts as a user types
// them (UTF-8 here; the boxes hold GBK) and the text the result box then
// shows.  The calculation core, the calculate handler, the whole program and
// the command-line calculator are all checked against this one table.

#include <span>

namespace evap::test {

struct WorkedRow {
  const char* o2;
  const char* t10;
  const char* t50;
  const char* t90;
  const char* result;
  const char* why;
};

inline constexpr WorkedRow kWorkedRows[] = {
    {"", "", "", "", "0", "all empty"},
    {"2.5", "55", "100", "170", "580", "integers"},
    {"2.7", "53.5", "98.7", "165.3", "571.35", "the description page's sample"},
    {"0.1", "0.1", "0.1", "0.1", "1.65", "inexact decimals"},
    {"\uFF11\uFF0E\uFF15", "\uFF15\uFF10", "\uFF11\uFF10\uFF10", "\uFF11\uFF16\uFF10", "551.5",
     "full-width 1.5 / 50 / 100 / 160"},
    {"\u3000\uFF12", "", "", "", "22", "ideographic space and full-width 2"},
    {"12abc", "", "", "", "132", "trailing letters"},
    {"1,5", "", "", "", "11", "a comma ends the number"},
    {"3.5e1", "", "", "", "385", "exponent"},
    {"1d2", "", "", "", "1100", "d exponent"},
    {"-1", "", "", "", "-11", "negative"},
    {".5", "5.", "", "", "13", "bare points"},
    {"abc", "-", "+.", "e5", "0", "no numbers"},
    {"-0", "-0", "-0", "-0", "0", "negative zeros"},
    {"1e-400", "", "", "", "0", "underflow"},
    {"", "1e400", "", "", "1.#INF", "overflow"},
    {"", "-1e400", "", "", "-1.#INF", "negative overflow"},
    {"", "1e400", "-1e400", "", "-1.#IND", "infinities of opposite signs"},
    {"", "", "1e308", "", "1.#INF", "the product overflows"},
    {"", "1e308", "5e307", "-1.7e308", "1.3e+308", "the wide sum does not overflow"},
    {"", "", "1e-310", "", "3e-310", "subnormal"},
    {"", "", "", "1234567890123", "1234567890123", "13 digits"},
    {"", "", "", "12345678901234", "1.234567890123e+013", "14 digits"},
    {"", "", "", "0.0001", "0.0001", "fixed form"},
    {"", "", "", "0.00001", "1e-005", "exponent form"},
    {"", "", "", "-0.000012345", "-1.2345e-005", "negative exponent form"},
    {"", "", "", "1234567890122.5", "1234567890123", "half away from zero"},
    {"", "", "", "9999999999999.5", "1e+013", "carry into a new digit"},
    {"", "", "", "1.0719998637485", "1.071999863749", "double rounding"},
    {"0.8813810146971024", "40.611353348063417", "106.97365599057437", "174.43949557296361",
     "565.9726847284", "the wide sum differs from a plain double sum"},
};

}  // namespace evap::test
