#include "calc/to_number.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>
#include <type_traits>

// The fast path below relies on one rounding per double operation.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

namespace evap::calc {
namespace {

// The full-width forms that read as ASCII: the pair (lead, trail) gives the
// byte written in its place, or 0 when the pair stays as it is.
unsigned char FoldPair(unsigned char lead, unsigned char trail) {
  if (lead == 0xA3)
    return trail >= 0xA1 && trail <= 0xFE ? static_cast<unsigned char>(trail - 0x80) : 0;
  if (lead != 0xA1) return 0;
  switch (trail) {
    case 0xA1:
      return ' ';  // ideographic space
    case 0xAB:
      return '~';  // full-width tilde
    case 0xEE:     // white star
    case 0xEF:
      return '*';  // black star
    default:
      return 0;
  }
}

// Reads the text as the full-width folding leaves it, one byte at a time and
// only as far as the number goes, so no folded copy is ever made.  Pairs are
// formed from the start: the byte after a lead byte is never a lead itself.
// A pair that does not fold reads as 0x80, which ends any number; a lead
// byte just before the NUL reads as the end.
class FoldedReader {
 public:
  explicit FoldedReader(const char* text) : next_(reinterpret_cast<const unsigned char*>(text)) {
    Load();
  }
  unsigned char Peek() const { return current_; }
  void Advance() { Load(); }

 private:
  void Load() {
    unsigned char lead = next_[0];
    if (lead < 0x80) {
      current_ = lead;
      next_ += lead != 0 ? 1 : 0;
    } else if (next_[1] == 0) {
      current_ = 0;
      next_ += 1;
    } else {
      unsigned char folded = FoldPair(lead, next_[1]);
      current_ = folded != 0 ? folded : 0x80;
      next_ += 2;
    }
  }

