#pragma once

// Comparing screenshots with golden images.
//
// CompareImages looks at every pixel (red, green and blue; alpha is ignored)
// and reports how many differ by more than `tolerance` in some channel, the
// first of them in reading order, and a difference picture: differing pixels
// pure red, the others the expected picture faded toward white.
//
// MatchGolden compares a surface with a PNG file.  Exact by default.  On a
// mismatch (or when the golden file is missing) it writes NAME.actual.png,
// NAME.expected.png and NAME.diff.png into `output_dir` and fails with a
// message naming the first differing pixel:
//
//     "golden window.png: 3 pixels differ; first at (10, 4): expected #FFFFFF,
//      got #000000; wrote window.actual.png, window.expected.png and
//      window.diff.png to <output_dir>"

#include <cstddef>
#include <filesystem>
#include <optional>

#include "base/result.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

struct ImageComparison {
  bool same_size = true;
  std::size_t differing_pixels = 0;
  std::optional<Point> first_difference;
  Colour expected_pixel;  // at first_difference
  Colour actual_pixel;
  Surface difference;  // empty when the sizes differ

  bool Matches() const { return same_size && differing_pixels == 0; }
};

ImageComparison CompareImages(const Surface& actual, const Surface& expected, int tolerance = 0);

[[nodiscard]] Status MatchGolden(const Surface& actual, const std::filesystem::path& golden,
                                 const std::filesystem::path& output_dir, int tolerance = 0);

}  // namespace evap::platform
