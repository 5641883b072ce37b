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
  const std::unique_ptr<ui::ComponentLibrary> core = ui::MakeCoreComponentLibrary();
  const std::unique_ptr<ui::ComponentLibrary> extended = ui::MakeExtendedInterfaceLibrary();
  const std::vector<ui::ComponentLibrary*> libraries = {core.get(), extended.get()};
  app::Runtime runtime(app::MakeProgramDescriptor(libraries),
                       {.windows = windows, .process = process, .error_box = error_box});
  return app::RunApplication(runtime);
}
