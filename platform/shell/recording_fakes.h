#pragma once

// Recording fakes of the shell and process services, for tests of the code
// that uses them: each call is written down, each answer is set beforehand.

#include <optional>
#include <string>
#include <vector>

#include "platform/shell/process.h"
#include "platform/shell/shell.h"

namespace evap::platform {

class RecordingShell final : public Shell {
 public:
  Status OpenTarget(std::string_view target) override {
    opened.emplace_back(target);
    return open_result;
  }
  Result<std::string> DefaultHandlerCommand(std::string_view mime_type) override {
    queried.emplace_back(mime_type);
    return handler_result;
  }
  Status StartProgram(std::string_view command_line, std::string_view target) override {
    started.push_back({std::string(command_line), std::string(target)});
    return start_result;
  }

  struct Started {
    std::string command_line;
    std::string target;
    friend bool operator==(const Started&, const Started&) = default;
  };
  std::vector<std::string> opened;
  std::vector<std::string> queried;
  std::vector<Started> started;
  Status open_result;
  Result<std::string> handler_result = Error{"no default handler"};
  Status start_result;
};

class RecordingProcess final : public Process {
 public:
  Result<std::string> ProgramPath() const override { return program_path; }
  Status ChangeDirectory(const std::string& folder) override {
    directory_changes.push_back(folder);
    if (change_fails) return Error{"cannot change to " + folder};
    current = folder;
    return {};
  }
  std::string CurrentDirectory() const override { return current; }
  void Exit(int status) override { exit_status = status; }

  std::string program_path;
  std::string current = "/";
  bool change_fails = false;
  std::vector<std::string> directory_changes;
  std::optional<int> exit_status;
};

}  // namespace evap::platform
