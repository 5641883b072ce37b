/*
 * Wraps the desktop tools (xdotool, xclip, import, xmodmap) as calls that answer a Result. Almost
 * every call goes through RunTool, which runs the tool to its end and turns a non-zero status into
 * an error naming the command line and quoting its output. The window lookups each keep the first
 * line of xdotool's search output as the window id. ServeClipboard and WriteRecordingOpener put
 * files on disk for a tool or stub to read or write.
 */
#include "tests/e2e/desktop_tools.h"

#include <fstream>
#include <sstream>

#include "platform/gfx/png.h"
#include "platform/shell/process_runner.h"
#include "tests/e2e/x_server.h"

namespace evap::e2e {
namespace {

// Space-separated for messages: {"xdotool", "key", "Tab"} gives "xdotool key Tab".
std::string Joined(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& a : argv)
    line += (line.empty() ? "" : " ") + a;
  return line;
}

// The value of NAME=value on its own line of `text`.
std::optional<int> ShellValue(const std::string& text, const std::string& name) {
  std::stringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // rfind from position 0 is a prefix test; with name "X" the line "X=302" gives 302, while
    // "WIDTH=420" does not match.
    if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
  }
  return std::nullopt;
}

}  // namespace

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Result<std::string> RunTool(const std::vector<std::string>& argv) {
  platform::PosixProcessRunner runner;
  std::string output;
  Result<int> status = runner.RunAndWait(argv, &output);
  if (!status) return status.error();
  if (*status != 0) {
    return Error{Joined(argv) + " ended with status " + std::to_string(*status) + ": " + output};
  }
  return output;
}

Result<std::string> FindWindow(const std::string& title) {
  // The anchors keep a window whose title only contains `title` from matching.
  Result<std::string> found = RunTool({"xdotool", "search", "--name", "^" + title + "$"});
  if (!found) return found.error();
  // With no newline, find gives npos and the whole output is kept; empty output leaves an empty
  // id, reported as no window.
  std::string id = found->substr(0, found->find('\n'));
  if (id.empty()) return Error{"no window \"" + title + "\""};
  return id;
}

Result<std::string> FindWindowOfProcess(int pid) {
  Result<std::string> found = RunTool({"xdotool", "search", "--pid", std::to_string(pid)});
  if (!found) return found.error();
  std::string id = found->substr(0, found->find('\n'));
  if (id.empty()) return Error{"no window of process " + std::to_string(pid)};
  return id;
}

Result<std::string> FindShownWindowOfProcess(int pid) {
  Result<std::string> found =
      RunTool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)});
  if (!found) return found.error();
  std::string id = found->substr(0, found->find('\n'));
  if (id.empty()) return Error{"no shown window of process " + std::to_string(pid)};
  return id;
}

Status FocusWindow(const std::string& window) {
  // --sync makes xdotool wait until the focus has moved before it returns.
  if (auto focused = RunTool({"xdotool", "windowfocus", "--sync", window}); !focused) {
    return focused.error();
  }
  return {};
}

Result<platform::Rect> WindowGeometry(const std::string& window) {
  Result<std::string> shell = RunTool({"xdotool", "getwindowgeometry", "--shell", window});
  if (!shell) return shell.error();
  const auto x = ShellValue(*shell, "X");
  const auto y = ShellValue(*shell, "Y");
  const auto width = ShellValue(*shell, "WIDTH");
  const auto height = ShellValue(*shell, "HEIGHT");
  // A missing key fails the whole answer instead of giving a rectangle with a made-up side.
  if (!x || !y || !width || !height) return Error{"xdotool gave no geometry: " + *shell};
  return platform::Rect::Sized(*x, *y, *width, *height);
}

Result<platform::Surface> Screenshot(const std::filesystem::path& path) {
  // The "png:" prefix makes import write PNG whatever the file name, which ReadPng then reads
  // back.
  if (auto taken = RunTool({"import", "-window", "root", "png:" + path.string()}); !taken) {
    return taken.error();
  }
  return platform::ReadPng(path);
}

Result<std::string> ReadClipboard() {
  return RunTool({"xclip", "-o", "-selection", "clipboard"});
}

Result<ChildProcess> ServeClipboard(const std::string& utf8, const std::filesystem::path& folder) {
  const std::filesystem::path text = folder / "clipboard.txt";
  // The text is written before xclip starts, because xclip reads it from this file.
  std::ofstream(text, std::ios::binary) << utf8;
  const auto xclip = FindOnPath("xclip");
  if (!xclip) return Error{"xclip is not on PATH"};
  // -quiet keeps it in the foreground, where the test can end it.
  auto server = ChildProcess::Start(
      {xclip->string(), "-quiet", "-i", "-selection", "clipboard", text.string()},
      folder / "xclip.log");
  if (!server) return server.error();
  // Until xclip owns the clipboard, a paste could still see older text; on the error below the
  // returned ChildProcess is destroyed, which ends xclip.
  const bool serving = PollUntil(std::chrono::seconds(10), [&] {
    Result<std::string> now = ReadClipboard();
    return now.ok() && *now == utf8;
  });
  if (!serving) return Error{"xclip did not take the clipboard"};
  return server;
}

Status WriteRecordingOpener(const std::filesystem::path& folder,
                            const std::filesystem::path& record, int status) {
  const std::filesystem::path stub = folder / "xdg-open";
  // The stub writes into a temporary file beside `record` and then renames it, so a test polling
  // for `record` never reads it half written; arguments "a b" and "c" give "2\na b\nc\n".
  const std::string partial = record.string() + ".tmp";
  {
    std::ofstream out(stub);
    out << "#!/bin/sh\n"
        << "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" << partial
        << "'\n"
        << "mv '" << partial << "' '" << record.string() << "'\n"
        << "exit " << status << "\n";
    if (!out) return Error{"cannot write " + stub.string()};
  }
  std::error_code failed;
  // owner_all replaces the stub's permissions with read, write and run for the owner only.
  std::filesystem::permissions(stub, std::filesystem::perms::owner_all, failed);
  if (failed) return Error{"cannot make " + stub.string() + " executable: " + failed.message()};
  return {};
}

Status BindKeysyms(const std::vector<std::string>& keysyms) {
  std::vector<std::string> argv = {"xmodmap"};
  // Each keysym takes the next code, so four keysyms get 250 to 253, all bound in one xmodmap run;
  // X key codes stop at 255, so at most six fit.
  int keycode = 250;  // above every key of the server's standard layout
  for (const std::string& keysym : keysyms) {
    argv.push_back("-e");
    argv.push_back("keycode " + std::to_string(keycode++) + " = " + keysym);
  }
  if (auto bound = RunTool(argv); !bound) return bound.error();
  return {};
}

}  // namespace evap::e2e
