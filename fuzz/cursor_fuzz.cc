// Arbitrary bytes into the pointer decoder: never a crash, never a read past
// the end (the sanitizers watch), and a decoded pointer always keeps its
// promises.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/gfx/icon_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace evap::platform;
  const auto cursor = DecodeCursor(std::span<const std::uint8_t>(data, size));
  if (!cursor) {
    if (cursor.error().message.rfind("cursor ", 0) != 0) std::abort();
    return 0;
  }
  const Surface& image = cursor->image;
  if (image.IsEmpty() || image.Width() > 256 || image.Height() > 256) std::abort();
  if (!image.Bounds().Contains(cursor->hot_spot)) std::abort();
  if (cursor->shape != CursorShape::kCustom) std::abort();
  for (int y = 0; y < image.Height(); ++y) {
    for (std::uint32_t pixel : image.Row(y)) {
      if (pixel != 0 && Colour::FromPixel(pixel).Alpha() == 0) std::abort();
    }
  }
  return 0;
}
