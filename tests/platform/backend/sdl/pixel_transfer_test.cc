/*
 * Checks CopyPixels, which writes an area of a Surface into an SDL surface of any pixel format,
 * and NewSurfaceWithAlpha. The helpers read pixels back through SDL's own format conversion. That
 * way, the expected colours are rounded the same way the target format rounds them, for example to
 * 5 and 6 bits in RGB565.
 */
#include "platform/backend/sdl/pixel_transfer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

// The pixel at `p` as the surface's format reads it back.
Colour PixelOf(const SDL_Surface& surface, Point p) {
  // The offset is the row times the pitch plus the column times the bytes per pixel. Copying only
  // BytesPerPixel bytes serves the 2- and 3-byte formats too.
  const int bytes = surface.format->BytesPerPixel;
  Uint32 value = 0;
  std::memcpy(&value,
              static_cast<const std::uint8_t*>(surface.pixels) + p.y * surface.pitch + p.x * bytes,
              static_cast<std::size_t>(bytes));
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface.format, &r, &g, &b, &a);
  return Colour::Argb(a, r, g, b);
}

// What the format can hold of `c`, made opaque.
Colour Representable(const SDL_Surface& surface, Colour c) {
  Uint8 r, g, b, a;
  // Mapping into the format and back gives the colour as the format can hold it, with the alpha
  // forced to opaque.
  SDL_GetRGBA(SDL_MapRGBA(surface.format, c.Red(), c.Green(), c.Blue(), 255), surface.format, &r,
              &g, &b, &a);
  return Colour::Argb(a, r, g, b);
}

// Distinct colours, some with an alpha of 0 that must not show.
Surface Source() {
  Surface source({4, 3});
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      // v = 40y + 10x gives every pixel its own value. For example, (3, 2) gets v = 110, so red
      // 145, green 110 and blue 55. Column 2 is fully transparent.
      const auto v = static_cast<std::uint8_t>(40 * y + 10 * x);
      source.Set({x, y},
                 Colour::Argb(x == 2 ? 0 : 255, 255 - v, v, static_cast<std::uint8_t>(v / 2)));
    }
  }
  return source;
}

TEST(CopyPixelsTest, CopiesTheAreaIntoEveryFormatAndLeavesTheRest) {
  struct Case {
    Uint32 format;
    const char* why;
  };
  const Case cases[] = {
      {SDL_PIXELFORMAT_RGB888, "X11's window surface: copied as it is"},
      {SDL_PIXELFORMAT_ARGB8888, "a surface with alpha gets opaque pixels"},
      {SDL_PIXELFORMAT_BGR888, "red and blue swapped"},
      {SDL_PIXELFORMAT_RGB565, "16 bits"},
      {SDL_PIXELFORMAT_RGB24, "3 bytes a pixel, rows padded"},
  };
  const Surface source = Source();
  // The area starts at x 1 and is 6 wide, so it runs past both the 4-wide source and the 5-wide
  // target. Only x 1 to 3 and y 0 to 1 lie in both, and that part is `copied`.
  const Rect area = Rect::Sized(1, 0, 6, 2);  // runs past the source
  const Rect copied = Rect{1, 0, 4, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SdlSurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, c.format));
    ASSERT_NE(target, nullptr) << SDL_GetError();
    // The target starts opaque black, so pixels outside the copied part can be checked as
    // untouched.
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 0, 0, 0, 255));
    ASSERT_TRUE(CopyPixels(source, area, *target));
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        // The colour of column 2 must still arrive despite its zero alpha, and for formats with
        // alpha, every pixel must be opaque.
        const Colour expected = copied.Contains({x, y}) ? Representable(*target, source.At({x, y}))
                                                        : Representable(*target, Colour());
        const Colour got = PixelOf(*target, {x, y});
        EXPECT_TRUE(got.SameRgb(expected)) << x << "," << y;
        if (SDL_ISPIXELFORMAT_ALPHA(c.format)) {
          EXPECT_EQ(got.Alpha(), 255) << x << "," << y;
        }
      }
    }
  }
}

TEST(CopyPixelsTest, AnAreaOutsideBothPicturesCopiesNothing) {
  SdlSurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGB888));
  ASSERT_NE(target, nullptr);
  SDL_FillRect(target.get(), nullptr, 0);
  EXPECT_TRUE(CopyPixels(Source(), Rect::Sized(4, 0, 3, 3), *target));
  // The first area starts past the source's width, and the second ends before both origins. Both
  // still report success.
  EXPECT_TRUE(CopyPixels(Source(), Rect::Sized(-3, -3, 2, 2), *target));
  for (int x = 0; x < 5; ++x)
    EXPECT_TRUE(PixelOf(*target, {x, 1}).SameRgb(Colour()));
}

TEST(NewSurfaceWithAlphaTest, KeepsColoursAndAlpha) {
  const Surface source = Source();
  SdlSurfaceHandle copy = NewSurfaceWithAlpha(source);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->w, 4);
  ASSERT_EQ(copy->h, 3);
  for (Point p : {Point{0, 0}, Point{2, 1}, Point{3, 2}}) {
    // The comparison is exact with the alpha included, so (2, 1) has to stay transparent.
    EXPECT_EQ(PixelOf(*copy, p), source.At(p));
  }
}

}  // namespace
}  // namespace evap::platform
