/*
 * Implements the Windows shell services and the command-line helpers they rely on. OpenTarget
 * passes the target to ShellExecuteW. DefaultHandlerCommand looks up the registered "open" command
 * for a document type's extension and turns it into a ProgramCommand through RegisteredCommand.
 * StartProgram inserts the target with ArgumentsWithTarget, quotes every argument through
 * WindowsCommandLine and hands the line to CreateProcessW. OpenTarget and StartProgram both refuse
 * option-like targets before any system call.
 */
#include "platform/shell/windows_shell.h"

#include <windows.h>
// After windows.h, which they need.
#include <shellapi.h>
#include <shlwapi.h>

#include "platform/shell/command_line.h"
#include "platform/text/wide_text.h"

namespace evap::platform {
namespace {

// An empty target passes this check; OpenTarget refuses emptiness on its own.
Status RefuseOption(std::string_view target) {
  if (!target.empty() && target.front() == '-') {
    return Error{"refused to open \"" + std::string(target) + "\""};
  }
  return {};
}

// The file extension whose registered handler stands for a document type.
std::wstring ExtensionOf(std::string_view mime_type) {
  // Only "text/html" is known; any other type gives an empty extension, which
  // DefaultHandlerCommand reports as an error.
  if (mime_type == "text/html") return L".htm";
  return {};
}

}  // namespace

std::string QuoteArgument(const std::string& argument) {
  // An empty argument falls through and is written as two quotes, so it still counts as one
  // argument.
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
    return argument;
  }
  // Backslashes are plain except before a quote: there each one is doubled,
  // and the quote itself escaped.  The closing quote counts as such a quote.
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  // Backslashes are counted, not written, until the next character shows whether a quote follows
  // them: in a\"b the one pending backslash meets a quote, so three backslashes are written before
  // the quote.
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      quoted.append(backslashes * 2 + 1, '\\');
    } else {
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, '\\');
  quoted.push_back('"');
  return quoted;
}

std::string WindowsCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    // QuoteArgument never returns an empty string, so the line is empty only before the first
    // argument, and every later argument gets one space before it.
    if (!line.empty()) line.push_back(' ');
    line += QuoteArgument(argument);
  }
  return line;
}

Result<ProgramCommand> RegisteredCommand(std::string_view line) {
  // SplitCommandLine does the splitting; its error is passed on unchanged.
  Result<std::vector<std::string>> words = SplitCommandLine(line);
  if (!words) return words.error();
  ProgramCommand command;
  bool placed = false;
  for (const std::string& word : *words) {
    // Every two-character word that starts with % is dropped. Only the first %1, %L or %l fixes
    // the place, as the number of arguments kept so far. A %1 before any word gives place 0, which
    // ArgumentsWithTarget raises to 1.
    if (word.size() == 2 && word[0] == '%') {
      if (!placed && (word[1] == '1' || word[1] == 'L' || word[1] == 'l')) {
        command.target_place = command.arguments.size();
        placed = true;
      }
      continue;
    }
    command.arguments.push_back(word);
  }
  if (command.arguments.empty()) return Error{"the registered command names no program"};
  // Without a marker the place is the argument count, which puts the target last.
  if (!placed) command.target_place = command.arguments.size();
  return command;
}

Status WindowsShell::OpenTarget(std::string_view target) {
  // An empty target is refused here, unlike in StartProgram, where it just adds no argument.
  if (target.empty()) return Error{"nothing to open"};
  if (Status refused = RefuseOption(target); !refused) return refused;
  const std::wstring wide = WideFromUtf8(target);
  // ShellExecuteW returns an HINSTANCE that carries only a status code, so it is cast to an
  // integer to compare with 32.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // Values above 32 mean the handler was started.
  if (result <= 32) {
    return Error{"the desktop cannot open \"" + std::string(target) + "\" (error " +
                 std::to_string(result) + ")"};
  }
  return {};
}

Result<ProgramCommand> WindowsShell::DefaultHandlerCommand(std::string_view mime_type) {
  const std::wstring extension = ExtensionOf(mime_type);
  if (extension.empty()) return Error{"no file type known for " + std::string(mime_type)};
  // The size is counted in wide characters. With ASSOCF_NOTRUNCATE, a command longer than 2048
  // characters makes the query fail instead of coming back cut.
  wchar_t line[2048];
  DWORD size = sizeof line / sizeof line[0];
  if (AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, extension.c_str(), L"open", line,
                        &size) != S_OK) {
    return Error{"no default handler for " + std::string(mime_type)};
  }
  // The registered line comes back as UTF-16 and is converted to UTF-8 before it is parsed.
  return RegisteredCommand(Utf8FromWide(line));
}

Status WindowsShell::StartProgram(const ProgramCommand& command, std::string_view target) {
  // An empty target is allowed and adds no argument; only an empty command is refused.
  if (command.arguments.empty()) return Error{"no program to start"};
  if (Status refused = RefuseOption(target); !refused) return refused;
  // The line is built in UTF-8 and widened once. It stays in a mutable buffer because
  // CreateProcessW may write into the command line it is given.
  std::wstring line = WideFromUtf8(WindowsCommandLine(ArgumentsWithTarget(command, target)));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // No application name: the system finds the program as a command line's
  // first word, on PATH too.
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return Error{"cannot start " + command.arguments.front() + ": error " +
                 std::to_string(GetLastError())};
  }
  // Both handles are closed at once because the program is not waited for; it keeps running
  // without them.
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return {};
}

}  // namespace evap::platform
