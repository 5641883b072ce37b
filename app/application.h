#pragma once

// The application around the program: ProgramEntry, then the normal
// shutdown; the answer is the process exit status (0 once the main window
// has been closed).  A fatal error ends the process before, with status -1
// (seen as 255).

#include "app/runtime.h"

namespace evap::app {

int RunApplication(Runtime& runtime);

}  // namespace evap::app
