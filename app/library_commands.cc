#include "app/library_commands.h"

#include <cstring>

#include "base/check.h"
#include "calc/to_number.h"
#include "calc/to_text.h"

namespace evap::app {

void ToNumberCommand(ValueAllocator& values, TaggedValue& result,
                     std::span<const TaggedValue> arguments) {
  (void)values;
  EVAP_CHECK(arguments.size() == 1 && arguments[0].tag == kTextTag);
  // A null text would be the caller's fault; it reads as the empty text.
  const char* text = arguments[0].AsText();
  result = TaggedValue::Number(calc::ToNumber(text != nullptr ? text : ""));
}

void ToTextCommand(ValueAllocator& values, TaggedValue& result,
                   std::span<const TaggedValue> arguments) {
  EVAP_CHECK(arguments.size() == 1 && arguments[0].tag == kNumberTag);
  const calc::NumberText text = calc::ToText(arguments[0].AsNumber());
  void* block = values.AllocateValue(text.size() + 1);
  // The runtime has ended the program when the block could not be had.
  if (block != nullptr) std::memcpy(block, text.c_str(), text.size() + 1);
  result = TaggedValue::Text(static_cast<char*>(block));
}

}  // namespace evap::app
