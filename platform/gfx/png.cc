/*
 * Writes and reads PNG files through libpng's simplified png_image interface. WritePng packs the
 * surface's pixels into RGB or RGBA bytes, writes them through a stream from OpenFile, and removes
 * the file when writing or closing fails. ReadPng asks libpng for 8-bit RGBA, whatever the file
 * holds, and repacks the bytes into surface pixels. ImageGuard frees libpng's state on every
 * return path of both.
 */
#include "platform/gfx/png.h"

#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/open_file.h"

namespace evap::platform {
namespace {

// Frees what libpng's simplified interface holds, whatever path we leave by.
struct ImageGuard {
  // Points at a png_image on the caller's stack; the guard is declared after it, so it is
  // destroyed first.
  png_image* image;
  ~ImageGuard() { png_image_free(image); }
};

}  // namespace

Status WritePng(const Surface& surface, const std::filesystem::path& path, PngAlpha alpha) {
  // Refused before the file is created.
  if (surface.IsEmpty()) return Error{"PNG: cannot write an empty image to " + path.string()};
  const bool keep_alpha = alpha == PngAlpha::kKeep;
  std::vector<std::uint8_t> bytes;
  // Exactly width * height * 3 bytes for RGB, or * 4 with alpha.
  bytes.reserve(static_cast<std::size_t>(surface.Width()) *
                static_cast<std::size_t>(surface.Height()) * (keep_alpha ? 4 : 3));
  for (int y = 0; y < surface.Height(); ++y) {
    for (std::uint32_t pixel : surface.Row(y)) {
      const Colour c = Colour::FromPixel(pixel);
      // Red, green, blue order, as PNG_FORMAT_RGB and PNG_FORMAT_RGBA expect.
      bytes.insert(bytes.end(), {c.Red(), c.Green(), c.Blue()});
      if (keep_alpha) bytes.push_back(c.Alpha());
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.Width());
  image.height = static_cast<png_uint_32>(surface.Height());
  image.format = keep_alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  ImageGuard guard{&image};
  FilePtr file = OpenFile(path, "wb");
  if (!file) return Error{"PNG: cannot write " + path.string() + ": " + std::strerror(errno)};
  // A row stride of 0 tells libpng the rows are packed without gaps, as the bytes above are.
  const bool written = png_image_write_to_stdio(&image, file.get(), 0, bytes.data(), 0, nullptr);
  // Closed here, so that a full disk shows as a failure too.
  const bool closed = std::fclose(file.release()) == 0;
  if (!written || !closed) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);  // no half-written picture is left behind
    // libpng's own message when the write failed; otherwise the close did.
    return Error{"PNG: cannot write " + path.string() + ": " +
                 (written ? std::string("cannot close the file") : std::string(image.message))};
  }
  return {};
}

Result<Surface> ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{&image};
  // Open until the picture is decoded.
  const FilePtr file = OpenFile(path, "rb");
  if (!file) return Error{"PNG: cannot read " + path.string() + ": " + std::strerror(errno)};
  if (png_image_begin_read_from_stdio(&image, file.get()) == 0) {
    return Error{"PNG: cannot read " + path.string() + ": " + image.message};
  }
  // Checked from the header alone, before the pixel buffer is allocated.
  if (image.width > 16384 || image.height > 16384) {
    return Error{"PNG: " + path.string() + " is too large"};
  }
  // Set after begin_read, so libpng converts any colour type and depth into 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
    return Error{"PNG: cannot decode " + path.string() + ": " + image.message};
  }
  Surface surface({static_cast<int>(image.width), static_cast<int>(image.height)});
  std::size_t at = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (std::uint32_t& pixel : surface.Row(y)) {
      // Four bytes per pixel in R, G, B, A order become one 0xAARRGGBB pixel.
      pixel = Colour::Argb(rgba[at + 3], rgba[at], rgba[at + 1], rgba[at + 2]).Pixel();
      at += 4;
    }
  }
  return surface;
}

}  // namespace evap::platform
