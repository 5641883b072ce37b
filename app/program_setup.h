#pragma once

// ProgramSetup: the program put together around a window system, as
// evapcalc runs it: the decoded application icon and hand pointer, the
// shell the link line opens its address with, the core and extended
// component libraries, the error box and the runtime.  evapcalc runs it on
// the desktop; tools and tests run the same program on the headless screen.
//
//     platform::WindowSystem windows(screen);
//     platform::PosixProcess process;
//     app::ProgramSetup program(windows, process, std::make_shared<platform::XdgShell>());
//     return app::RunApplication(program.ProgramRuntime());
//
// The window system and the process must outlive it.

#include <memory>
#include <vector>

#include "app/message_box_error_box.h"
#include "app/runtime.h"
#include "platform/shell/process.h"
#include "platform/shell/shell.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/kind_services.h"
#include "ui/kinds/kind_table.h"

namespace evap::app {

class ProgramSetup {
 public:
  // `shell` may be null: the link line then opens nothing.
  ProgramSetup(platform::WindowSystem& windows, platform::Process& process,
               std::shared_ptr<platform::Shell> shell);
  ProgramSetup(const ProgramSetup&) = delete;
  ProgramSetup& operator=(const ProgramSetup&) = delete;

  Runtime& ProgramRuntime() { return runtime_; }
  const Runtime& ProgramRuntime() const { return runtime_; }
  const ui::KindServices& Services() const { return services_; }

 private:
  MessageBoxErrorBox error_box_;
  // Shared with the kinds: an opening of the link line still under way when
  // the program ends keeps the shell alive until it is done.
  ui::KindServices services_;
  std::unique_ptr<ui::ComponentLibrary> core_;
  std::unique_ptr<ui::ComponentLibrary> extended_;
  std::vector<ui::ComponentLibrary*> libraries_;
  Runtime runtime_;  // last: it goes before the libraries and the error box
};

}  // namespace evap::app
