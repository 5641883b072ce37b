/*
 * Provides exact reference arithmetic for the numeric tests. It rests on BigInt, a vector of
 * 32-bit limbs kept trimmed, so that zero is the empty vector and Compare can order by limb count
 * first. ExactDecimalOf writes out a double's full decimal expansion, and ReferenceText rounds
 * that string the way the result box must. IsNearestDouble decides whether a double is the
 * correctly rounded value of a decimal by comparing the decimal with the halfway points to the
 * double's neighbours, each side scaled to a whole number.
 */
#include "tests/calc/reference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace evap::calc::test {

// Low 32 bits first; Trim turns a zero value into the empty vector.
BigInt::BigInt(std::uint64_t value) {
  limbs_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
  Trim();
}

// Multiplies by ten and adds each digit with a carry, so only ASCII digits are expected. For "12":
// 1, then 1 × 10 + 2 = 12. While n is still empty the carry loop does not run and a non-zero digit
// is pushed as a new limb; an empty string gives zero.
BigInt BigInt::FromDecimal(std::string_view digits) {
  BigInt n;
  for (char c : digits) {
    n.MultiplySmall(10);
    auto carry = static_cast<std::uint64_t>(c - '0');
    for (std::size_t i = 0; i < n.limbs_.size() && carry != 0; ++i) {
      std::uint64_t sum = std::uint64_t{n.limbs_[i]} + carry;
      n.limbs_[i] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    if (carry != 0) n.limbs_.push_back(static_cast<std::uint32_t>(carry));
  }
  return n;
}

BigInt& BigInt::MultiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
  return *this;
}

BigInt& BigInt::MultiplyPow10(int count) {
  // 10^9 is the largest power of ten below 2^32, so the loop takes nine digits per pass. A count
  // of 20 takes two such passes and then two single tens.
  for (; count >= 9; count -= 9)
    MultiplySmall(1'000'000'000);
  for (; count > 0; --count)
    MultiplySmall(10);
  return *this;
}

BigInt& BigInt::MultiplyPow2(int count) {
  // The zero check keeps zero as the empty vector; inserted zero limbs would otherwise stay
  // untrimmed when count is a multiple of 32, and Compare trusts the limb count.
  if (count <= 0 || IsZero()) return *this;
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(count / 32), 0);
  for (int bits = count % 32; bits > 0; --bits)
    MultiplySmall(2);
  return *this;
}

std::uint32_t BigInt::DivideSmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  // The loop runs from the top limb down. The remainder is always below the divisor, so remainder
  // << 32 | limb fits in 64 bits.
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    std::uint64_t part = remainder << 32 | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

bool BigInt::IsZero() const {
  return limbs_.empty();
}

std::string BigInt::ToDecimal() const {
  if (IsZero()) return "0";
  BigInt n = *this;
  std::string reversed;
  // Digits come out least significant first and are reversed at the end.
  while (!n.IsZero())
    reversed.push_back(static_cast<char>('0' + n.DivideSmall(10)));
  return {reversed.rbegin(), reversed.rend()};
}

void BigInt::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0)
    limbs_.pop_back();
}

int Compare(const BigInt& a, const BigInt& b) {
  // This holds only for trimmed values: with no leading zero limbs, more limbs means a larger
  // number.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

namespace {

struct Binary {
  std::uint64_t mantissa;
  int exponent;
};

// Splits a non-negative finite double into an integer mantissa and a power of two. Subnormals get
// no hidden bit and exponent -1074; normals add bit 52 and take the field minus 1075. For example,
// 1.0 gives 2^52 × 2^-52.
Binary Decompose(double positive) {
  std::uint64_t bits = ToBits(positive);
  auto field = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0) return {fraction, -1074};
  return {fraction | std::uint64_t{1} << 52, field - 1075};
}

// Sign of digits × 10^exponent − n × 2^power.
int CompareDecimalWithBinary(std::string_view digits, std::int64_t exponent, const BigInt& n,
                             int power) {
  // Negative powers move to the other side as multipliers, so both sides stay whole. For example,
  // 5 × 10^-1 against 1 × 2^-1 compares 5 × 2 with 1 × 10.
  BigInt left = BigInt::FromDecimal(digits);
  BigInt right = n;
  if (exponent >= 0) {
    left.MultiplyPow10(static_cast<int>(exponent));
  } else {
    right.MultiplyPow10(static_cast<int>(-exponent));
  }
  if (power >= 0) {
    right.MultiplyPow2(power);
  } else {
    left.MultiplyPow2(-power);
  }
  return Compare(left, right);
}

// Adds one unit to the last digit of a digit string; true on a carry out.
bool Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  // On a carry out every digit was 9 and is now 0. A leading 1 is inserted and the last digit
  // dropped, so the length stays fixed and the caller moves the point up by one.
  digits.insert(digits.begin(), '1');
  digits.pop_back();
  return true;
}

}  // namespace

