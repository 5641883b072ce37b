// Arbitrary bytes as the text of an input box.  The copy ends at its NUL and
// has no byte beyond it, so the address sanitizer sees any read past the end.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "calc/to_number.h"
#include "calc/to_text.h"
#include "fuzz/result_shape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = std::make_unique<char[]>(size + 1);
  std::memcpy(text.get(), data, size);
  text[size] = '\0';
  double value = evap::calc::ToNumber(text.get());
  if (!evap::fuzz::IsResultShape(evap::calc::ToText(value).view())) std::abort();
  return 0;
}
