/*
 * Tests ToText, which lays out a double in "%.13g" style with three exponent digits and prints
 * infinities and NaNs in #INF, #IND and #QNAN forms. Fixed rows show rounding, trimming and the
 * switch between fixed and exponent form. Random values are held against test::ReferenceText,
 * which rounds the exact decimal expansion as a string. The last two tests reach into detail:: for
 * the 128-bit and rounded-25-digit ways to the leading 18 digits, and check each against the full
 * expansion wherever it reports that it applies.
 */
#include "calc/to_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "calc/exact_digits.h"
#include "tests/calc/reference.h"

namespace evap::calc {
namespace {

using test::FromBits;
using test::ToBits;

// One expectation for ToText: the value, the expected text and a description for SCOPED_TRACE.
struct Row {
  double value;
  const char* expected;
  const char* why;
};

TEST(ToTextTest, WorkedExamples) {
  const Row rows[] = {
      {580, "580", "an integer"},
      {571.35, "571.35", "the description page's sample"},
      {1.0 / 3, "0.3333333333333", "13 digits"},
      {2.0 / 3, "0.6666666666667", "rounded up"},
      {0.1 + 0.2, "0.3", "0.30000000000000004"},
      {99.9999999999999, "100", "rounding carries into a new digit"},
      {0.0001, "0.0001", "smallest fixed exponent"},
      {0.00012345678901234, "0.0001234567890123", "13 digits after leading zeros"},
      {0.00001, "1e-005", "three exponent digits"},
      {-0.000025, "-2.5e-005", "negative, exponent form"},
      {1234567890123, "1234567890123", "largest fixed exponent"},
      {12345678901234, "1.234567890123e+013", "exponent form above 13 digits"},
      {123456789012.34567, "123456789012.3", "fixed form, rounded"},
      {1234567890122.5, "1234567890123", "halves round away from zero"},
      {9999999999999.5, "1e+013", "carry into exponent form"},
      {1.0719998637485, "1.071999863749", "double rounding: 17 digits, then 13"},
      {1e100, "1e+100", "a power of ten"},
      {FromBits(0x7FEFFFFFFFFFFFFF), "1.797693134862e+308", "the largest double"},
      {FromBits(1), "4.940656458412e-324", "the smallest subnormal"},
      {-0.0, "0", "negative zero shows no sign"},
      {0.0, "0", "zero"},
      {-11, "-11", "negative integer"},
      {1.5, "1.5", "plain fraction"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(ToText(row.value).str(), row.expected);
  }
}

TEST(ToTextTest, InfinitiesAndNaNs) {
  // Only the exact default-NaN pattern shows -1.#IND. Any other negative NaN, with a payload or
  // not, shows -1.#QNAN, and a signalling NaN shows as quiet.
  const Row rows[] = {
      {std::numeric_limits<double>::infinity(), "1.#INF", "plus infinity"},
      {-std::numeric_limits<double>::infinity(), "-1.#INF", "minus infinity"},
      {FromBits(0xFFF8000000000000), "-1.#IND", "the default NaN of invalid operations"},
      {FromBits(0x7FF8000000000000), "1.#QNAN", "a positive quiet NaN"},
      {FromBits(0xFFF8000000000001), "-1.#QNAN", "a negative NaN with a payload"},
      {FromBits(0x7FF0000000000001), "1.#QNAN", "a signalling NaN"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(ToText(row.value).str(), row.expected);
  }
}

TEST(ToTextTest, LayoutBoundaries) {
  // Fixed form holds for decimal exponents -4 to 12, judged after rounding to 13 digits. So a
  // value just under 1e-4 that rounds up to it prints 0.0001, while 1e13 itself switches to
  // exponent form.
  const Row rows[] = {
      {0.00009999999999999, "9.999999999999e-005", "just below 1e-4"},
      {0.00009999999999999999, "0.0001", "rounds up into fixed form"},
      {9999999999999.4, "9999999999999", "just below 1e13"},
      {1e13, "1e+013", "1e13"},
      {1.000000000001, "1.000000000001", "13 digits exactly"},
      {1.0000000000001, "1", "the 14th digit is cut"},
      {123.45000000000000284, "123.45", "trailing zeros trimmed"},
      {1e-100, "1e-100", "negative three-digit exponent"},
      {-1.234567890123e-308, "-1.234567890123e-308", "the longest text"},
      {1e21, "1e+021", "large, through the 128-bit division"},
      {5e-324 * 3, "1.482196937524e-323", "a subnormal"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(ToText(row.value).str(), row.expected);
  }
}

// Random bit patterns of every range, and decimal-looking values at the 13-
// and 17-digit rounding boundaries, against the string-based reference.
TEST(ToTextTest, RandomDoublesMatchTheExactReference) {
  std::uint64_t seed = test::TestSeed(20261211);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (set EVAP_TEST_SEED to repeat)");
  std::mt19937_64 random(seed);
  for (int i = 0; i < 20000; ++i) {
    double value;
    switch (i % 4) {
      case 0:  // any finite double
        do
          value = FromBits(random());
        while (!std::isfinite(value));
        break;
      case 1:  // a lab-sized value
        // A 53-bit integer scaled by 2^0 down to 2^-59.
        value = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60));
        break;
      case 2: {  // near a 13-digit halfway point: d.ddddddddddddd5 × 10^k
        // A 13-digit integer plus 0.5 has 5 as its 14th digit, a tie for 13-digit rounding.
        // Scaling by 10^-25 up to 10^14 moves it slightly off that tie, one way or the other.
        double base = static_cast<double>(random() % 9'000'000'000'000 + 1'000'000'000'000) + 0.5;
        value = base * std::pow(10.0, static_cast<int>(random() % 40) - 25);
        break;
      }
      default:  // a subnormal
        // Clearing the top 12 bits clears the sign and the exponent field, giving a positive
        // subnormal, or zero.
        value = FromBits(random() >> 12);
        break;
    }
    ASSERT_EQ(ToText(value).str(), test::ReferenceText(value)) << std::hexfloat << value;
  }
}

// The three ways to the leading digits agree wherever each applies.
TEST(ToTextTest, DigitPathsAgree) {
  std::mt19937_64 random(test::TestSeed(7));
  int by128 = 0;
  int by25 = 0;
  for (int i = 0; i < 20000; ++i) {
    double value;
    do
      value = std::fabs(FromBits(random()));
    while (!std::isfinite(value) || value == 0);
    if (i % 2 == 0)
      value = std::ldexp(value, -std::ilogb(value) + static_cast<int>(random() % 140) - 20);
    LeadingDigits exact = detail::LeadingDigitsByExpansion(value);
    LeadingDigits out;
    // Each detail way returns false when it cannot decide, and only the cases it accepts are
    // compared with the expansion.
    if (detail::LeadingDigitsBy128Bits(value, out)) {
      ++by128;
      ASSERT_EQ(out.digits, exact.digits) << std::hexfloat << value;
      ASSERT_EQ(out.point, exact.point) << std::hexfloat << value;
    }
    if (detail::LeadingDigitsByRounded25(value, out)) {
      ++by25;
      ASSERT_EQ(out.digits, exact.digits) << std::hexfloat << value;
      ASSERT_EQ(out.point, exact.point) << std::hexfloat << value;
    }
  }
  // The counts confirm that each way accepted a real share of the draws, so the agreement checks
  // were not empty.
  EXPECT_GT(by128, 4000);  // both paths were really taken
  EXPECT_GT(by25, 19000);
}

TEST(ToTextTest, Rounded25HandsOnWhenDigits19To25AreZero) {
  // Zeros there may be a carry into digit 18 or the exact digits: only the
  // full expansion can tell, so the 25-digit way declines.
  LeadingDigits out;
  // The digits hold the leading 18 decimal digits as an integer, and point places them: the value
  // is 0.digits × 10^point.
  ASSERT_TRUE(detail::LeadingDigitsByRounded25(0.3, out));  // 0.2999999999999999888977697...
  EXPECT_EQ(out.digits, 299999999999999988u);
  EXPECT_EQ(out.point, 0);
  // 0.5 is exact, so digits 19 to 25 are zero and the 25-digit way declines, leaving the answer to
  // the full expansion.
  EXPECT_FALSE(detail::LeadingDigitsByRounded25(0.5, out));
  EXPECT_EQ(ExactLeadingDigits(0.5).digits, 500000000000000000u);
  EXPECT_EQ(ExactLeadingDigits(0.5).point, 0);
  // 542325024115635570 9999999 5308…: rounded to 25 digits it carries into
  // digit 18 and would read 542325024115635571.
  const double carried = std::ldexp(7177611930412911.0, 76);
  EXPECT_FALSE(detail::LeadingDigitsByRounded25(carried, out));
  EXPECT_EQ(ExactLeadingDigits(carried).digits, 542325024115635570u);
  EXPECT_EQ(ExactLeadingDigits(carried).point, 39);
  EXPECT_EQ(ToText(carried).str(), "5.423250241156e+038");
}

}  // namespace
}  // namespace evap::calc
