/*
 * Opens a file through _wfopen with the path's UTF-16 spelling.
 */
#include <string>

#include "platform/gfx/open_file.h"

namespace evap::platform {

FilePtr OpenFile(const std::filesystem::path& path, const char* mode) {
  // The mode is widened byte by byte, as its letters are plain ASCII.
  const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
  return FilePtr(_wfopen(path.c_str(), wide_mode.c_str()));
}

}  // namespace evap::platform
