/*
 * Holds the program's own code. ProgramEntry chains StartProgram into the runtime's message loop.
 * MakeProgramDescriptor gathers the handler table, the constant pool, the embedded form and the
 * given libraries into the descriptor the runtime is built from.
 */
#include "app/program.h"

#include <array>

#include "app/constant_pool.h"
#include "calc/calculate_handler.h"
#include "calc/fpu.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"

namespace evap::app {
namespace {

// A binding's handler reference is an index into this array, so reference 0 must remain
// OnCalculateClick; a new handler goes at the end and grows the size.
constexpr std::array<ProgramRoutine, 1> kHandlers = {&calc::OnCalculateClick};

}  // namespace

int ProgramEntry(RuntimeServices& runtime) {
  StartProgram(runtime);
  runtime.RunMessageLoop();
  return 0;
}

void StartProgram(RuntimeServices& runtime) {
  runtime.InitializeRuntime();
  // The index arithmetic needs round to nearest, 64-bit significands and no
  // traps; nothing changes this afterwards.
  calc::ResetFloatingPointUnit();
  OnProgramStart(runtime);
  runtime.RegisterEndRoutine(&OnProgramEnd);
  runtime.LoadWindow(resources::kMainWindowId);
}

void OnProgramStart(RuntimeServices& runtime) {
  (void)runtime;
}

void OnProgramEnd(RuntimeServices& runtime) {
  (void)runtime;
}

std::span<const ProgramRoutine> HandlerTable() {
  return kHandlers;
}

ProgramDescriptor MakeProgramDescriptor(std::span<ui::ComponentLibrary* const> libraries) {
  return ProgramDescriptor{
      .mode = kProgramMode,
      .handlers = HandlerTable(),
      .constant_pool = ConstantPoolBytes(),
      .form_description = resources::FormDescriptionBytes(),
      .component_libraries = libraries,
  };
}

}  // namespace evap::app
