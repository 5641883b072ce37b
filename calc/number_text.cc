/*
 * Copies a text and its NUL into NumberText's fixed buffer; texts of 24 bytes or more fail
 * EVAP_CHECK.
 */
#include "calc/number_text.h"

#include <cstring>

#include "base/check.h"

namespace evap::calc {

NumberText::NumberText(std::string_view text) : size_(text.size()) {
  EVAP_CHECK(text.size() < kCapacity);
  std::memcpy(chars_, text.data(), text.size());
  chars_[size_] = '\0';
}

}  // namespace evap::calc
