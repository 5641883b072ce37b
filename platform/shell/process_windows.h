#pragma once

// The process services on Windows.  Paths are UTF-8, handed to the system as
// UTF-16, so that folders with any name work.

#include "platform/shell/process.h"

namespace evap::platform {

class WindowsProcess final : public Process {
 public:
  Result<std::string> ProgramPath() const override;
  Status ChangeDirectory(const std::string& folder) override;
  std::string CurrentDirectory() const override;
  [[noreturn]] void Exit(int status) override;
};

}  // namespace evap::platform
