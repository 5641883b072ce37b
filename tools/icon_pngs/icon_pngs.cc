// icon_pngs ICON.ico OUT_DIR NAME SIZE...
//
// Writes the images of the application icon as PNG files in the layout of a
// freedesktop icon theme, OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png, one for each
// SIZE named, alpha kept.  Fails when the icon cannot be read or holds no
// image of a SIZE named, so that a changed icon cannot silently install less.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/gfx/icon_file.h"
#include "platform/gfx/png.h"

namespace evap::tools {
namespace {

namespace fs = std::filesystem;

Result<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot open " + path.string()};
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return Error{"cannot read " + path.string()};
  return bytes;
}

const platform::Surface* ImageOfSize(const platform::Icon& icon, int side) {
  for (const platform::Surface& image : icon.Images()) {
    if (image.Width() == side) return &image;
  }
  return nullptr;
}

Status WriteThemePng(const platform::Surface& image, const fs::path& out_dir,
                     const std::string& name) {
  const std::string side = std::to_string(image.Width());
  const fs::path folder = out_dir / (side + "x" + side) / "apps";
  std::error_code failed;
  fs::create_directories(folder, failed);
  if (failed) return Error{"cannot make " + folder.string() + ": " + failed.message()};
  return platform::WritePng(image, folder / (name + ".png"), platform::PngAlpha::kKeep);
}

Status Run(int argc, char** argv) {
  Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(argv[1]);
  if (!bytes) return bytes.error();
  Result<platform::Icon> icon = platform::DecodeIcon(*bytes);
  if (!icon) return Error{argv[1] + std::string(": ") + icon.error().message};
  for (int arg = 4; arg < argc; ++arg) {
    char* end = nullptr;
    const long side = std::strtol(argv[arg], &end, 10);
    const platform::Surface* image = *end == '\0' && side > 0 && side <= 256
                                         ? ImageOfSize(*icon, static_cast<int>(side))
                                         : nullptr;
    if (image == nullptr)
      return Error{argv[1] + std::string(" holds no image of size ") + argv[arg]};
    Status written = WriteThemePng(*image, argv[2], argv[3]);
    if (!written) return written;
  }
  return {};
}

}  // namespace
}  // namespace evap::tools

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: icon_pngs ICON.ico OUT_DIR NAME SIZE...\n");
    return 2;
  }
  const evap::Status done = evap::tools::Run(argc, argv);
  if (!done) {
    std::fprintf(stderr, "icon_pngs: %s\n", done.error().message.c_str());
    return 1;
  }
  return 0;
}
