/*
 * Compares a rendered surface with a golden PNG and, on a mismatch, leaves the evidence on disk.
 * CompareImages walks both pictures in reading order, judging each pixel by its largest red, green
 * or blue difference and building the difference picture from Faded pixels and pure red.
 * MatchGolden reads the golden file, runs the comparison, writes the actual, expected and
 * difference PNGs, and then builds the failure message with Describe and Hex.
 */
#include "platform/gfx/golden.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gfx/png.h"

namespace evap::platform {
namespace {

// The largest single-channel difference, with alpha ignored: (10, 200, 30) against (12, 190, 30)
// gives 10.
int ChannelDistance(Colour a, Colour b) {
  const int dr = std::abs(a.Red() - b.Red());
  const int dg = std::abs(a.Green() - b.Green());
  const int db = std::abs(a.Blue() - b.Blue());
  return std::max(dr, std::max(dg, db));
}

Colour Faded(Colour c) {
  // Moves each channel three quarters of the way to 255: 0 becomes 191 and 200 becomes 241.
  auto fade = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 3 / 4); };
  return Colour::Rgb(fade(c.Red()), fade(c.Green()), fade(c.Blue()));
}

std::string Hex(Colour c) {
  // Seven characters of "#RRGGBB" plus the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.Red(), c.Green(), c.Blue());
  return text;
}

std::string Describe(const ImageComparison& result, const Surface& actual,
                     const Surface& expected) {
  if (!result.same_size) {
    return "size differs: expected " + std::to_string(expected.Width()) + " x " +
           std::to_string(expected.Height()) + ", got " + std::to_string(actual.Width()) + " x " +
           std::to_string(actual.Height());
  }
  // Reached only for a same-size mismatch, so at least one pixel differed and first_difference is
  // set.
  const Point p = *result.first_difference;
  return std::to_string(result.differing_pixels) + " pixels differ; first at (" +
         std::to_string(p.x) + ", " + std::to_string(p.y) + "): expected " +
         Hex(result.expected_pixel) + ", got " + Hex(result.actual_pixel);
}

}  // namespace

ImageComparison CompareImages(const Surface& actual, const Surface& expected, int tolerance) {
  ImageComparison result;
  if (actual.GetSize() != expected.GetSize()) {
    result.same_size = false;
    return result;
  }
  result.difference.Reset(actual.GetSize());
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      const Colour a = actual.At({x, y});
      const Colour e = expected.At({x, y});
      if (ChannelDistance(a, e) <= tolerance) {
        result.difference.Set({x, y}, Faded(e));
        continue;
      }
      result.difference.Set({x, y}, Colour::Rgb(255, 0, 0));
      // Post-increment makes the test true only for the first differing pixel, so the recorded
      // pixel is the first in reading order.
      if (result.differing_pixels++ == 0) {
        result.first_difference = Point{x, y};
        result.expected_pixel = e;
        result.actual_pixel = a;
      }
    }
  }
  return result;
}

Status MatchGolden(const Surface& actual, const std::filesystem::path& golden,
                   const std::filesystem::path& output_dir, int tolerance) {
  const std::string name = golden.stem().string();
  auto expected = ReadPng(golden);
  ImageComparison result;
  if (expected) {
    result = CompareImages(actual, *expected, tolerance);
    if (result.Matches()) return {};
  }
  // A failure to create the directory is dropped here; any problem it causes surfaces through the
  // WritePng status below.
  std::error_code ignored;
  std::filesystem::create_directories(output_dir, ignored);
  std::string wrote = name + ".actual.png";
  if (auto status = WritePng(actual, output_dir / wrote); !status) return status;
  // The actual picture is written before this check, so a missing or unreadable golden file still
  // leaves the rendered picture in output_dir.
  if (!expected) {
    return Error{"golden " + golden.filename().string() + ": " + expected.error().message +
                 "; wrote " + wrote + " to " + output_dir.string()};
  }
  if (auto status = WritePng(*expected, output_dir / (name + ".expected.png")); !status) {
    return status;
  }
  wrote += ", " + name + ".expected.png";
  // No difference picture exists when the sizes differ, so only two files are named in that case.
  if (result.same_size) {
    if (auto status = WritePng(result.difference, output_dir / (name + ".diff.png")); !status) {
      return status;
    }
    wrote += " and " + name + ".diff.png";
  }
  return Error{"golden " + golden.filename().string() + ": " + Describe(result, actual, *expected) +
               "; wrote " + wrote + " to " + output_dir.string()};
}

}  // namespace evap::platform
