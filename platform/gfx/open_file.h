#pragma once

// Opening a file by its path as a C stream, with the path as the system
// spells it: bytes on Linux, UTF-16 on Windows (so that folders with any
// name work).  One file per system implements it.

#include <cstdio>
#include <filesystem>
#include <memory>

namespace evap::platform {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// `mode` is fopen's ("rb", "wb"); null when the file cannot be opened.
FilePtr OpenFile(const std::filesystem::path& path, const char* mode);

}  // namespace evap::platform
