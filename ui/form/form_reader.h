#pragma once

// Reading the form description block:
//
//   u32 L (8 per window), L/8 window ids, as many object slots (ignored),
//   then per window: u32 value A, u32 value B, two counted texts, u32 unit
//   count n, u32 table length, the unit table: n unit ids, n record offsets
//   (from the end of the two lists), and the records, each a u32 length and
//   that many bytes of common framing followed by the kind data.
//
// Nothing is read past the block.  A window list, counted text, unit table,
// record offset, record length or framing field that runs past its end is
// refused with the template load error (LoadFailure::kTemplateData), and so
// are a window without units, a handler reference that names no handler and
// an event-source chain that loops.  Kind data is not decoded here: that is
// DecodeKindData's work when the window is built.

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/result.h"
#include "ui/form/form_description.h"

namespace evap::ui {

// `handler_count` is the size of the program's handler table: a binding's
// reference r with 0 <= r < handler_count becomes EventBinding::handler r,
// the reference -1 no handler.
[[nodiscard]] Result<FormDescription> ReadFormDescription(std::span<const std::uint8_t> bytes,
                                                          std::size_t handler_count);

}  // namespace evap::ui
