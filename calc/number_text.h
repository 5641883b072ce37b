#pragma once

// NumberText: the text of one number as the result box shows it, held by
// value.  At most 20 bytes ("-1.234567890123e-308") plus the terminating NUL,
// so making one never allocates.

#include <cstddef>
#include <string>
#include <string_view>

namespace evap::calc {

class NumberText {
 public:
  static constexpr std::size_t kCapacity = 24;

  NumberText() = default;
  explicit NumberText(std::string_view text);

  const char* c_str() const { return chars_; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {chars_, size_}; }
  std::string str() const { return std::string(view()); }

  friend bool operator==(const NumberText& a, const NumberText& b) { return a.view() == b.view(); }

 private:
  char chars_[kCapacity] = {};
  std::size_t size_ = 0;
};

}  // namespace evap::calc
