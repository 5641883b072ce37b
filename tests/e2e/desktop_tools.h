#pragma once

// What a person does at the desktop, through the command-line tools:
// xdotool moves the pointer, clicks and types; xclip reads and fills the
// clipboard; ImageMagick's import takes a screenshot.  DISPLAY names the
// X server they work on.

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/gfx/surface.h"
#include "tests/e2e/child_process.h"

namespace evap::e2e {

// The whole of a file, or "" when it cannot be read: for logs in messages.
std::string FileText(const std::filesystem::path& path);

// Runs a tool and answers its standard output; fails when it does not end
// with status 0.
[[nodiscard]] Result<std::string> RunTool(const std::vector<std::string>& argv);

// The id of the window whose desktop title is exactly `title`.
[[nodiscard]] Result<std::string> FindWindow(const std::string& title);
// The id of the first window of the process `pid` (the SDL desktop sets
// _NET_WM_PID on its windows).
[[nodiscard]] Result<std::string> FindWindowOfProcess(int pid);
// The id of the first mapped window of the process `pid`: wine gives every
// process unmapped helper windows of its own besides the program's.
[[nodiscard]] Result<std::string> FindShownWindowOfProcess(int pid);
// Gives `window` the keyboard focus, as a window manager would on a click.
[[nodiscard]] Status FocusWindow(const std::string& window);
// The window's place and size on the screen.
[[nodiscard]] Result<platform::Rect> WindowGeometry(const std::string& window);
// The whole screen, by way of a PNG file at `path`.
[[nodiscard]] Result<platform::Surface> Screenshot(const std::filesystem::path& path);

[[nodiscard]] Result<std::string> ReadClipboard();
// An xclip that serves `utf8` as the clipboard until it ends, started once
// the clipboard gives that text (files for it go into `folder`).
[[nodiscard]] Result<ChildProcess> ServeClipboard(const std::string& utf8,
                                                  const std::filesystem::path& folder);

// Writes `folder`/xdg-open, a stand-in for the desktop's opener that writes
// into `record` how many arguments it got and then each of them on a line,
// and ends with `status`.  `record` appears whole once the opener is done.
[[nodiscard]] Status WriteRecordingOpener(const std::filesystem::path& folder,
                                          const std::filesystem::path& record, int status);

// Binds keysyms to spare key codes, as a keyboard layout that has them
// does, so that xdotool types them with plain key presses.
[[nodiscard]] Status BindKeysyms(const std::vector<std::string>& keysyms);

}  // namespace evap::e2e
