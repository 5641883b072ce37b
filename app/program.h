#pragma once

// The program's own code and its descriptor: what the runtime runs.
//
// ProgramEntry starts the program (StartProgram) and runs the message loop;
// it returns 0 once the loop has ended.  StartProgram starts the runtime,
// resets the floating-point unit, runs the start routine, registers the end
// routine and loads the main window 0x52010001: after it the window is on
// show and takes input.  OnProgramStart and OnProgramEnd have nothing to do
// in this program.

#include <cstdint>
#include <span>

#include "app/program_descriptor.h"
#include "app/services.h"
#include "ui/kinds/kind_table.h"

namespace evap::app {

inline constexpr std::uint32_t kProgramMode = 3;

int ProgramEntry(RuntimeServices& runtime);
void StartProgram(RuntimeServices& runtime);
void OnProgramStart(RuntimeServices& runtime);
void OnProgramEnd(RuntimeServices& runtime);

// The HandlerTable: reference 0 is OnCalculateClick.
std::span<const ProgramRoutine> HandlerTable();

// Mode 3, the handler table, the constant pool, the embedded form and
// `libraries` (the core component library, then the extended interface
// library), which must outlive the runtime.
ProgramDescriptor MakeProgramDescriptor(std::span<ui::ComponentLibrary* const> libraries);

}  // namespace evap::app
