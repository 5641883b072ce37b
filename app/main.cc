// evapcalc: the evaporation index calculator with its window.
#include <cstdio>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/message_box_error_box.h"
#include "app/program.h"
#include "app/runtime.h"
#include "platform/backend/open_screen.h"
#include "platform/gfx/icon_file.h"
#include "platform/shell/process.h"
#include "platform/shell/xdg_shell.h"
#include "platform/wm/window_system.h"
#include "resources/resources.h"
#include "ui/kinds/component_libraries.h"

namespace {

// The embedded pictures are checked by the tests; should one still fail to
// decode, the window shows no icon and the link line the arrow.
std::shared_ptr<const evap::platform::Icon> EmbeddedIcon() {
  auto icon = evap::platform::DecodeIcon(evap::resources::ApplicationIconBytes());
  return icon ? std::make_shared<const evap::platform::Icon>(std::move(icon).value()) : nullptr;
}

std::shared_ptr<const evap::platform::Cursor> EmbeddedHandPointer() {
  auto pointer = evap::platform::DecodeCursor(evap::resources::HandPointerBytes());
  return pointer ? std::make_shared<const evap::platform::Cursor>(std::move(pointer).value())
                 : nullptr;
}

}  // namespace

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
  // Shared: an opening of the link line still under way when the program
  // ends keeps the shell alive until it is done.
  const ui::KindServices services{.shell = std::make_shared<platform::XdgShell>(),
                                  .application_icon = EmbeddedIcon(),
                                  .hand_pointer = EmbeddedHandPointer()};
  const std::unique_ptr<ui::ComponentLibrary> core = ui::MakeCoreComponentLibrary(services);
  const std::unique_ptr<ui::ComponentLibrary> extended = ui::MakeExtendedInterfaceLibrary(services);
  const std::vector<ui::ComponentLibrary*> libraries = {core.get(), extended.get()};
  app::Runtime runtime(app::MakeProgramDescriptor(libraries),
                       {.windows = windows, .process = process, .error_box = error_box});
  return app::RunApplication(runtime);
}
