/*
 * Tests ToNumber, which reads the longest number at the start of a GBK text into a double. It
 * checks fixed rows and, through test::IsNearestDouble, an exact big-integer check of correct
 * rounding. The rows cover syntax (white space, signs, points, e and d exponents, exponent
 * clamping), signed zeros, overflow, underflow and full-width GBK forms. The random tests draw
 * decimals across the normal, subnormal and overflow ranges, and the hard cases sit on or next to
 * rounding ties. Results are compared as bit patterns, so -0.0 and 0.0 count as different.
 */
#include "calc/to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "tests/calc/reference.h"

namespace evap::calc {
namespace {

using test::FromBits;
using test::ToBits;

// Full-width GBK forms used below.
#define FW_0 "\xA3\xB0"
#define FW_1 "\xA3\xB1"
#define FW_2 "\xA3\xB2"
#define FW_5 "\xA3\xB5"
#define FW_7 "\xA3\xB7"
#define FW_POINT "\xA3\xAE"
#define FW_PLUS "\xA3\xAB"
#define FW_MINUS "\xA3\xAD"
#define FW_E "\xA3\xC5"
#define FW_e "\xA3\xE5"
#define FW_D "\xA3\xC4"
#define FW_d "\xA3\xE4"
#define IDEOGRAPHIC_SPACE "\xA1\xA1"

constexpr double kInf = std::numeric_limits<double>::infinity();

// One expectation: the input text, the exact double wanted and a description that SCOPED_TRACE
// shows on failure.
struct Row {
  std::string text;
  double expected;
  const char* why;
};

void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    double got = ToNumber(row.text.c_str());
    // Comparing bits rather than values tells the two zeros apart and demands the exact double.
    EXPECT_EQ(ToBits(got), ToBits(row.expected)) << "text \"" << row.text << "\" gave " << got;
  }
}

// An exponent letter counts only when digits follow it, optionally after a sign; otherwise the
// number ends before the letter, so "1e+" gives 1. The letters d and D act like e, and "0x1A"
// stops at the x after reading 0.
TEST(ToNumberTest, ReadsTheLongestNumberAtTheStart) {
  ExpectRows({
      {"", 0.0, "empty text"},
      {"  12.5", 12.5, "leading spaces"},
      {"\t-3", -3.0, "a tab, then a sign"},
      {"\n\v\f\r 7", 7.0, "every white-space byte"},
      {"00012", 12.0, "leading zeros"},
      {"12abc", 12.0, "trailing letters"},
      {"1,5", 1.0, "a comma is no decimal point"},
      {"1 000", 1.0, "a space ends the number"},
      {"1.2.3", 1.2, "a second point ends it"},
      {"1+2", 1.0, "a second sign ends it"},
      {".5", 0.5, "no integer digits"},
      {"5.", 5.0, "no fraction digits"},
      {"+7", 7.0, "plus sign"},
      {"3.5e1", 35.0, "e exponent"},
      {"3.5E+1", 35.0, "E with sign"},
      {"3.5d1", 35.0, "d exponent"},
      {"3.5D1", 35.0, "D exponent"},
      {"350e-1", 35.0, "negative exponent"},
      {"1e0005", 100000.0, "exponent with leading zeros"},
      {"1e", 1.0, "letter without digits"},
      {"1e+", 1.0, "letter and sign without digits"},
      {"1ex", 1.0, "letter followed by a letter"},
      {"1e 5", 1.0, "space after the letter"},
      {"1.e5", 100000.0, "point right before the exponent"},
      {"0x1A", 0.0, "no hexadecimal form"},
  });
}

TEST(ToNumberTest, TextsWithoutANumberArePositiveZero) {
  for (const char* text :
       {"-", "- 5", "--5", "+.", ".", "e5", "abc", "inf", "nan", "+-1", " ", "-.e1"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ToBits(ToNumber(text)), ToBits(0.0));
  }
}

