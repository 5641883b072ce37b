#pragma once

// Slow, obviously exact references for the numeric core's tests, on a plain
// big integer.  Nothing here shares code with calc/.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace evap::calc::test {

// A non-negative integer as little-endian 32-bit limbs.
class BigInt {
 public:
  explicit BigInt(std::uint64_t value = 0);
  static BigInt FromDecimal(std::string_view digits);

  BigInt& MultiplySmall(std::uint32_t factor);
  BigInt& MultiplyPow10(int count);
  BigInt& MultiplyPow2(int count);
  std::uint32_t DivideSmall(std::uint32_t divisor);  // returns the remainder
  bool IsZero() const;
  std::string ToDecimal() const;

  friend int Compare(const BigInt& a, const BigInt& b);

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;
};

// The exact decimal value of a finite, positive double: all its significant
// digits and the point's place (value = 0.digits × 10^point).
struct ExactDecimal {
  std::string digits;
  int point;
};
ExactDecimal ExactDecimalOf(double positive);

// The text the result box must show for a double, computed on the exact
// decimal expansion with strings: cut to 18 digits, round to 17, round to 13,
// lay out in "%.13g" form with three exponent digits.
std::string ReferenceText(double value);

// True when `candidate` is the double nearest to digits × 10^exponent (ties
// to even, beyond the largest double infinity, below half the smallest
// subnormal zero), for a positive decimal with at least one non-zero digit.
bool IsNearestDouble(std::string_view digits, std::int64_t exponent, double candidate);

// The seed of a random test: EVAP_TEST_SEED when set, else `fallback`.
std::uint64_t TestSeed(std::uint64_t fallback);

double FromBits(std::uint64_t bits);
std::uint64_t ToBits(double value);

}  // namespace evap::calc::test
