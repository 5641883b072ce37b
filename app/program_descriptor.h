#pragma once

// ProgramDescriptor: everything the runtime needs to know about the program,
// found in one place at start-up.
//
//   mode                 when not 0, LoadWindow shows a window by its stored
//                        start position (3 in this program)
//   handlers             the HandlerTable: a binding's handler reference r
//                        names handlers[r]
//   constant_pool        the program's constants, not owned by the value heap
//   form_description     the form block (ui/form/form_reader.h)
//   component_libraries  in order; each gets the notification entry at
//                        start-up, and a kind number is looked up in them

#include <cstdint>
#include <span>

#include "app/services.h"
#include "ui/kinds/kind_table.h"

namespace evap::app {

struct ProgramDescriptor {
  std::uint32_t mode = 0;
  std::span<const ProgramRoutine> handlers;
  std::span<const std::uint8_t> constant_pool;
  std::span<const std::uint8_t> form_description;
  std::span<ui::ComponentLibrary* const> component_libraries;
};

}  // namespace evap::app
