#pragma once

// XdgShell: the Shell of freedesktop.org desktops.
//
//   OpenTarget             runs `xdg-open TARGET` and succeeds on exit status 0,
//                          or when it still runs after the open wait limit
//                          (below); a target that is empty or starts with "-"
//                          (which xdg-open would read as an option) is refused.
//   DefaultHandlerCommand  runs `xdg-mime query default TYPE`, finds that
//                          desktop entry under applications/ in the data
//                          folders and takes its command (desktop_entry.h).
//   StartProgram           starts the command directly, the target as one
//                          argument at its place; a target that starts with
//                          "-" is refused too.
//
// It shares its process runner, and an opening under way keeps the shell
// (and so the runner) alive: hold it in a std::shared_ptr.  Any thread may
// call it; it changes nothing of its own after construction.

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/shell/process_runner.h"
#include "platform/shell/shell.h"

namespace evap::platform {

// The folders where desktop entries live, most important first: the user's
// data folder ($XDG_DATA_HOME, else ~/.local/share), then $XDG_DATA_DIRS
// (else the standard /usr/local/share and /usr/share).
std::vector<std::filesystem::path> DesktopDataFolders();

// How long OpenTarget waits for xdg-open.  Where xdg-open knows the desktop
// it hands the target over and ends at once, and it ends quickly with a
// non-zero status when it finds no handler; on a desktop it does not know it
// runs the browser itself and ends only with it.  Still running after this
// long, it has found a handler, and the target counts as opened.
inline constexpr std::chrono::milliseconds kOpenWaitLimit{2000};

class XdgShell final : public Shell {
 public:
  explicit XdgShell(std::shared_ptr<ProcessRunner> runner = std::make_shared<PosixProcessRunner>(),
                    std::vector<std::filesystem::path> data_folders = DesktopDataFolders(),
                    std::chrono::milliseconds open_wait_limit = kOpenWaitLimit);

  Status OpenTarget(std::string_view target) override;
  Result<ProgramCommand> DefaultHandlerCommand(std::string_view mime_type) override;
  Status StartProgram(const ProgramCommand& command, std::string_view target) override;

 private:
  std::shared_ptr<ProcessRunner> runner_;
  std::vector<std::filesystem::path> data_folders_;
  std::chrono::milliseconds open_wait_limit_;
};

}  // namespace evap::platform
