/*
 * Makes one SDL colour cursor per Cursor object, keyed by its address; each entry holds the
 * shared_ptr, so that address cannot pass to another cursor.
 */
#include "platform/backend/sdl/cursor_cache.h"

#include "platform/backend/sdl/pixel_transfer.h"

namespace evap::platform {

SDL_Cursor* CursorCache::Get(const std::shared_ptr<const Cursor>& cursor) {
  if (!cursor || cursor->image.IsEmpty()) return nullptr;
  auto found = entries_.find(cursor.get());
  if (found != entries_.end()) return found->second.sdl.get();
  SdlSurfaceHandle picture = NewSurfaceWithAlpha(cursor->image);
  // Failures are not stored, so a later Get for the same cursor tries again.
  if (!picture) return nullptr;
  SdlCursorHandle sdl(SDL_CreateColorCursor(picture.get(), cursor->hot_spot.x, cursor->hot_spot.y));
  if (!sdl) return nullptr;
  SDL_Cursor* made = sdl.get();
  entries_.emplace(cursor.get(), Entry{cursor, std::move(sdl)});
  return made;
}

}  // namespace evap::platform
