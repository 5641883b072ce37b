/*
 * Implements the process services on Windows through the wide-character API. UTF-8 paths are
 * converted to UTF-16 for the system, and the results are converted back. Program paths split at
 * either slash.
 */
#include <windows.h>

#include <cstdlib>

#include "platform/shell/process.h"
#include "platform/shell/process_windows.h"
#include "platform/text/wide_text.h"

namespace evap::platform {

ProgramLocation SplitProgramPath(const std::string& path) {
  // Both separators are Windows ones.
  const std::size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

Result<std::string> WindowsProcess::ProgramPath() const {
  // The path may be longer than MAX_PATH; grow until it fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return Error{"cannot find the program file"};
    // A length equal to the buffer size means the path was cut short, so the buffer doubles from
    // MAX_PATH (260, 520, …) and gives up once it already holds 32768 units.
    if (length < path.size()) {
      path.resize(length);
      return Utf8FromWide(path);
    }
    if (path.size() >= 32768) return Error{"cannot find the program file: path too long"};
    path.resize(path.size() * 2);
  }
}

Status WindowsProcess::ChangeDirectory(const std::string& folder) {
  if (!SetCurrentDirectoryW(WideFromUtf8(folder).c_str())) {
    return Error{"cannot change to " + folder + ": error " + std::to_string(GetLastError())};
  }
  return {};
}

std::string WindowsProcess::CurrentDirectory() const {
  // With no buffer, GetCurrentDirectoryW answers the size needed, including the terminating null;
  // the second call answers the length without it, so a length not below units means the directory
  // grew between the calls.
  const DWORD units = GetCurrentDirectoryW(0, nullptr);
  if (units == 0) return {};
  std::wstring current(units, L'\0');
  const DWORD length = GetCurrentDirectoryW(units, current.data());
  if (length == 0 || length >= units) return {};
  current.resize(length);
  return Utf8FromWide(current);
}

void WindowsProcess::Exit(int status) {
  // Windows keeps the whole 32-bit status: -1 is seen as -1 (0xFFFFFFFF).
  std::exit(status);
}

}  // namespace evap::platform