// Zero keeps its written sign even under a huge exponent, and so does a result that underflows.
// The two rows just above and below half the smallest subnormal, 2^-1075, fall on either side of
// the rounding to zero.
TEST(ToNumberTest, SignedZerosOverflowAndUnderflow) {
  ExpectRows({
      {"-0", -0.0, "negative zero"},
      {"-0.000e5", -0.0, "zero digits keep the written sign"},
      {"0e99999", 0.0, "zero with a huge exponent"},
      {"-0e-99999", -0.0, "negative zero with a huge negative exponent"},
      {"1e400", kInf, "overflow"},
      {"-1e400", -kInf, "negative overflow"},
      {"1e99999999999", kInf, "an exponent far beyond the clamp"},
      {"1e-400", 0.0, "underflow"},
      {"-1e-400", -0.0, "negative underflow"},
      {"1e-310", 1e-310, "a subnormal"},
      {"4.9406564584124654e-324", FromBits(1), "the smallest subnormal"},
      {"2.4703282292062328e-324", FromBits(1), "just above half the smallest subnormal"},
      {"2.4703282292062327e-324", 0.0, "just below half the smallest subnormal"},
      {"1.7976931348623157e308", FromBits(0x7FEFFFFFFFFFFFFF), "the largest double"},
      {"1.7976931348623159e308", kInf, "above the overflow threshold"},
  });
}

TEST(ToNumberTest, TheExponentIsClampedAt5201) {
  // The clamp limits only the written exponent; written digits still shift the value. A 1 followed
  // by these 5300 zeros, with e-5300 clamped to e-5201, leaves 10^5300 × 10^-5201 = 10^99.
  const std::string zeros(5300, '0');
  ExpectRows({
      // 5201 leading zeros after the point bring 1e5201 back to 1e0 only
      // if the clamp were not there; with it the exponent stays 5201.
      {"0." + std::string(5199, '0') + "1e5201", 10.0, "0.(5199 zeros)1 × 10^5201 is 10"},
      {"0." + std::string(5200, '0') + "1e5300", 1.0, "5300 clamps to 5201: 1"},
      {"1" + zeros + "e-5300", 1e99, "5300 zeros × 10^-5201 is 1e99"},
      {"1e5200", kInf, "below the clamp, still infinite"},
      {"1e-" + std::string(40, '9'), 0.0, "forty nines"},
      {"1e" + std::string(40, '9') + "x", kInf, "forty nines, then a letter"},
  });
}

// Full-width digits, signs, the full stop, the exponent letters and the ideographic space read as
// their ASCII forms and can be mixed with ASCII. A lead byte also takes the byte after it, so an
// ASCII digit right after a lone lead byte is lost and the text reads 0.
TEST(ToNumberTest, FullWidthFormsReadAsAscii) {
  ExpectRows({
      {FW_1 FW_2 FW_POINT FW_5, 12.5, "full-width digits and full stop"},
      {IDEOGRAPHIC_SPACE FW_7, 7.0, "ideographic space"},
      {FW_PLUS FW_5, 5.0, "full-width plus"},
      {FW_MINUS FW_5, -5.0, "full-width minus"},
      {FW_5 FW_e FW_2, 500.0, "full-width e"},
      {FW_5 FW_E FW_2 " " FW_d FW_D, 500.0, "full-width E"},
      {FW_5 FW_d FW_MINUS FW_1, 0.5, "full-width d and minus in the exponent"},
      {FW_5 FW_D FW_1, 50.0, "full-width D"},
      {"1" FW_0 "." FW_5, 10.5, "full-width and ASCII mixed"},
      {"5\xA3", 5.0, "a lead byte at the very end is dropped"},
      {"5\xA1\xA3"
       "5",
       5.0, "the ideographic full stop is no point"},
      {"1\xA3\xAC"
       "5",
       1.0, "the full-width comma is a comma"},
      {"\xA3"
       "5",
       0.0, "a lead byte pairs with the ASCII digit after it"},
      {"\xB0\xA1"
       "5",
       0.0, "an ideograph ends the text's number"},
      {"\xA1\xAB"
       "5",
       0.0, "full-width tilde becomes a tilde"},
  });
}

// Random decimals of 1 to 24 digits, wide exponents, and the subnormal and
// overflow ranges, each checked against the exact reference.
TEST(ToNumberTest, RandomDecimalsGiveTheNearestDouble) {
  std::uint64_t seed = test::TestSeed(20261211);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (set EVAP_TEST_SEED to repeat)");
  std::mt19937_64 random(seed);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int i = 0; i < 20000; ++i) {
    int count = pick(1, 24);
    // The first digit is 1 to 9, so the decimal is never zero, as IsNearestDouble requires.
    std::string digits(1, static_cast<char>('1' + pick(0, 8)));
    for (int k = 1; k < count; ++k)
      digits += static_cast<char>('0' + pick(0, 9));
    // One draw in four uses exponents -345 to -300, which with up to 24 digits reach the
    // subnormals and underflow. One in four uses 280 to 310, around overflow, and the rest use -40
    // to 40.
    int exponent = i % 4 == 0 ? pick(-345, -300) : i % 4 == 1 ? pick(280, 310) : pick(-40, 40);
    std::string text = digits + "e" + std::to_string(exponent);
    double got = ToNumber(text.c_str());
    ASSERT_TRUE(test::IsNearestDouble(digits, exponent, got)) << text << " gave " << got;
  }
}

