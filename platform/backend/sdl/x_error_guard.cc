// Kept apart from the rest of the screen: the X11 headers define macros
// (Status, None, Bool) that clash with our names.
#include "platform/backend/sdl/x_error_guard.h"

#include <SDL.h>

#include <mutex>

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

}  // namespace

void GuardAgainstStaleWakeUps() {
  // SDL keeps the handler it finds and puts it back when it closes its
  // connections, where the late error may surface: so ours goes first.
  static std::once_flag installed;
  std::call_once(installed, [] { previous_handler = XSetErrorHandler(OnXError); });
}

#else

void GuardAgainstStaleWakeUps() {}

#endif

}  // namespace evap::platform
