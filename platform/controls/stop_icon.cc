#include "platform/controls/stop_icon.h"

#include <algorithm>
#include <cmath>

namespace evap::platform {
namespace {

constexpr int kSamples = 4;  // per pixel and direction
constexpr Colour kRed = Colour::Rgb(232, 17, 35);

// Distance from p to the segment a-b.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

// Each pixel averages kSamples x kSamples points: inside the disc a point
// is white on the cross and red elsewhere; outside it is transparent.
Surface StopIcon(int side) {
  side = std::max(side, 1);
  Surface icon({side, side}, Colour::Argb(0, 0, 0, 0));
  const double centre = side / 2.0;
  const double radius = side / 2.0 - 0.5;
  const double arm = side * 0.2;           // half the length of a stroke
  const double half_stroke = side * 0.05;  // half its thickness
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      int inside = 0;
      int white = 0;
      for (int s = 0; s < kSamples * kSamples; ++s) {
        const double px = x + (s % kSamples + 0.5) / kSamples - centre;
        const double py = y + (s / kSamples + 0.5) / kSamples - centre;
        if (std::hypot(px, py) > radius) continue;
        ++inside;
        const double d = std::min(SegmentDistance(px, py, -arm, -arm, arm, arm),
                                  SegmentDistance(px, py, -arm, arm, arm, -arm));
        if (d <= half_stroke) ++white;
      }
      if (inside == 0) continue;
      const auto mix = [&](std::uint8_t red) {
        return static_cast<std::uint8_t>((red * (inside - white) + 255 * white) / inside);
      };
      icon.Set({x, y}, Colour::Argb(static_cast<std::uint8_t>(255 * inside / (kSamples * kSamples)),
                                    mix(kRed.Red()), mix(kRed.Green()), mix(kRed.Blue())));
    }
  }
  return icon;
}

}  // namespace evap::platform
