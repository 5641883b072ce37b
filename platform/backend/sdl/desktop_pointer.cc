// Kept apart from the rest of the screen: the X11 headers that SDL_syswm.h
// pulls in define macros (Status, None, Bool) that clash with our names.
#include "platform/backend/sdl/desktop_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace evap::platform {

std::optional<Point> PointerScreenPosition(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  switch (event.type) {
    case MotionNotify:
      return Point{event.xmotion.x_root, event.xmotion.y_root};
    case ButtonPress:
    case ButtonRelease:
      return Point{event.xbutton.x_root, event.xbutton.y_root};
    case EnterNotify:
    case LeaveNotify:
      return Point{event.xcrossing.x_root, event.xcrossing.y_root};
    default:
      return std::nullopt;
  }
#else
  (void)message;
  return std::nullopt;
#endif
}

}  // namespace evap::platform
