#pragma once

// Image: the pixels the picture tools draw, and the three file formats the
// program embeds.

#include <cstdint>
#include <string>
#include <vector>

#include "base/check.h"

namespace evap::tools {

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  bool operator==(const Rgba&) const = default;
};

class Image {
 public:
  Image(int width, int height, Rgba fill = {}) : width_(width), height_(height) {
    EVAP_CHECK(width > 0 && height > 0);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgba& At(int x, int y) {
    EVAP_CHECK(Contains(x, y));
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  const Rgba& At(int x, int y) const { return const_cast<Image*>(this)->At(x, y); }

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// A 24-bit uncompressed BMP file (alpha ignored), rows bottom-up, each padded
// to 4 bytes, followed by `trailing_zeros` bytes that the file size and the
// image size fields count.
std::vector<std::uint8_t> EncodeBmp24(const Image& image, std::size_t trailing_zeros);

// An .ico file of 32-bit BGRA images with AND masks (1 where alpha is 0).
std::vector<std::uint8_t> EncodeIco(const std::vector<Image>& images);

// A .cur file of one two-colour image: each pixel must be transparent (alpha
// 0), pure black or pure white.
std::vector<std::uint8_t> EncodeCur(const Image& image, int hot_x, int hot_y);

// Writes `bytes` to `path`; false when that fails.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace evap::tools
