#include "calc/to_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "calc/exact_digits.h"

namespace evap::calc {
namespace {

constexpr std::uint64_t kTen12 = 1'000'000'000'000;
constexpr std::uint64_t kTen13 = 10'000'000'000'000;
constexpr std::uint64_t kTen16 = 10'000'000'000'000'000;
constexpr std::uint64_t kTen17 = 100'000'000'000'000'000;
constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000;

NumberText SpecialText(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  if (std::isinf(value)) return NumberText(value < 0 ? "-1.#INF" : "1.#INF");
  if (bits == kDefaultNaN) return NumberText("-1.#IND");
  return NumberText(std::signbit(value) ? "-1.#QNAN" : "1.#QNAN");
}

// The 13 digits shown and the point's place: cut to 18 digits, rounded to 17,
// then to 13, each time halves away from zero.
struct ShownDigits {
  std::uint64_t digits;  // in [10^12, 10^13)
  int point;
};

ShownDigits RoundTwice(LeadingDigits exact) {
  // Step 1: the 18th digit rounds the 17th.
  std::uint64_t digits = exact.digits / 10 + (exact.digits % 10 >= 5 ? 1 : 0);
  int point = exact.point;
  if (digits == kTen17) {
    digits = kTen16;
    ++point;
  }
  // Step 2: the 14th digit rounds the 13th.
  std::uint64_t shown = digits / 10'000 + (digits / 1'000 % 10 >= 5 ? 1 : 0);
  if (shown == kTen13) {
    shown = kTen12;
    ++point;
  }
  return {shown, point};
}

// Lays out the 13 digits in fixed or exponent form, trailing zeros trimmed.
std::size_t Layout(ShownDigits shown, char* out) {
  char digits[13];
  std::uint64_t rest = shown.digits;
  for (int i = 12; i >= 0; --i, rest /= 10)
    digits[i] = static_cast<char>('0' + rest % 10);
  int last = 12;  // the last digit that is kept when zeros are trimmed
  while (last > 0 && digits[last] == '0')
    --last;

  char* p = out;
  int exponent = shown.point - 1;
  if (exponent < -4 || exponent >= 13) {
    *p++ = digits[0];
    if (last > 0) {
      *p++ = '.';
      p = std::copy(digits + 1, digits + last + 1, p);
    }
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    *p++ = static_cast<char>('0' + magnitude / 100);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
  } else if (shown.point <= 0) {
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -shown.point, '0');
    p = std::copy(digits, digits + last + 1, p);
  } else {
    p = std::copy(digits, digits + shown.point, p);
    if (last >= shown.point) {
      *p++ = '.';
      p = std::copy(digits + shown.point, digits + last + 1, p);
    }
  }
  return static_cast<std::size_t>(p - out);
}

}  // namespace

NumberText ToText(double value) {
  if (!std::isfinite(value)) return SpecialText(value);
  if (value == 0) return NumberText("0");  // negative zero shows no sign
  char text[NumberText::kCapacity];
  char* p = text;
  if (value < 0) *p++ = '-';
  p += Layout(RoundTwice(ExactLeadingDigits(std::fabs(value))), p);
  return NumberText(std::string_view(text, static_cast<std::size_t>(p - text)));
}

}  // namespace evap::calc
