/*
 * Implements the freedesktop.org shell on top of a shared ProcessRunner. OpenTarget runs xdg-open
 * with a bounded wait. DefaultHandlerCommand asks xdg-mime for the handler's desktop entry id and
 * reads that entry from the first data folder that holds it. StartProgram starts a command
 * directly with the target inserted. The helpers check entry ids, cap entry file sizes and split
 * folder lists; the data folders and the wait limit are fixed at construction.
 */
#include "platform/shell/xdg_shell.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/shell/desktop_entry.h"

namespace evap::platform {
namespace {

// Desktop entries above 1 MiB (1,048,576 bytes) are refused before they are read.
constexpr std::uintmax_t kEntrySizeLimit = 1 << 20;

// Empty pieces are skipped: "a::b:" gives the folders a and b.
std::vector<std::filesystem::path> SplitFolders(const std::string& list) {
  std::vector<std::filesystem::path> folders;
  std::stringstream stream(list);
  std::string folder;
  while (std::getline(stream, folder, ':')) {
    if (!folder.empty()) folders.emplace_back(folder);
  }
  return folders;
}

// Removes the newline that xdg-mime prints after the id, along with any carriage returns and
// spaces at the end.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
    s.pop_back();
  return s;
}

// A desktop entry id names a file in applications/; anything that could
// climb out of that folder is refused.
bool IsPlainEntryId(const std::string& id) {
  // The id must be longer than ".desktop", end in it, hold no slash and not start with a dot:
  // "app.desktop" passes, while ".desktop" and "../x.desktop" do not.
  const std::string suffix = ".desktop";
  return id.size() > suffix.size() &&
         id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0 &&
         id.find('/') == std::string::npos && id.front() != '.';
}

Result<std::string> ReadSmallFile(const std::filesystem::path& path) {
  std::error_code error;
  // The size is read first so that an oversized file is refused without reading. The buffer is
  // then sized exactly, and a file that has shrunk since makes the read fail.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return Error{"cannot read " + path.string() + ": " + error.message()};
  if (size > kEntrySizeLimit) return Error{path.string() + " is too large for a desktop entry"};
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
    return Error{"cannot read " + path.string()};
  }
  return text;
}

// A target that a program would read as an option.
bool IsOptionLike(std::string_view target) {
  // Only the first byte matters. An empty target is not option-like, so StartProgram lets it
  // through.
  return !target.empty() && target.front() == '-';
}

Error RefusedTarget(std::string_view target) {
  return Error{"refused to open \"" + std::string(target) + "\""};
}

}  // namespace

std::vector<std::filesystem::path> DesktopDataFolders() {
  std::vector<std::filesystem::path> folders;
  // An empty variable counts as unset. With neither XDG_DATA_HOME nor HOME set, the user folder is
  // left out and only the system folders remain.
  if (const char* home_data = std::getenv("XDG_DATA_HOME"); home_data != nullptr && *home_data) {
    folders.emplace_back(home_data);
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
    folders.push_back(std::filesystem::path(home) / ".local" / "share");
  }
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // The system folders come after the user's, which keeps the list in order of importance.
  auto system = SplitFolders(dirs != nullptr && *dirs ? dirs : "/usr/local/share:/usr/share");
  folders.insert(folders.end(), system.begin(), system.end());
  return folders;
}

XdgShell::XdgShell(std::shared_ptr<ProcessRunner> runner,
                   std::vector<std::filesystem::path> data_folders,
                   std::chrono::milliseconds open_wait_limit)
    : runner_(std::move(runner)),
      data_folders_(std::move(data_folders)),
      open_wait_limit_(open_wait_limit) {
  // Every method goes through the runner, so a null runner is stopped here.
  EVAP_CHECK(runner_ != nullptr);
}

Status XdgShell::OpenTarget(std::string_view target) {
  if (target.empty()) return Error{"nothing to open"};
  if (IsOptionLike(target)) return RefusedTarget(target);
  // Waiting for the end would hold the window up for as long as a browser
  // that xdg-open runs in the foreground stays open.
  auto run = runner_->RunAndWaitAtMost({"xdg-open", std::string(target)}, open_wait_limit_);
  if (!run) return run.error();
  // A run still going after the limit counts as opened. Only a finished run has its exit status
  // checked.
  if (run->outcome == LimitedWait::Outcome::kStillRunning) return {};
  if (run->exit_status != 0) {
    return Error{"xdg-open " + std::string(target) + " ended with status " +
                 std::to_string(run->exit_status)};
  }
  return {};
}

Result<ProgramCommand> XdgShell::DefaultHandlerCommand(std::string_view mime_type) {
  std::string output;
  // The id is read from xdg-mime's output. A runner failure is returned as it is; a non-zero
  // status or empty output means no handler.
  auto status =
      runner_->RunAndWait({"xdg-mime", "query", "default", std::string(mime_type)}, &output);
  if (!status) return status.error();
  const std::string id = Trimmed(output);
  if (*status != 0 || id.empty()) {
    return Error{"no default handler for " + std::string(mime_type)};
  }
  if (!IsPlainEntryId(id)) return Error{"default handler \"" + id + "\" is no desktop entry"};
  // Folders are tried in order, so the user's entry shadows the system ones. The first folder
  // holding a regular file decides, and a read error there is returned without trying later
  // folders.
  for (const std::filesystem::path& folder : data_folders_) {
    const std::filesystem::path entry = folder / "applications" / id;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(entry, ignored)) continue;
    auto text = ReadSmallFile(entry);
    if (!text) return text.error();
    // CommandOfDesktopEntry parses the entry's command and the target's place.
    return CommandOfDesktopEntry(*text);
  }
  return Error{"desktop entry " + id + " not found"};
}

Status XdgShell::StartProgram(const ProgramCommand& command, std::string_view target) {
  if (IsOptionLike(target)) return RefusedTarget(target);
  // A command whose first word is empty names no program and is refused before the runner is
  // called.
  if (command.arguments.empty() || command.arguments.front().empty()) {
    return Error{"command names no program"};
  }
  return runner_->Start(ArgumentsWithTarget(command, target));
}

}  // namespace evap::platform
