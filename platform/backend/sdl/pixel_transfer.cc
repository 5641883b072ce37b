/*
 * Writes our 32-bit pixels into SDL surfaces. CopyPixels clips the area to both pictures and locks
 * the target for the copy. It then copies rows directly when the target shares our layout, and
 * otherwise hands the block to SDL_ConvertPixels. NewSurfaceWithAlpha makes an ARGB8888 surface
 * and copies each row of the picture into it.
 */
#include "platform/backend/sdl/pixel_transfer.h"

#include <cstring>

namespace evap::platform {
namespace {

// Scoped lock. Only surfaces that SDL_MUSTLOCK marks are locked, and the destructor unlocks only
// those.
class SurfaceLock {
 public:
  explicit SurfaceLock(SDL_Surface& surface) : surface_(surface) {
    // A surface that needs no lock counts as locked at once; a failed SDL_LockSurface leaves
    // Locked() false.
    locked_ = !SDL_MUSTLOCK(&surface_) || SDL_LockSurface(&surface_) == 0;
  }
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;
  ~SurfaceLock() {
    if (locked_ && SDL_MUSTLOCK(&surface_)) SDL_UnlockSurface(&surface_);
  }
  bool Locked() const { return locked_; }

 private:
  SDL_Surface& surface_;
  bool locked_ = false;
};

}  // namespace

bool CopyPixels(const Surface& from, const Rect& area, SDL_Surface& to) {
  // Clipping to the source bounds and the target size keeps both pointer offsets below inside
  // their buffers; an empty clip copies nothing and still succeeds.
  const Rect clip = area.Intersect(from.Bounds()).Intersect(Rect::Sized(0, 0, to.w, to.h));
  if (clip.IsEmpty()) return true;
  SurfaceLock lock(to);
  if (!lock.Locked()) return false;
  const int bytes_per_pixel = to.format->BytesPerPixel;
  auto* target =
      static_cast<std::uint8_t*>(to.pixels) + clip.top * to.pitch + clip.left * bytes_per_pixel;
  // Source rows are stepped by the picture's width: in words for memcpy, and in bytes
  // (source_pitch) for SDL_ConvertPixels.
  const std::uint32_t* source = from.Row(clip.top).data() + clip.left;
  const int source_pitch = from.Width() * 4;
  // RGB888 is SDL's 32-bit XRGB layout, the same as ours, so rows copy byte for byte.
  if (to.format->format == SDL_PIXELFORMAT_RGB888) {
    const auto row_bytes = static_cast<std::size_t>(clip.Width()) * 4;
    for (int y = 0; y < clip.Height(); ++y) {
      std::memcpy(target + y * to.pitch, source + y * from.Width(), row_bytes);
    }
    return true;
  }
  // Our alpha is not looked at: the source counts as XRGB, so a target with
  // alpha gets opaque pixels.
  return SDL_ConvertPixels(clip.Width(), clip.Height(), SDL_PIXELFORMAT_RGB888, source,
                           source_pitch, to.format->format, target, to.pitch) == 0;
}

SdlSurfaceHandle NewSurfaceWithAlpha(const Surface& picture) {
  SdlSurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32,
                                                          SDL_PIXELFORMAT_ARGB8888));
  if (surface == nullptr) return nullptr;
  for (int y = 0; y < picture.Height(); ++y) {
    // Target rows step by the surface's pitch, which may be wider than width * 4.
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                picture.Row(y).data(), static_cast<std::size_t>(picture.Width()) * 4);
  }
  return surface;
}

}  // namespace evap::platform
