#pragma once

// Icon: one picture in several sizes (16, 32, 48 ... pixels), with alpha.
// The title bar asks for 16 pixels, a taskbar may ask for more.

#include <span>
#include <vector>

#include "platform/gfx/surface.h"

namespace evap::platform {

class Icon {
 public:
  Icon() = default;

  // Adds one image; empty images are ignored.
  void AddImage(Surface image);

  bool IsEmpty() const { return images_.empty(); }
  std::span<const Surface> Images() const { return images_; }

  // An image `side` x `side` pixels: the stored image of that size if there
  // is one; else the smallest larger one scaled down by averaging; else the
  // largest scaled up by repeating pixels.  Empty when the icon is.
  //
  //     icon with 32 and 48:  ImageFor(16) is the 32 image averaged 2 x 2
  Surface ImageFor(int side) const;

 private:
  std::vector<Surface> images_;  // by width, smallest first
};

}  // namespace evap::platform
