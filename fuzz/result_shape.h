#pragma once

// Checks that a text is one the result box can show: an optional "-", then
// "0", one of the marker texts, or at most 13 significant digits in fixed
// form or in exponent form with three exponent digits, with no trailing zero
// after the point.

#include <cstddef>
#include <string_view>

namespace evap::fuzz {

inline bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

inline bool IsTrimmedFraction(std::string_view s) {
  return IsDigits(s) && s.back() != '0';
}

inline std::size_t SignificantDigits(std::string_view mantissa) {
  std::size_t count = 0;
  bool leading = true;
  for (char c : mantissa) {
    if (c == '.') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++count;
  }
  return count;
}

inline bool IsResultShape(std::string_view text) {
  if (text.size() > 20) return false;
  if (text == "0" || text == "-1.#IND") return true;
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  if (text == "1.#INF" || text == "1.#QNAN") return true;
  if (text.empty() || text == "0") return false;  // "-0" never shows
  std::string_view mantissa = text;
  std::size_t e = text.find('e');
  if (e != std::string_view::npos) {
    std::string_view exponent = text.substr(e + 1);
    if (exponent.size() != 4 || (exponent[0] != '+' && exponent[0] != '-') ||
        !IsDigits(exponent.substr(1))) {
      return false;
    }
    mantissa = text.substr(0, e);
    if (mantissa[0] < '1' || mantissa[0] > '9') return false;
    if (mantissa.size() > 1 && (mantissa[1] != '.' || !IsTrimmedFraction(mantissa.substr(2)))) {
      return false;
    }
  } else {
    std::size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    if (!IsDigits(whole) || (whole.size() > 1 && whole[0] == '0')) return false;
    if (point != std::string_view::npos && !IsTrimmedFraction(mantissa.substr(point + 1))) {
      return false;
    }
  }
  return SignificantDigits(mantissa) >= 1 && SignificantDigits(mantissa) <= 13;
}

}  // namespace evap::fuzz
