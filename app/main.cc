// evapcalc: the evaporation index calculator with its window.
#include <cstdio>
#include <memory>

#include "app/calculator.h"
#include "platform/backend/open_screen.h"
#include "platform/shell/process.h"
#include "platform/shell/xdg_shell.h"

int main() {
  using namespace evap;
  Result<std::unique_ptr<platform::Screen>> screen = platform::OpenScreen();
  if (!screen) {
    std::fprintf(stderr, "evapcalc: %s\n", screen.error().message.c_str());
    return 1;
  }
  platform::PosixProcess process;
  app::Calculator calculator(**screen, std::make_shared<platform::XdgShell>(), process);
  return calculator.Run();
}
