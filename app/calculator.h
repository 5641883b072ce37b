#pragma once

// Calculator: the whole program on a screen, assembled as evapcalc runs it:
// the window system, the error box, the component libraries with the
// embedded icon and hand pointer, and the runtime.  The program file's
// main() opens the desktop screen and runs it; benchmarks run it on a
// screen of their own.
//
//     Calculator calculator(screen, std::make_shared<platform::XdgShell>(), process);
//     return calculator.Run();   // the exit status: 0 once the window is closed

#include <memory>
#include <vector>

#include "app/message_box_error_box.h"
#include "app/runtime.h"
#include "platform/backend/screen.h"
#include "platform/shell/process.h"
#include "platform/shell/shell.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/component_libraries.h"

namespace evap::app {

class Calculator {
 public:
  // `shell` is shared: an opening of the link line still under way when
  // the program ends keeps it alive until it is done.
  Calculator(platform::Screen& screen, std::shared_ptr<platform::Shell> shell,
             platform::Process& process);
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // ProgramEntry, then the application's exit; answers the exit status.
  int Run();

  Runtime& GetRuntime() { return runtime_; }
  platform::WindowSystem& Windows() { return windows_; }

 private:
  platform::WindowSystem windows_;
  MessageBoxErrorBox error_box_;
  const ui::KindServices services_;
  std::unique_ptr<ui::ComponentLibrary> core_;
  std::unique_ptr<ui::ComponentLibrary> extended_;
  std::vector<ui::ComponentLibrary*> libraries_;
  Runtime runtime_;  // last: it goes before the window system
};

}  // namespace evap::app
