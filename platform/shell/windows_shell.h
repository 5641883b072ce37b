#pragma once

// WindowsShell: the Shell of the Windows desktop.
//
//   OpenTarget             hands the target to ShellExecuteW ("open"), which
//                          starts the handler registered for its scheme and
//                          returns; a target that is empty or starts with "-"
//                          is refused.
//   DefaultHandlerCommand  the "open" command registered for the document
//                          type's file extension (".htm" for "text/html"),
//                          its "%1" marking the target's place.
//   StartProgram           CreateProcessW with a command line written so that
//                          the program's C runtime gives back each argument
//                          exactly, the target as one of them.

#include <string>
#include <vector>

#include "platform/shell/shell.h"

namespace evap::platform {

// One argument written for a Windows command line so that the usual parsing
// (the C runtime's, CommandLineToArgvW) gives it back unchanged:
//
//     QuoteArgument("plain")          -> "plain"
//     QuoteArgument("a b")            -> "\"a b\""
//     QuoteArgument("say \"hi\"")     -> "\"say \\\"hi\\\"\""
//     QuoteArgument("C:\\dir\\")      -> "C:\\dir\\"
//     QuoteArgument("C:\\my dir\\")   -> "\"C:\\my dir\\\\\""
std::string QuoteArgument(const std::string& argument);

// The arguments joined into one command line with QuoteArgument.
std::string WindowsCommandLine(const std::vector<std::string>& arguments);

// A registered command line as a ProgramCommand: "%1" (or "%L") is the
// target's place and is dropped; other "%" codes are dropped too.  Without
// "%1" the target goes last.
//
//     "\"C:\\b\\browser.exe\" -osint -url \"%1\""
//         -> {{"C:\\b\\browser.exe", "-osint", "-url"}, 3}
[[nodiscard]] Result<ProgramCommand> RegisteredCommand(std::string_view line);

class WindowsShell final : public Shell {
 public:
  Status OpenTarget(std::string_view target) override;
  Result<ProgramCommand> DefaultHandlerCommand(std::string_view mime_type) override;
  Status StartProgram(const ProgramCommand& command, std::string_view target) override;
};

}  // namespace evap::platform
