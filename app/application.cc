#include "app/application.h"

#include "app/program.h"

namespace evap::app {

int RunApplication(Runtime& runtime) {
  // ProgramEntry returns only after the message loop; its 0 tells the
  // application to go straight to its exit.
  (void)ProgramEntry(runtime);
  return runtime.ApplicationExit();
}

}  // namespace evap::app
