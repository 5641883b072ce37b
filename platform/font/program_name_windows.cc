#include <windows.h>

#include <string>

#include "platform/font/program_name.h"

namespace evap::platform {
namespace {

// The file name of the running program in the system's code page, without
// its folder and its ".exe"; "evapcalc" when the system does not tell.
std::string ModuleStem() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "evapcalc";
  std::string name(path, length);
  if (const auto slash = name.find_last_of("\\/"); slash != std::string::npos) {
    name.erase(0, slash + 1);
  }
  if (name.size() > 4 && _stricmp(name.c_str() + name.size() - 4, ".exe") == 0) {
    name.resize(name.size() - 4);
  }
  return name;
}

}  // namespace

const char* ProgramShortName() {
  static const std::string name = ModuleStem();
  return name.c_str();
}

}  // namespace evap::platform
