/*
 * Builds the region of a picture's pixels whose red, green and blue differ from `transparent`, one
 * band per pixel row, one span per maximal run. RegionBuilder joins rows with the same runs into
 * taller bands.
 */
#include "platform/gfx/shape.h"

#include <vector>

namespace evap::platform {

Region ShapeOutside(const Surface& picture, Colour transparent) {
  RegionBuilder builder;
  std::vector<Span> runs;
  for (int y = 0; y < picture.Height(); ++y) {
    runs.clear();
    auto row = picture.Row(y);
    int x = 0;
    const int width = picture.Width();
    while (x < width) {
      while (x < width &&
             Colour::FromPixel(row[static_cast<std::size_t>(x)]).SameRgb(transparent)) {
        ++x;
      }
      const int start = x;
      while (x < width &&
             !Colour::FromPixel(row[static_cast<std::size_t>(x)]).SameRgb(transparent)) {
        ++x;
      }
      if (x > start) runs.push_back({start, x});
    }
    // A row with no runs adds no band.
    builder.AddBand(y, y + 1, runs);
  }
  return std::move(builder).Finish();
}

}  // namespace evap::platform
