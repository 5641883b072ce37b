/*
 * Checks the software 80-bit extended adder and its double conversions, first against hand-worked
 * results and then, on x86 builds whose long double is the x87 format with a 64-bit significand,
 * against the x87 unit itself, bit for bit. Load and Store move an Extended80 into and out of a
 * long double through its memory layout. OperandMaker supplies random operands that lean toward
 * the hard cases. Each hardware test calls ResetFloatingPointUnit first, so the unit rounds to
 * nearest at full precision. Results are compared as Describe strings, so the sign, the exponent
 * and every significand bit must match, not just the numeric value.
 */
#include "calc/extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "calc/fpu.h"
#include "tests/calc/reference.h"

namespace evap::calc {
namespace {

using test::FromBits;
using test::ToBits;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// Prints the sign/exponent field and the significand in hex, so a failed comparison shows the raw
// encoding, including NaN payloads and the sign of zero.
std::string Describe(Extended80 x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.sign_exponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

TEST(ExtendedTest, SoftwareAdderBasics) {
  auto ext = [](double d) { return soft::FromDouble(d); };
  auto sum = [&](double a, double b) { return soft::ToDouble(soft::Add(ext(a), ext(b))); };
  EXPECT_EQ(sum(1.5, 2.25), 3.75);
  EXPECT_EQ(ToBits(sum(1.0, -1.0)), ToBits(0.0)) << "exact cancellation is +0";
  EXPECT_EQ(ToBits(sum(-0.0, -0.0)), ToBits(-0.0));
  EXPECT_EQ(ToBits(sum(-0.0, 0.0)), ToBits(0.0));
  // 1 + 2^-64 is a tie between 1 and 1 + 2^-63: to even, so 1.
  Extended80 tiny{static_cast<std::uint16_t>(16383 - 64), kIntegerBit};
  EXPECT_EQ(soft::Add(ext(1.0), tiny), ext(1.0));
  // 1e308 + 5e307×3 does not overflow in the wide format.
  Extended80 big = soft::Add(ext(1.5e308), ext(1.5e308));
  EXPECT_EQ(soft::ToDouble(soft::Add(big, ext(-1.7e308))), 1.3e308);
  Extended80 nan = soft::Add(ext(INFINITY), ext(-INFINITY));
  // Infinity minus infinity gives the default NaN: sign set, exponent all ones, integer and quiet
  // bits set and no payload. Narrowed to double it keeps the sign, which gives 0xFFF8000000000000.
  EXPECT_EQ(nan, (Extended80{0xFFFF, kIntegerBit | kQuietBit}));
  EXPECT_EQ(ToBits(soft::ToDouble(nan)), 0xFFF8000000000000u);
}

TEST(ExtendedTest, ConversionsAreExact) {
  // The set spans both zeros, a subnormal, the smallest subnormal and the largest double; the
  // wider format holds each exactly, so the round trip must give back the same bits.
  for (double d : {0.0, -0.0, 1.0, -2.5, 1e-310, FromBits(1), 1.7976931348623157e308}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(ToBits(soft::ToDouble(soft::FromDouble(d))), ToBits(d));
  }
  // A signalling NaN comes out quiet, payload kept.
  Extended80 nan = soft::FromDouble(FromBits(0x7FF0000000000123));
  // The double's 52 fraction bits sit directly below the explicit integer bit, 63 − 52 = 11 places
  // up, so payload 0x123 lands at 0x123 << 11, next to the quiet bit that is now set.
  EXPECT_EQ(nan.significand, kIntegerBit | kQuietBit | (std::uint64_t{0x123} << 11));
}

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

// Builds the x87 memory image: the 8-byte significand first, then the 2-byte sign/exponent, with
// any further padding bytes of the long double left zero.
long double Load(Extended80 x) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x.significand, 8);
  std::memcpy(bytes + 8, &x.sign_exponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The reverse of Load: it reads back the first ten bytes and ignores the padding.
Extended80 Store(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  Extended80 x;
  std::memcpy(&x.significand, bytes, 8);
  std::memcpy(&x.sign_exponent, bytes + 8, 2);
  return x;
}

// Operands of every kind the adder may meet, biased toward the hard ones.
class OperandMaker {
 public:
  explicit OperandMaker(std::uint64_t seed) : random_(seed) {}

  // `other` gives the exponent for the cases that need operands of close magnitude, which drives
  // alignment shifts, cancellation and rounding ties. Cases 10 to 15 all fall to the double-range
  // default, so that kind is drawn most often.
  Extended80 Next(const Extended80& other) {
    std::uint16_t sign = (random_() & 1) ? 0x8000 : 0;
    std::uint64_t significand = random_() | kIntegerBit;
    int exponent = other.sign_exponent & 0x7FFF;
    switch (random_() % 16) {
      case 0:
        return {static_cast<std::uint16_t>(sign), 0};  // zero
      case 1:
        return {static_cast<std::uint16_t>(sign | 0x7FFF), kIntegerBit};  // infinity
      case 2:
        return {static_cast<std::uint16_t>(sign | 0x7FFF), significand};  // NaN
      case 3:
        // The exponent field is zero and the significand is shifted right by one to 63 places, so
        // the explicit integer bit is clear.
        return {sign, significand >> (1 + random_() % 63)};  // denormal
      case 4:
        return {static_cast<std::uint16_t>(sign | (random_() % 0x7FFE + 1)), significand};
      case 5:  // cancellation: the other operand with its sign flipped and low bits changed
        // XOR with a random value shifted right by zero to 63 places changes a run of low bits of
        // random width, leaving two operands close in magnitude and opposite in sign.
        return {static_cast<std::uint16_t>(other.sign_exponent ^ 0x8000),
                other.significand ^ (random_() >> (random_() % 64))};
      case 6:
      case 7: {  // near the other operand's exponent
        int e = std::clamp(exponent + static_cast<int>(random_() % 140) - 70, 1, 0x7FFE);
        return {static_cast<std::uint16_t>(sign | e), significand};
      }
      case 8:  // a double, as the index sum meets them
        return soft::FromDouble(FromBits(random_()));
      case 9:  // a single-bit significand: exact ties
        // A lone bit 64 places below the other operand's leading bit is exactly half a unit in the
        // last place of a 64-bit sum; 63 and 62 places land just above that tie.
        return {static_cast<std::uint16_t>(
                    sign | std::clamp(exponent - 64 + static_cast<int>(random_() % 3), 1, 0x7FFE)),
                kIntegerBit};
      default: {  // a double-range value
        // The bias 16383, minus 1075 up to plus 1024, covers double exponents from the subnormals
        // to overflow. A quarter of these keep only the top 24 significand bits, giving short
        // significands.
        int e = 16383 + static_cast<int>(random_() % 2100) - 1075;
        return {static_cast<std::uint16_t>(sign | e),
                random_() % 4 == 0 ? kIntegerBit | (random_() << 40) : significand};
      }
    }
  }

 private:
  std::mt19937_64 random_;
};

TEST(ExtendedTest, SoftwareAdderMatchesTheX87UnitBitForBit) {
  ResetFloatingPointUnit();
  std::uint64_t seed = test::TestSeed(20261211);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (set EVAP_TEST_SEED to repeat)");
  OperandMaker maker(seed);
  // The operands form a chain: each a is drawn near the previous b, and each b near a, starting
  // from 1.0.
  Extended80 previous{0x3FFF, kIntegerBit};
  for (int i = 0; i < 1'000'000; ++i) {
    Extended80 a = maker.Next(previous);
    Extended80 b = maker.Next(a);
    previous = b;
    Extended80 hardware = Store(Load(a) + Load(b));
    Extended80 software = soft::Add(a, b);
    ASSERT_EQ(Describe(software), Describe(hardware)) << Describe(a) << " + " << Describe(b);
    double hardware_double = static_cast<double>(Load(hardware));
    ASSERT_EQ(ToBits(soft::ToDouble(hardware)), ToBits(hardware_double)) << Describe(hardware);
  }
}

// Covers the non-normal encodings (pseudo-infinity, pseudo-NaN, unnormal, pseudo-denormal) and
// NaNs that differ in sign, quiet bit or payload, added in every ordered pair. This pins down
// which NaN the unit returns and how it treats each odd encoding.
TEST(ExtendedTest, SoftwareAdderMatchesTheX87UnitOnOddOperands) {
  ResetFloatingPointUnit();
  const Extended80 quiet{0x7FFF, 0xC000000000000123};
  const Extended80 signalling{0x7FFF, 0x8000000000000123};
  const Extended80 one{0x3FFF, kIntegerBit};
  const Extended80 operands[] = {
      quiet,
      {0xFFFF, 0xC000000000000123},  // the same NaN, negative
      signalling,
      {0xFFFF, 0x8000000000000123},
      {0x7FFF, 0xC000000000000124},
      {0x7FFF, 0},                   // pseudo-infinity
      {0x7FFF, 0x4000000000000000},  // pseudo-NaN
      {0x3FFF, 0x4000000000000000},  // unnormal
      {0x0000, kIntegerBit},         // pseudo-denormal
      {0x8000, 0x0000000000000001},  // the smallest denormal, negative
      {0xFFFF, kIntegerBit},         // minus infinity
      one,
      {0x8000, 0},
  };
  for (const Extended80& a : operands) {
    for (const Extended80& b : operands) {
      Extended80 hardware = Store(Load(a) + Load(b));
      EXPECT_EQ(Describe(soft::Add(a, b)), Describe(hardware))
          << Describe(a) << " + " << Describe(b);
      EXPECT_EQ(ToBits(soft::ToDouble(a)), ToBits(static_cast<double>(Load(a)))) << Describe(a);
    }
  }
}

// Widening random bit patterns, NaNs included, must give the same encoding as the x87 load.
TEST(ExtendedTest, DoubleConversionsMatchTheX87Unit) {
  ResetFloatingPointUnit();
  std::mt19937_64 random(test::TestSeed(11));
  for (int i = 0; i < 200'000; ++i) {
    double d = FromBits(random());
    ASSERT_EQ(Describe(soft::FromDouble(d)), Describe(Store(static_cast<long double>(d))))
        << std::hexfloat << d;
  }
}

#endif

// The software adder is expected exactly when the build forces it with EVAP_SOFT_EXTENDED_BUILD,
// or when long double is not the x87 format.
TEST(ExtendedTest, TheBuildPicksTheExpectedAdder) {
#if defined(EVAP_SOFT_EXTENDED_BUILD) || \
    !((defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64)
  EXPECT_TRUE(UsesSoftwareExtended());
#else
  EXPECT_FALSE(UsesSoftwareExtended());
#endif
}

}  // namespace
}  // namespace evap::calc
