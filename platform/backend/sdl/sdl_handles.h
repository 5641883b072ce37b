/*
 * Deleters that hand each SDL window, surface and cursor to its matching SDL release call, so the
 * unique_ptr aliases below free them when reset or destroyed.
 */
#pragma once

// SDL objects owned by unique_ptr with their release functions.

#include <SDL.h>

#include <memory>

namespace evap::platform {

struct SdlWindowRelease {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SdlSurfaceRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct SdlCursorRelease {
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

using SdlWindowHandle = std::unique_ptr<SDL_Window, SdlWindowRelease>;
using SdlSurfaceHandle = std::unique_ptr<SDL_Surface, SdlSurfaceRelease>;
using SdlCursorHandle = std::unique_ptr<SDL_Cursor, SdlCursorRelease>;

}  // namespace evap::platform
