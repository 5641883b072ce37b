// The software double-extended adder: exact alignment in 128 bits with a
// jammed sticky bit, one rounding to 64 bits, to nearest, ties to even.

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "calc/extended.h"

namespace evap::calc::soft {
namespace {

using U128 = unsigned __int128;

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr Extended80 kDefaultNaN{0xFFFF, kIntegerBit | kQuietBit};

bool Sign(Extended80 x) {
  return (x.sign_exponent & 0x8000) != 0;
}
int Exponent(Extended80 x) {
  return x.sign_exponent & 0x7FFF;
}
std::uint16_t SignBit(bool negative) {
  return negative ? 0x8000 : 0;
}

bool IsNaN(Extended80 x) {
  return Exponent(x) == kMaxExponent && (x.significand & ~kIntegerBit) != 0;
}
bool IsInfinity(Extended80 x) {
  return Exponent(x) == kMaxExponent && (x.significand & ~kIntegerBit) == 0;
}
// Encodings the x87 unit refuses as operands: a non-zero exponent without
// the integer bit (unnormals, pseudo-infinities, pseudo-NaNs).
bool IsUnsupported(Extended80 x) {
  return Exponent(x) != 0 && (x.significand & kIntegerBit) == 0;
}

Extended80 Quiet(Extended80 x) {
  return {x.sign_exponent, x.significand | kQuietBit};
}

// NaN operands, as the x87 unit picks them: a lone NaN comes out quiet; of a
// quiet and a signalling NaN the quiet one wins; of two alike, the larger
// significand.
Extended80 PropagateNaN(Extended80 a, Extended80 b) {
  if (!IsNaN(b)) return Quiet(a);
  if (!IsNaN(a)) return Quiet(b);
  bool quiet_a = (a.significand & kQuietBit) != 0;
  bool quiet_b = (b.significand & kQuietBit) != 0;
  if (quiet_a != quiet_b) return quiet_a ? a : b;
  if (a.significand != b.significand) return Quiet(a.significand > b.significand ? a : b);
  return Quiet(Sign(a) ? b : a);  // equal significands: the positive one
}

// A finite operand as significand × 2^(exponent − 16383 − 63); a zero or
// denormal exponent field counts as 1.
struct Finite {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Finite Unpack(Extended80 x) {
  return {Sign(x), Exponent(x) == 0 ? 1 : Exponent(x), x.significand};
}

int LeadingZeros(U128 x) {
  auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// Rounds a 127-bit magnitude whose integer bit should sit at bit 126 to 64
// bits and packs it; `exponent` is already at least 1.
Extended80 RoundAndPack(bool negative, int exponent, U128 magnitude) {
  if (magnitude >> 127) {  // a carry out of the integer bit
    magnitude = (magnitude >> 1) | (magnitude & 1);
    ++exponent;
  }
  int leading = LeadingZeros(magnitude) - 1;
  int shift = std::min(leading, exponent - 1);  // stop at the denormal exponent
  magnitude <<= shift;
  exponent -= shift;

  auto significand = static_cast<std::uint64_t>(magnitude >> 63);
  auto rest = static_cast<std::uint64_t>(magnitude) & ((std::uint64_t{1} << 63) - 1);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 62;
  if (rest > kHalf || (rest == kHalf && (significand & 1))) {
    if (++significand == 0) {
      significand = kIntegerBit;
      ++exponent;
    }
  }
  if (exponent >= kMaxExponent)
    return {static_cast<std::uint16_t>(SignBit(negative) | kMaxExponent), kIntegerBit};
  int field = (significand & kIntegerBit) ? exponent : 0;
  return {static_cast<std::uint16_t>(SignBit(negative) | field), significand};
}

Extended80 AddFinite(Extended80 a, Extended80 b) {
  Finite x = Unpack(a);
  Finite y = Unpack(b);
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) {
    std::swap(x, y);
  }
  U128 big = U128{x.significand} << 63;
  U128 small = U128{y.significand} << 63;
  int distance = x.exponent - y.exponent;
  if (distance >= 127) {
    small = small != 0 ? 1 : 0;
  } else if (distance > 0) {
    bool lost = (small & ((U128{1} << distance) - 1)) != 0;
    small = (small >> distance) | (lost ? 1 : 0);  // jam: an inexact value stays odd
  }
  if (x.negative == y.negative) return RoundAndPack(x.negative, x.exponent, big + small);
  U128 difference = big - small;
  if (difference == 0) return {};  // exact cancellation is +0 when rounding to nearest
  return RoundAndPack(x.negative, x.exponent, difference);
}

constexpr std::uint64_t kDoubleExponentMask = std::uint64_t{0x7FF} << 52;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << 52) - 1;

// The bits (without sign) of the double nearest to a finite, non-zero
// extended magnitude, ties to even.
std::uint64_t RoundFiniteToDouble(Extended80 value) {
  // value = significand × 2^(e − 63), integer bit at bit 63.
  int leading = std::countl_zero(value.significand);
  std::uint64_t significand = value.significand << leading;
  int e = (Exponent(value) == 0 ? 1 : Exponent(value)) - kBias - leading;
  // Step 1: drop 11 bits for a normal double, more below 2^-1022.
  int drop = e >= -1022 ? 11 : 11 + (-1022 - e);
  if (drop > 64) return 0;  // below half the smallest subnormal
  // Step 2: round the dropped bits, to nearest, ties to even.
  U128 wide = significand;
  auto kept = static_cast<std::uint64_t>(wide >> drop);
  U128 rest = wide & ((U128{1} << drop) - 1);
  U128 half = U128{1} << (drop - 1);
  if (rest > half || (rest == half && (kept & 1))) ++kept;
  // Step 3: a subnormal keeps its bits (a carry into bit 52 is the smallest
  // normal); a normal one may carry into a new binade or overflow.
  if (e < -1022) return kept;
  if (kept >> 53) {
    kept >>= 1;
    ++e;
  }
  if (e > 1023) return kDoubleExponentMask;
  return std::uint64_t(e + 1023) << 52 | (kept & kDoubleFractionMask);
}

}  // namespace

Extended80 FromDouble(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  bool negative = (bits >> 63) != 0;
  int exponent = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF) {
    std::uint64_t significand = kIntegerBit | fraction << 11;
    if (fraction != 0) significand |= kQuietBit;
    return {static_cast<std::uint16_t>(SignBit(negative) | kMaxExponent), significand};
  }
  if (exponent == 0 && fraction == 0) return {SignBit(negative), 0};
  if (exponent == 0) {  // a subnormal double is a normal extended value
    int shift = std::countl_zero(fraction) - 11;
    fraction <<= shift;
    exponent = 1 - shift;
    fraction &= (std::uint64_t{1} << 52) - 1;
  }
  auto field = static_cast<std::uint16_t>(exponent - 1023 + kBias);
  return {static_cast<std::uint16_t>(SignBit(negative) | field), kIntegerBit | fraction << 11};
}

double ToDouble(Extended80 value) {
  if (IsUnsupported(value)) value = kDefaultNaN;
  std::uint64_t sign = std::uint64_t{Sign(value)} << 63;
  std::uint64_t bits = sign;
  if (IsNaN(value)) {
    bits |= kDoubleExponentMask | ((value.significand | kQuietBit) >> 11 & kDoubleFractionMask);
  } else if (IsInfinity(value)) {
    bits |= kDoubleExponentMask;
  } else if (value.significand != 0) {
    bits |= RoundFiniteToDouble(value);
  }
  double result;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

Extended80 Add(Extended80 a, Extended80 b) {
  if (IsUnsupported(a) || IsUnsupported(b)) return kDefaultNaN;
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (IsInfinity(a) || IsInfinity(b)) {
    if (IsInfinity(a) && IsInfinity(b) && Sign(a) != Sign(b)) return kDefaultNaN;
    return IsInfinity(a) ? a : b;
  }
  if (a.significand == 0 && b.significand == 0) {
    return {SignBit(Sign(a) && Sign(b)), 0};  // -0 only when both are -0
  }
  return AddFinite(a, b);
}

}  // namespace evap::calc::soft
