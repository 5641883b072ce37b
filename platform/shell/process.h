#pragma once

// Process services: where the program file is, the current directory, and
// ending the process.  Behind an interface that tests replace with a
// recording fake.

#include <filesystem>
#include <string>

#include "base/result.h"

namespace evap::platform {

// A full path split at its last separator:
//
//     SplitProgramPath("/opt/evap/bin/evapindex") -> {"/opt/evap/bin", "evapindex"}
//     SplitProgramPath("/evapindex")              -> {"", "evapindex"}
struct ProgramLocation {
  std::string folder;  // without the trailing separator
  std::string file_name;
};
ProgramLocation SplitProgramPath(const std::string& path);

class Process {
 public:
  virtual ~Process() = default;

  // The full path of the running program file.
  [[nodiscard]] virtual Result<std::string> ProgramPath() const = 0;
  [[nodiscard]] virtual Status ChangeDirectory(const std::string& folder) = 0;
  virtual std::string CurrentDirectory() const = 0;
  // Ends the process with `status` (on Linux its low 8 bits: -1 is seen as
  // 255).  The real process never returns from here; a fake does.
  virtual void Exit(int status) = 0;
};

class PosixProcess final : public Process {
 public:
  Result<std::string> ProgramPath() const override;
  Status ChangeDirectory(const std::string& folder) override;
  std::string CurrentDirectory() const override;
  [[noreturn]] void Exit(int status) override;
};

}  // namespace evap::platform
