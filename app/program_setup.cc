#include "app/program_setup.h"

#include "app/program.h"
#include "platform/gfx/icon_file.h"
#include "resources/resources.h"
#include "ui/kinds/component_libraries.h"

namespace evap::app {
namespace {

// The embedded pictures are checked by the tests; should one still fail to
// decode, the window shows no icon and the link line the arrow.
std::shared_ptr<const platform::Icon> EmbeddedIcon() {
  auto icon = platform::DecodeIcon(resources::ApplicationIconBytes());
  return icon ? std::make_shared<const platform::Icon>(std::move(icon).value()) : nullptr;
}

std::shared_ptr<const platform::Cursor> EmbeddedHandPointer() {
  auto pointer = platform::DecodeCursor(resources::HandPointerBytes());
  return pointer ? std::make_shared<const platform::Cursor>(std::move(pointer).value()) : nullptr;
}

}  // namespace

ProgramSetup::ProgramSetup(platform::WindowSystem& windows, platform::Process& process,
                           std::shared_ptr<platform::Shell> shell)
    : error_box_(windows),
      services_{.shell = std::move(shell),
                .application_icon = EmbeddedIcon(),
                .hand_pointer = EmbeddedHandPointer()},
      core_(ui::MakeCoreComponentLibrary(services_)),
      extended_(ui::MakeExtendedInterfaceLibrary(services_)),
      libraries_{core_.get(), extended_.get()},
      runtime_(MakeProgramDescriptor(libraries_),
               {.windows = windows, .process = process, .error_box = error_box_}) {}

}  // namespace evap::app