  const unsigned char* next_;
  unsigned char current_ = 0;
};

bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}
bool IsSpace(unsigned char c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

// Significant digits kept for the exact rounding; the nearest double never
// depends on more than 768 of them, and a cut tail is kept as one sticky digit.
constexpr int kKeptDigits = 780;
constexpr int kExponentClamp = 5201;

// The decimal number as scanned: value = digits × 10^exponent, where
// `digits` holds the significant digits (no leading zeros).
struct Decimal {
  bool negative = false;
  bool has_digit = false;      // at least one mantissa digit was read
  int count = 0;               // significant digits kept in `text`
  bool sticky = false;         // a non-zero digit was cut after `count`
  std::int64_t exponent = 0;   // power of ten of the last kept digit
  std::uint64_t leading = 0;   // the first up to 19 significant digits
  char text[kKeptDigits + 1];  // kept digits, plus room for the sticky one
};

// Reads mantissa digits up to a second point or any other byte.
void ScanMantissa(FoldedReader& in, Decimal& d) {
  bool point = false;
  for (;; in.Advance()) {
    unsigned char c = in.Peek();
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    d.has_digit = true;
    if (point) --d.exponent;
    if (d.count == 0 && c == '0') continue;  // a leading zero
    if (d.count < kKeptDigits) {
      if (d.count < 19) d.leading = d.leading * 10 + (c - '0');
      d.text[d.count++] = static_cast<char>(c);
    } else {
      ++d.exponent;  // a digit beyond those kept scales what is kept
      d.sticky |= c != '0';
    }
  }
}

// Reads an exponent if a digit follows its letter and sign; the value is
// clamped at 5201 and the digits after the clamp are skipped.
void ScanExponent(FoldedReader& in, Decimal& d) {
  unsigned char letter = in.Peek();
  if (letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D') return;
  FoldedReader look = in;
  look.Advance();
  bool negative = false;
  if (look.Peek() == '+' || look.Peek() == '-') {
    negative = look.Peek() == '-';
    look.Advance();
  }
  if (!IsDigit(look.Peek())) return;  // the number ends before the letter
  int value = 0;
  for (; IsDigit(look.Peek()); look.Advance()) {
    if (value <= 5200) value = value * 10 + (look.Peek() - '0');
    if (value > 5200) value = kExponentClamp;
  }
  in = look;
  d.exponent += negative ? -value : value;
}

const double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The magnitude nearest to d, ties to even.
double Magnitude(Decimal& d) {
  // Fast path: both the digits and the power of ten are exact doubles, so
  // one multiplication or division rounds once, correctly.
  if (d.count <= 19 && !d.sticky && d.leading <= (std::uint64_t{1} << 53) && d.exponent >= -22 &&
      d.exponent <= 22) {
    auto digits = static_cast<double>(d.leading);
    return d.exponent < 0 ? digits / kExactPowers[-d.exponent] : digits * kExactPowers[d.exponent];
  }
  // Exact path: a canonical ASCII number for the correctly rounded parser.
  std::int64_t exponent = d.exponent;
  int count = d.count;
  if (d.sticky) {
    d.text[count++] = '1';
    --exponent;
  }
  char buffer[kKeptDigits + 32];
  char* end = std::copy(d.text, d.text + count, buffer);
  *end++ = 'e';
  end = std::to_chars(end, buffer + sizeof buffer, exponent).ptr;
  double value = 0;
  auto [ptr, error] = std::from_chars(buffer, end, value);
  if (error == std::errc::result_out_of_range) {
    // Out of range: infinity above the largest double, zero below the smallest.
    return exponent + count > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

// Reads the text's bytes as they stand, for texts without full-width forms.
class AsciiReader {
 public:
  explicit AsciiReader(const char* text) : next_(reinterpret_cast<const unsigned char*>(text)) {}
  unsigned char Peek() const { return *next_; }
  void Advance() { ++next_; }

 private:
  const unsigned char* next_;
};

enum class Plain { kRead, kFullWidth, kOther };

// The common case, a plain number of at most 19 significant digits without
// an exponent, in one tight pass.  Anything else is left to the general
// path, with nothing decided: a byte of 0x80 or above met by the ASCII reader
// (kFullWidth: a full-width form may continue the number), an exponent
// letter, too many digits or a value the fast rounding cannot take (kOther).
template <typename Reader>
Plain ReadPlain(Reader in, double& out) {
  while (IsSpace(in.Peek()))
    in.Advance();
  bool negative = in.Peek() == '-';
  if (in.Peek() == '+' || in.Peek() == '-') in.Advance();
  bool any = false;
  for (; in.Peek() == '0'; in.Advance())
    any = true;  // leading zeros count for nothing
  std::uint64_t digits = 0;
  int count = 0;     // significant digits
  int fraction = 0;  // digits after the point
  for (; IsDigit(in.Peek()); in.Advance(), ++count)
    digits = digits * 10 + (in.Peek() - '0');
  if (in.Peek() == '.') {
    in.Advance();
    if (count == 0) {
      for (; in.Peek() == '0'; in.Advance())
        ++fraction;
    }
    for (; IsDigit(in.Peek()); in.Advance(), ++count, ++fraction) {
      digits = digits * 10 + (in.Peek() - '0');
    }
  }
  any = any || count != 0 || fraction != 0;
  unsigned char end = in.Peek();
  if (end >= 0x80 && std::is_same_v<Reader, AsciiReader>) return Plain::kFullWidth;
  if (end == 'e' || end == 'E' || end == 'd' || end == 'D') return Plain::kOther;
  if (!any) {
    out = 0.0;
    return Plain::kRead;
  }
  // Beyond 19 digits the sum above has wrapped; the general path reads it.
  if (count > 19 || digits > (std::uint64_t{1} << 53) || fraction > 22) return Plain::kOther;
  double magnitude = static_cast<double>(digits) / kExactPowers[fraction];
  out = negative ? -magnitude : magnitude;
  return Plain::kRead;
}

}  // namespace

double ToNumber(const char* text) {
  double value;
  Plain plain = ReadPlain(AsciiReader(text), value);
  if (plain == Plain::kFullWidth) plain = ReadPlain(FoldedReader(text), value);
  if (plain == Plain::kRead) return value;
  FoldedReader in(text);
  while (IsSpace(in.Peek()))
    in.Advance();
  Decimal d;
  if (in.Peek() == '+' || in.Peek() == '-') {
    d.negative = in.Peek() == '-';
    in.Advance();
  }
  ScanMantissa(in, d);
  if (!d.has_digit) return 0.0;  // no number: +0, also after a minus sign
  ScanExponent(in, d);
  double magnitude = d.count == 0 ? 0.0 : Magnitude(d);
  return d.negative ? -magnitude : magnitude;
}

}  // namespace evap::calc