// What a lab types: plain decimals of up to 19 digits with or without a
// point (".5" and "5." too), a sign now and then, in ASCII or full-width;
// they take the one-pass reader.
TEST(ToNumberTest, RandomPlainDecimalsGiveTheNearestDouble) {
  std::uint64_t seed = test::TestSeed(20261212);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (set EVAP_TEST_SEED to repeat)");
  std::mt19937_64 random(seed);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int i = 0; i < 20000; ++i) {
    const bool full_width = i % 3 == 0;
    const bool negative = i % 5 == 0;
    const int count = pick(1, 19);
    const int point_at = pick(0, count);  // digits before the point
    std::string digits;
    std::string text = negative ? (full_width ? FW_MINUS : "-") : "";
    for (int k = 0; k <= count; ++k) {
      // The point goes before the digit at point_at, so point_at 0 gives ".5". When the point
      // would follow the last digit it is written only on even draws, so both "5" and "5." appear.
      if (k == point_at && (point_at < count || i % 2 == 0)) text += full_width ? FW_POINT : ".";
      if (k == count) break;
      const int digit = pick(0, 9);
      digits += static_cast<char>('0' + digit);
      text += full_width ? std::string{'\xA3', static_cast<char>(0xB0 + digit)}
                         : std::string(1, static_cast<char>('0' + digit));
    }
    // All-zero digit strings are skipped, because IsNearestDouble needs a non-zero digit.
    if (digits.find_first_not_of('0') == std::string::npos) continue;
    const double got = ToNumber(text.c_str());
    // The sign is checked on its own, and the magnitude against digits × 10^(point_at − count).
    // For example, "1.25" has count 3 and point_at 1, so it is checked as 125 × 10^-2.
    ASSERT_EQ(std::signbit(got), negative) << text;
    ASSERT_TRUE(test::IsNearestDouble(digits, point_at - count, std::fabs(got)))
        << text << " gave " << got;
  }
}

TEST(ToNumberTest, HardCasesGiveTheNearestDouble) {
  struct Case {
    std::string digits;
    int exponent;
    const char* why;
  };
  // Each case is judged by the exact reference rather than a stored double. The cases sit on exact
  // ties or just off them, at the subnormal and overflow edges, or need thousands of digits to
  // decide.
  std::vector<Case> cases = {
      {"9007199254740993", 0, "2^53 + 1, halfway: ties to even"},
      {"9007199254740995", 0, "2^53 + 3, halfway: ties to even upward"},
      {"90071992547409930000000000000000000001", -22, "just above halfway"},
      {"2470328229206232720882538", -348, "exactly half the smallest subnormal, ties to zero"},
      {"7410984687618698162648531893023320585475897039214487", -375, "halfway between subnormals"},
      {"17976931348623158079372897140530341507993413271003782693617377898044496829276475"
       "09424950519023446981637628106680612864452617117722099858697452497516040966212045"
       "21694213536054467467316001224349946633302962221213217148722117101097262452127840"
       "65542752849376087124000",
       -224, "a long mantissa near the largest double"},
      {std::string(5000, '3'), -5000, "5,000 digits"},
      {"1" + std::string(4000, '0') + "1", -4001, "a 1 beyond 4,000 zeros"},
      {"22250738585072011", -324, "near the smallest normal"},
      {"22250738585072012", -324, "near the smallest normal, other side"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string text = c.digits + "e" + std::to_string(c.exponent);
    double got = ToNumber(text.c_str());
    EXPECT_TRUE(test::IsNearestDouble(c.digits, c.exponent, got)) << got;
  }
}

TEST(ToNumberTest, PowersOfTenAreExact) {
  // The loop checks every exponent from -330 to 310, running through the subnormals into zero and
  // past the largest double into infinity.
  for (int exponent = -330; exponent <= 310; ++exponent) {
    std::string text = "1e" + std::to_string(exponent);
    double got = ToNumber(text.c_str());
    ASSERT_TRUE(test::IsNearestDouble("1", exponent, got)) << text;
  }
}

}  // namespace
}  // namespace evap::calc
