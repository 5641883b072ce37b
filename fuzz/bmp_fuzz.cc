// Arbitrary bytes into the BMP decoder: never a crash, never a read past the
// end (the sanitizers watch), and a decoded picture always keeps its promises.
// The shape of the picture is built too, as the picture button does.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/gfx/bmp.h"
#include "platform/gfx/shape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace evap::platform;
  const auto picture = DecodeBmp(std::span<const std::uint8_t>(data, size));
  if (!picture) {
    if (picture.error().message.rfind("BMP: ", 0) != 0) std::abort();
    return 0;
  }
  if (picture->IsEmpty() || picture->Width() > 16384 || picture->Height() > 16384) std::abort();
  for (int y = 0; y < picture->Height(); ++y) {
    for (std::uint32_t pixel : picture->Row(y)) {
      if (Colour::FromPixel(pixel).Alpha() != 0xFF) std::abort();
    }
  }
  const Region shape = ShapeOutside(*picture, Colour::Rgb(255, 255, 255));
  if (!shape.IsEmpty() && picture->Bounds().Intersect(shape.Bounds()) != shape.Bounds()) {
    std::abort();
  }
  return 0;
}
