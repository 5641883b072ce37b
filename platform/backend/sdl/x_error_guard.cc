// Kept apart from the rest of the screen: the X11 headers define macros
// (Status, None, Bool) that clash with our names.
#include "platform/backend/sdl/x_error_guard.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace evap::platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

XErrorHandler previous_handler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  // A wake-up that reached a destroyed window: nothing was lost, the
  // window is gone on purpose.
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

// Xlib ends the process itself should this return, so it never does.  One
// write(2) of the whole line: no stdio buffer, no lock another thread might
// hold.
int OnConnectionLost(Display* display) {
  const char* name = display != nullptr ? XDisplayString(display) : nullptr;
  std::string line = program_invocation_short_name;
  line += ": desktop screen: the connection to the X display \"";
  line += name != nullptr ? name : "";
  line += "\" was lost\n";
  (void)!::write(STDERR_FILENO, line.data(), line.size());
  std::_Exit(1);
}

}  // namespace

void GuardAgainstXErrors() {
  // SDL keeps the handler it finds and puts it back when it closes its
  // connections, where the late error may surface: so ours goes first.
  static std::once_flag installed;
  std::call_once(installed, [] {
    previous_handler = XSetErrorHandler(OnXError);
    (void)XSetIOErrorHandler(OnConnectionLost);
  });
}

#else

void GuardAgainstXErrors() {}

#endif

}  // namespace evap::platform