ExactDecimal ExactDecimalOf(double positive) {
  Binary b = Decompose(positive);
  BigInt n(b.mantissa);
  int point_shift = 0;
  if (b.exponent >= 0) {
    n.MultiplyPow2(b.exponent);
  } else {
    // m × 2^-k equals m × 5^k / 10^k, so the digits of m × 5^k, with the point moved k places
    // left, are exact. For 0.5, m = 2^52 and k = 53: m × 5^53 = 5 × 10^52, which has 53 digits,
    // and point = 53 − 53 = 0.
    for (int i = 0; i < -b.exponent; ++i)
      n.MultiplySmall(5);
    point_shift = b.exponent;
  }
  std::string digits = n.ToDecimal();
  // The point is computed from the untrimmed length, so dropping trailing zeros afterwards leaves
  // it unchanged.
  int point = static_cast<int>(digits.size()) + point_shift;
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  return {digits, point};
}

std::string ReferenceText(double value) {
  if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
  if (std::isnan(value)) {
    if (ToBits(value) == 0xFFF8000000000000) return "-1.#IND";
    return std::signbit(value) ? "-1.#QNAN" : "1.#QNAN";
  }
  // Negative zero compares equal to zero here, so it prints without a sign.
  if (value == 0) return "0";
  ExactDecimal exact = ExactDecimalOf(std::fabs(value));
  std::string digits = exact.digits;
  int point = exact.point;
  // Cut to 18 digits; the 18th rounds the 17th.
  digits.resize(18, '0');
  bool up = digits[17] >= '5';
  digits.resize(17);
  if (up && Increment(digits)) ++point;
  // The 14th digit rounds the 13th.
  up = digits[13] >= '5';
  digits.resize(13);
  if (up && Increment(digits)) ++point;

  std::string text = value < 0 ? "-" : "";
  int exponent = point - 1;
  auto trim = [](std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (s.back() == '0')
      s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
  };
  // Decimal exponents -4 to 12 use fixed form. All others print one digit, a point, the rest and a
  // signed exponent of at least three digits: 0.00001 gives 1e-005.
  if (exponent < -4 || exponent >= 13) {
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text += trim(digits.substr(0, 1) + "." + digits.substr(1)) + tail;
  } else if (point <= 0) {
    // For 0.0001 the digits are "1" and point is -3: three zeros follow "0.", then the 13 digits,
    // trimmed to 0.0001.
    text += trim("0." + std::string(static_cast<std::size_t>(-point), '0') + digits);
  } else {
    auto p = static_cast<std::size_t>(point);
    text += trim(digits.substr(0, p) + "." + digits.substr(p));
  }
  return text;
}

bool IsNearestDouble(std::string_view digits, std::int64_t exponent, double candidate) {
  const BigInt one(1);
  // The largest double is (2^53 − 1) × 2^971 and the next step would be 2^1024; their midpoint is
  // (2^54 − 1) × 2^970. A tie there goes to infinity, since the largest double's mantissa is odd.
  if (std::isinf(candidate)) {  // at or above the overflow threshold (2^54 − 1) × 2^970
    return CompareDecimalWithBinary(digits, exponent, BigInt((std::uint64_t{1} << 54) - 1), 970) >=
           0;
  }
  if (candidate == 0) {  // at most half the smallest subnormal
    // Half the smallest subnormal is 2^-1075, and a tie there rounds to zero.
    return CompareDecimalWithBinary(digits, exponent, one, -1075) <= 0;
  }
  Binary b = Decompose(candidate);
  bool even = b.mantissa % 2 == 0;
  // The halfway points to the next double up and down.
  int upper =
      CompareDecimalWithBinary(digits, exponent, BigInt(2 * b.mantissa + 1), b.exponent - 1);
  // At the lowest double of a binade the gap below is half the gap above, so the lower midpoint is
  // (4m − 1) × 2^(e − 2). The smallest normal is excluded because the subnormals below it share
  // its spacing.
  bool binade_bottom = b.mantissa == std::uint64_t{1} << 52 && b.exponent > -1074;
  int lower =
      binade_bottom
          ? CompareDecimalWithBinary(digits, exponent, BigInt(4 * b.mantissa - 1), b.exponent - 2)
          : CompareDecimalWithBinary(digits, exponent, BigInt(2 * b.mantissa - 1), b.exponent - 1);
  // The value must lie strictly between the two midpoints; a midpoint itself is accepted only when
  // the candidate's mantissa is even.
  return (upper < 0 || (upper == 0 && even)) && (lower > 0 || (lower == 0 && even));
}

std::uint64_t TestSeed(std::uint64_t fallback) {
  const char* text = std::getenv("EVAP_TEST_SEED");
  // strtoull with base 0 also accepts hexadecimal and octal forms of the seed.
  return text != nullptr ? std::strtoull(text, nullptr, 0) : fallback;
}

double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint64_t ToBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace evap::calc::test
