#include "calc/exact_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#include "base/check.h"

namespace evap::calc {
namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000;

std::uint32_t Power5(int k) {
  std::uint32_t p = 1;
  while (k-- > 0)
    p *= 5;
  return p;
}

// magnitude = mantissa × 2^exponent, the mantissa an integer.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};

Binary Decompose(double magnitude) {
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  auto field = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0) return {fraction, -1074};
  return {fraction | std::uint64_t{1} << 52, field - 1075};
}

constexpr std::array<U128, 39> MakePowersOfTen() {
  std::array<U128, 39> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i)
    powers[i] = powers[i - 1] * 10;
  return powers;
}
constexpr std::array<U128, 39> kPowersOfTen = MakePowersOfTen();

int BitLength(U128 x) {
  auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 128 - std::countl_zero(high)
                   : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// floor(mantissa × 2^exponent × 10^scale), when it fits in 128 bits.
bool ScaledFloor(Binary b, int scale, U128& out) {
  if (scale > 38 || scale < -38) return false;
  U128 value = b.mantissa;
  if (scale >= 0) {
    if (BitLength(value) + BitLength(kPowersOfTen[scale]) > 128) return false;
    value *= kPowersOfTen[scale];
  }
  if (b.exponent >= 0) {
    if (BitLength(value) + b.exponent > 128) return false;
    value <<= b.exponent;
  } else {
    value = -b.exponent >= 128 ? 0 : value >> -b.exponent;
  }
  if (scale < 0) value /= kPowersOfTen[-scale];
  out = value;
  return true;
}

// An unsigned integer of up to 84 × 32 bits, enough for 2^1024 and for
// 2^53 × 5^1074; little-endian limbs, no allocation.
class BigInteger {
 public:
  explicit BigInteger(std::uint64_t value) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = limbs_[1] != 0 ? 2 : 1;
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) Push(static_cast<std::uint32_t>(carry));
  }

  void ShiftLeft(int bits) {
    for (; bits >= 31; bits -= 31)
      Multiply(std::uint32_t{1} << 31);
    if (bits > 0) Multiply(std::uint32_t{1} << bits);
  }

  // Divides in place and returns the remainder.
  std::uint32_t Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      std::uint64_t part = remainder << 32 | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    while (size_ > 1 && limbs_[size_ - 1] == 0)
      --size_;
    return static_cast<std::uint32_t>(remainder);
  }

  bool IsZero() const { return size_ == 1 && limbs_[0] == 0; }

 private:
  void Push(std::uint32_t limb) {
    EVAP_CHECK(size_ < kLimbs);
    limbs_[size_++] = limb;
  }

  static constexpr int kLimbs = 84;
  std::array<std::uint32_t, kLimbs> limbs_{};
  int size_;
};

// Writes the decimal digits of `n` (destroying it) at the end of `buffer`
// and returns where they start.
char* WriteDecimal(BigInteger& n, char* buffer_end) {
  char* begin = buffer_end;
  do {
    std::uint32_t chunk = n.Divide(1'000'000'000);
    for (int i = 0; i < 9; ++i, chunk /= 10)
      *--begin = static_cast<char>('0' + chunk % 10);
  } while (!n.IsZero());
  while (*begin == '0')
    ++begin;
  return begin;
}

}  // namespace

namespace detail {

bool LeadingDigitsBy128Bits(double magnitude, LeadingDigits& out) {
  Binary b = Decompose(magnitude);
  // The point of 2^(top bit), a first guess that is at most one too small.
  int top = b.exponent + static_cast<int>(std::bit_width(b.mantissa)) - 1;
  int point = static_cast<int>((static_cast<std::int64_t>(top) * 78913) >> 18) + 1;
  U128 n;
  if (!ScaledFloor(b, 18 - point, n)) return false;
  if (n < kTen17) {  // the guess was one too large after all
    --point;
    if (!ScaledFloor(b, 18 - point, n)) return false;
  }
  if (n >= kTen18) {  // floor(floor(y) / 10) == floor(y / 10)
    n /= 10;
    ++point;
  }
  if (n < kTen17 || n >= kTen18) return false;
  out = {static_cast<std::uint64_t>(n), point};
  return true;
}

bool LeadingDigitsByRounded25(double magnitude, LeadingDigits& out) {
  // "d.dddddddddddddddddddddddde-ddd": 25 digits, correctly rounded.
  char text[40];
  auto result =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 24);
  EVAP_CHECK(result.ec == std::errc() && text[1] == '.' && text[26] == 'e');
  // A carry into digit 18 leaves digits 19 to 25 all zero; so do some exact
  // values.  Either way only the full expansion can tell.
  if (std::memcmp(text + 19, "0000000", 7) == 0) return false;
  std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
  for (int i = 2; i < 19; ++i)
    digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  int exponent = 0;
  std::from_chars(text + 27 + (text[27] == '+' ? 1 : 0), result.ptr, exponent);
  out = {digits, exponent + 1};
  return true;
}

LeadingDigits LeadingDigitsByExpansion(double magnitude) {
  Binary b = Decompose(magnitude);
  // magnitude = n × 10^shift with n an integer: m × 2^e, or m × 5^-e × 10^e.
  BigInteger n(b.mantissa);
  int shift = 0;
  if (b.exponent >= 0) {
    n.ShiftLeft(b.exponent);
  } else {
    for (int k = -b.exponent; k > 0; k -= 13)
      n.Multiply(k >= 13 ? 1'220'703'125 : Power5(k));
    shift = b.exponent;
  }
  char buffer[800];
  char* end = buffer + sizeof buffer;
  char* begin = WriteDecimal(n, end);
  auto length = static_cast<int>(end - begin);
  std::uint64_t digits = 0;
  for (int i = 0; i < 18; ++i)
    digits = digits * 10 + (i < length ? static_cast<std::uint64_t>(begin[i] - '0') : 0);
  return {digits, length + shift};
}

}  // namespace detail

LeadingDigits ExactLeadingDigits(double magnitude) {
  LeadingDigits out;
  if (detail::LeadingDigitsBy128Bits(magnitude, out)) return out;
  if (detail::LeadingDigitsByRounded25(magnitude, out)) return out;
  return detail::LeadingDigitsByExpansion(magnitude);
}
}  // namespace evap::calc
