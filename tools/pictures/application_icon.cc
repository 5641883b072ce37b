// application_icon OUT.ico
//
// Draws the application icon: an amber fuel drop with a dark outline and the
// letters "DI", at 16, 32, 48, 128 and 256 pixels.  The drop is smoothed by
// 8 x 8 samples per pixel; the letters are laid on whole pixels at every size
// so that they stay sharp at 16 pixels.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/pictures/image.h"

namespace evap::tools {
namespace {

struct Colour {
  double red, green, blue;
};

constexpr Colour kOutline{105, 52, 0};
constexpr Colour kTopFill{255, 218, 96};
constexpr Colour kBottomFill{232, 128, 16};
constexpr Colour kLetters{74, 32, 0};
constexpr Colour kShine{255, 255, 240};

// The drop, in units of the icon's size: the convex hull of a circle and the
// apex above it.
constexpr double kApexY = 0.03;
constexpr double kCentreY = 0.625;
constexpr double kRadius = 0.355;

// Signed distance from (x, y) to the drop's edge, negative inside, in units.
double DropDistance(double x, double y) {
  double across = std::abs(x - 0.5);
  double along = kCentreY - y;  // toward the apex
  double apex = kCentreY - kApexY;
  double sine = kRadius / apex;
  double cosine = std::sqrt(1 - sine * sine);
  double tx = kRadius * cosine, ty = kRadius * sine;  // where the sides touch the circle
  double ax = -tx, ay = apex - ty;
  double t = ((across - tx) * ax + (along - ty) * ay) / (ax * ax + ay * ay);
  if (t <= 0) return std::hypot(across, along) - kRadius;
  if (t >= 1) return std::hypot(across, along - apex);
  return (across - tx) * cosine + (along - ty) * sine;
}

// The letters "DI" on whole pixels: rectangles and the D's rounded side.
struct Letters {
  int left, top, height, stroke, d_width;

  bool Contains(double x, double y) const {
    if (y < top || y >= top + height) return false;
    int i_left = left + d_width + stroke;
    if (x >= i_left && x < i_left + stroke) return true;
    return InsideD(x, y, 0) && !InsideD(x, y, stroke);
  }

  // The D's outline shrunk by `inset`: a rectangle whose right end is round.
  bool InsideD(double x, double y, double inset) const {
    double x0 = left + inset, x1 = left + d_width - inset;
    double y0 = top + inset, y1 = top + height - inset;
    if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
    double radius = std::min((y1 - y0) / 2, x1 - x0);
    double cx = x1 - radius;
    if (x <= cx) return true;
    double cy = std::clamp(y, y0 + radius, y1 - radius);
    return std::hypot(x - cx, y - cy) <= radius;
  }
};

Letters PlaceLetters(int size) {
  Letters letters{};
  letters.height = static_cast<int>(std::lround(size * 0.31));
  letters.stroke = std::max(1, static_cast<int>(std::lround(letters.height / 5.0)));
  letters.d_width = static_cast<int>(std::lround(letters.height * 0.8));
  int width = letters.d_width + 2 * letters.stroke;
  letters.left = (size - width) / 2;
  letters.top = static_cast<int>(std::lround(kCentreY * size - letters.height / 2.0));
  return letters;
}

Colour Mix(Colour a, Colour b, double t) {
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
          a.blue + (b.blue - a.blue) * t};
}

// The colour of the sample at (px, py) of the pixel whose centre is
// (cx, cy), and whether the drop covers it.  Up to 32 pixels the letters are
// decided by the pixel's centre, so their edges fall on whole pixels.
bool Sample(int size, const Letters& letters, double px, double py, double cx, double cy,
            Colour& colour) {
  double x = px / size, y = py / size;
  double distance = DropDistance(x, y);
  if (distance > 0) return false;
  double outline = std::max(1.0, size * 0.045) / size;
  if (distance > -outline) {
    colour = kOutline;
  } else if (size <= 32 ? letters.Contains(cx, cy) : letters.Contains(px, py)) {
    colour = kLetters;
  } else {
    colour = Mix(kTopFill, kBottomFill, (y - kApexY) / (1 - kApexY));
    double sx = (x - 0.335) / 0.04, sy = (y - 0.445) / 0.085;
    if (size >= 48 && sx * sx + sy * sy <= 1) colour = Mix(colour, kShine, 0.6);
  }
  return true;
}

Image DrawIcon(int size) {
  constexpr int kSamples = 8;
  Image image(size, size, Rgba{0, 0, 0, 0});
  Letters letters = PlaceLetters(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Colour sum{0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Colour colour{};
          if (!Sample(size, letters, x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, x + 0.5,
                      y + 0.5, colour)) {
            continue;
          }
          sum = {sum.red + colour.red, sum.green + colour.green, sum.blue + colour.blue};
          ++covered;
        }
      }
      if (covered == 0) continue;
      auto channel = [&](double total) {
        return static_cast<std::uint8_t>(std::lround(total / covered));
      };
      image.At(x, y) = {channel(sum.red), channel(sum.green), channel(sum.blue),
                        static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples))};
    }
  }
  return image;
}

}  // namespace
}  // namespace evap::tools

int main(int argc, char** argv) {
  using namespace evap::tools;
  if (argc != 2) {
    std::fprintf(stderr, "usage: application_icon OUT.ico\n");
    return 2;
  }
  std::vector<Image> images;
  for (int size : {16, 32, 48, 128, 256})
    images.push_back(DrawIcon(size));
  if (!WriteFile(argv[1], EncodeIco(images))) {
    std::fprintf(stderr, "application_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
