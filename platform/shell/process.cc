/*
 * Implements the process services on POSIX: the program's path comes from the /proc/self/exe link,
 * and the current directory is changed and read through chdir and std::filesystem.
 */
#include "platform/shell/process.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace evap::platform {

ProgramLocation SplitProgramPath(const std::string& path) {
  // Only the last slash counts: "/evapindex" gives an empty folder, and "a/b/c" gives folder
  // "a/b".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

Result<std::string> PosixProcess::ProgramPath() const {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return Error{"cannot find the program file: " + error.message()};
  return path.string();
}

Status PosixProcess::ChangeDirectory(const std::string& folder) {
  if (::chdir(folder.c_str()) != 0) {
    return Error{"cannot change to " + folder + ": " + std::strerror(errno)};
  }
  return {};
}

std::string PosixProcess::CurrentDirectory() const {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  // A failure to read the directory answers an empty string, not an error.
  return error ? std::string{} : current.string();
}

void PosixProcess::Exit(int status) {
  std::exit(status & 0xFF);
}

}  // namespace evap::platform
