#pragma once

// The desktop pointers made from our pointer pictures, made once each.

#include <map>
#include <memory>

#include "platform/backend/sdl/sdl_handles.h"
#include "platform/gfx/cursor.h"

namespace evap::platform {

class CursorCache {
 public:
  // The SDL pointer showing `cursor`'s picture with its hot spot; null when
  // SDL cannot make it.  The cache keeps `cursor` alive with its pointer.
  SDL_Cursor* Get(const std::shared_ptr<const Cursor>& cursor);

 private:
  struct Entry {
    std::shared_ptr<const Cursor> cursor;
    SdlCursorHandle sdl;
  };
  std::map<const Cursor*, Entry> entries_;
};

}  // namespace evap::platform
