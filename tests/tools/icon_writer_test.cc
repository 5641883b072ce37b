// The icon writer of the picture tools against the platform's icon decoder,
// which the program and the icon-theme tool read the application icon with.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/icon_file.h"
#include "tools/pictures/image.h"

namespace evap::tools {
namespace {

// An image whose every pixel differs, with transparent and translucent ones,
// so that a flipped row, swapped channels or lost alpha show.
Image Pattern(int side) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      image.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                        static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>((x * y) % 256)};
    }
  }
  return image;
}

void ExpectSame(const platform::Surface& surface, const Image& image) {
  ASSERT_EQ(surface.Width(), image.width());
  ASSERT_EQ(surface.Height(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba& p = image.At(x, y);
      // A fully transparent pixel carries no colour.
      const platform::Colour expected =
          p.alpha == 0 ? platform::Colour::Argb(0, 0, 0, 0)
                       : platform::Colour::Argb(p.alpha, p.red, p.green, p.blue);
      ASSERT_EQ(surface.At({x, y}), expected) << "at " << x << "," << y;
    }
  }
}

TEST(IconWriterTest, ReadsBackWhatTheIconWriterWrote) {
  // Written in this order; the icon keeps its images smallest first.
  const std::vector<Image> images = {Pattern(16), Pattern(3), Pattern(256)};
  Result<platform::Icon> read = platform::DecodeIcon(EncodeIco(images));
  ASSERT_TRUE(read.ok()) << read.error().message;
  ASSERT_EQ(read->Images().size(), images.size());
  ExpectSame(read->Images()[0], images[1]);
  ExpectSame(read->Images()[1], images[0]);
  ExpectSame(read->Images()[2], images[2]);
}

}  // namespace
}  // namespace evap::tools
