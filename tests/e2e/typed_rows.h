#pragma once

// The rows the end-to-end tests type into the calculator's four boxes, with
// the result the result box must show: the sample, full-width input,
// letters and empty boxes, and the extreme values of the extended sum.

namespace evap::e2e {

struct TypedRow {
  const char* values[4];
  const char* result;
  const char* why;
};

inline constexpr TypedRow kTypedRows[] = {
    {{"2.7", "53.5", "98.7", "165.3"}, "571.35", "the sample of the description page"},
    {{"\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95", "\xEF\xBC\x95\xEF\xBC\x90",
      "\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x90", "\xEF\xBC\x91\xEF\xBC\x96\xEF\xBC\x90"},
     "551.5",
     "full-width digits and point"},
    {{"12abc", "", "", ""}, "132", "letters end the number; empty boxes count 0"},
    {{"", "1e400", "-1e400", ""}, "-1.#IND", "infinities of both signs"},
    {{"", "1e308", "5e307", "-1.7e308"}, "1.3e+308", "the extended sum does not overflow"},
};

}  // namespace evap::e2e
