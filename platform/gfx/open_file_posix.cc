/*
 * Passes the path's native byte spelling straight to fopen.
 */
#include "platform/gfx/open_file.h"

namespace evap::platform {

FilePtr OpenFile(const std::filesystem::path& path, const char* mode) {
  return FilePtr(std::fopen(path.c_str(), mode));
}

}  // namespace evap::platform
