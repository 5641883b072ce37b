#pragma once

// Writing a form description block, the encoding side of ReadFormDescription
// (byte layout in form_reader.h).  Records are laid out in table order; every
// reserved field, object slot and pointer slot is written as 0, and a
// binding's handler index as its reference (-1 for none).
//
//     ReadFormDescription(EncodeFormDescription(form), handler_count) == form
//
// for every form whose windows have units, whose handler indexes are below
// handler_count and whose names and tags hold no 0 byte.

#include <cstdint>
#include <vector>

#include "ui/form/form_description.h"

namespace evap::ui {

std::vector<std::uint8_t> EncodeFormDescription(const FormDescription& form);

// One unit's record without its length word: the common framing, then the
// kind data.
std::vector<std::uint8_t> EncodeUnitRecord(const Unit& unit);

}  // namespace evap::ui
