#pragma once

// The runtime's two library commands, called through CallLibraryCommand.
//
//     TaggedValue text = TaggedValue::Text("2.5");
//     TaggedValue n = runtime.CallLibraryCommand(ToNumberCommand, {&text, 1});
//     n.tag == kNumberTag, n.AsNumber() == 2.5
//
//     TaggedValue number = TaggedValue::Number(571.35);
//     TaggedValue t = runtime.CallLibraryCommand(ToTextCommand, {&number, 1});
//     t.tag == kTextTag, t.AsText() == "571.35", then runtime.FreeValue(t.AsText())

#include <span>

#include "app/services.h"

namespace evap::app {

// One text argument (never null: an absent text is passed as the constant
// pool's empty text) -> a number, by calc::ToNumber.
void ToNumberCommand(ValueAllocator& values, TaggedValue& result,
                     std::span<const TaggedValue> arguments);

// One number argument -> a fresh text from the value heap, by calc::ToText;
// the caller releases it with FreeValue.
void ToTextCommand(ValueAllocator& values, TaggedValue& result,
                   std::span<const TaggedValue> arguments);

}  // namespace evap::app
