/*
 * Builds everything the runtime needs on one screen and wires it together in member order. The
 * window system wraps the screen, and the error box shows errors through it. The kind services
 * carry the shell and the decoded embedded icon and hand pointer into both component libraries.
 * The runtime gets a program descriptor over those libraries, and Run hands it to RunApplication.
 */
#include "app/calculator.h"

#include <utility>

#include "app/application.h"
#include "app/program.h"
#include "platform/gfx/icon_file.h"
#include "resources/resources.h"

namespace evap::app {
namespace {

// The embedded pictures are checked by the tests; should one still fail to
// decode, the window shows no icon and the link line the arrow.
std::shared_ptr<const platform::Icon> EmbeddedIcon() {
  auto icon = platform::DecodeIcon(resources::ApplicationIconBytes());
  // A picture that fails to decode becomes nullptr rather than an error, so construction goes on
  // without it.
  return icon ? std::make_shared<const platform::Icon>(std::move(icon).value()) : nullptr;
}

std::shared_ptr<const platform::Cursor> EmbeddedHandPointer() {
  auto pointer = platform::DecodeCursor(resources::HandPointerBytes());
  return pointer ? std::make_shared<const platform::Cursor>(std::move(pointer).value()) : nullptr;
}

ui::KindServices Services(std::shared_ptr<platform::Shell> shell) {
  return {.shell = std::move(shell),
          .application_icon = EmbeddedIcon(),
          .hand_pointer = EmbeddedHandPointer()};
}

}  // namespace

// Members are initialised in their header declaration order, and each one uses only members
// declared before it; libraries_ must follow core_ and extended_, and runtime_ must come last.
Calculator::Calculator(platform::Screen& screen, std::shared_ptr<platform::Shell> shell,
                       platform::Process& process)
    : windows_(screen),
      error_box_(windows_),
      services_(Services(std::move(shell))),
      core_(ui::MakeCoreComponentLibrary(services_)),
      extended_(ui::MakeExtendedInterfaceLibrary(services_)),
      libraries_{core_.get(), extended_.get()},
      runtime_(MakeProgramDescriptor(libraries_),
               {.windows = windows_, .process = process, .error_box = error_box_}) {}

int Calculator::Run() {
  return RunApplication(runtime_);
}

}  // namespace evap::app
