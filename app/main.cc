// evapcalc: the evaporation index calculator with its window.
#include <cstdio>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/message_box_error_box.h"
#include "app/program.h"
#include "app/runtime.h"
#include "platform/backend/open_screen.h"
#include "platform/shell/process.h"
#include "platform/shell/process_runner.h"
#include "platform/shell/xdg_shell.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/component_libraries.h"

int main() {
  using namespace evap;
  Result<std::unique_ptr<platform::Screen>> screen = platform::OpenScreen();
  if (!screen) {
    std::fprintf(stderr, "evapcalc: %s\n", screen.error().message.c_str());
    return 1;
  }
  platform::WindowSystem windows(**screen);
  platform::PosixProcess process;
  app::MessageBoxErrorBox error_box(windows);
  platform::PosixProcessRunner runner;
  platform::XdgShell shell(runner);
  const ui::KindServices services{
      .shell = &shell, .application_icon = nullptr, .hand_pointer = nullptr};
  const std::unique_ptr<ui::ComponentLibrary> core = ui::MakeCoreComponentLibrary(services);
  const std::unique_ptr<ui::ComponentLibrary> extended = ui::MakeExtendedInterfaceLibrary(services);
  const std::vector<ui::ComponentLibrary*> libraries = {core.get(), extended.get()};
  app::Runtime runtime(app::MakeProgramDescriptor(libraries),
                       {.windows = windows, .process = process, .error_box = error_box});
  return app::RunApplication(runtime);
}
