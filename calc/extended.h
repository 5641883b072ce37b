#pragma once

// The 80-bit double-extended format: sign, 15-bit biased exponent and a
// 64-bit significand with an explicit integer bit.  The index sum is carried
// in it, each addition rounded to 64 significant bits, to nearest, ties to
// even.  Its exponent range is so wide that no sum of doubles overflows or
// becomes subnormal in it.
//
// Two implementations stand behind SumOfFour: the processor's x87 type
// where `long double` has a 64-bit significand, and the software adder
// everywhere else (and when the build forces it).  Both give the same bits,
// NaN propagation included (a NaN operand comes out quiet; a quiet NaN wins
// over a signalling one, else the larger significand; infinities of opposite
// signs give the default NaN, sign set, quiet bit only).

#include <cstdint>

namespace evap::calc {

struct Extended80 {
  std::uint16_t sign_exponent = 0;  // bit 15 sign, bits 0..14 biased exponent
  std::uint64_t significand = 0;    // bit 63 is the explicit integer bit

  friend bool operator==(const Extended80&, const Extended80&) = default;
};

// True when this build adds with the software adder.
bool UsesSoftwareExtended();

// ((a + b) + c) + d with each sum rounded to 64 significant bits, then
// rounded once to a double: the index sum in one call.
double SumOfFour(double a, double b, double c, double d);

// The software adder and conversions, available in every build so that tests
// can hold them against the x87 unit bit for bit.
namespace soft {
// The exact extended value of a double (a signalling NaN comes out quiet).
Extended80 FromDouble(double value);
// The double nearest to an extended value, ties to even; beyond the largest
// double it is infinity of its sign, tiny values become subnormals or zero.
double ToDouble(Extended80 value);
// a + b rounded to 64 significant bits, to nearest, ties to even.
Extended80 Add(Extended80 a, Extended80 b);
}  // namespace soft

}  // namespace evap::calc
