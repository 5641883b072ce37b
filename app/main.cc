// evapcalc: the evaporation index calculator with its window.
#include <cstdio>
#include <memory>

#include "app/application.h"
#include "app/program_setup.h"
#include "platform/backend/open_screen.h"
#include "platform/shell/system_services.h"
#include "platform/wm/window_system.h"

int main() {
  using namespace evap;
  Result<std::unique_ptr<platform::Screen>> screen = platform::OpenScreen();
  // With no screen there is no box to show an error in, so the message goes to stderr and the
  // status is 1.
  if (!screen) {
    std::fprintf(stderr, "evapcalc: %s\n", screen.error().message.c_str());
    return 1;
  }
  platform::WindowSystem windows(**screen);
  const std::unique_ptr<platform::Process> process = platform::MakeSystemProcess();
  // program is declared after windows and process, so it is destroyed before both of them.
  app::ProgramSetup program(windows, *process, platform::MakeSystemShell());
  return app::RunApplication(program.ProgramRuntime());
}
