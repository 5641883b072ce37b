// Arbitrary bytes into the icon decoder: never a crash, never a read past the
// end (the sanitizers watch), and a decoded icon always keeps its promises.
// The title bar's image is made from it too, as the frame does.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/gfx/icon_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace evap::platform;
  const auto icon = DecodeIcon(std::span<const std::uint8_t>(data, size));
  if (!icon) {
    if (icon.error().message.rfind("icon ", 0) != 0) std::abort();
    return 0;
  }
  if (icon->IsEmpty()) std::abort();
  int previous_width = 0;
  for (const Surface& image : icon->Images()) {
    if (image.IsEmpty() || image.Width() > 256 || image.Height() > 256) std::abort();
    if (image.Width() < previous_width) std::abort();  // smallest first
    previous_width = image.Width();
    for (int y = 0; y < image.Height(); ++y) {
      for (std::uint32_t pixel : image.Row(y)) {
        if (pixel != 0 && Colour::FromPixel(pixel).Alpha() == 0) std::abort();
      }
    }
  }
  if (icon->ImageFor(16).GetSize() != Size{16, 16}) std::abort();
  return 0;
}
