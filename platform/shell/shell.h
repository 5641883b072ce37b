#pragma once

// Shell: the desktop's services for opening things, behind an interface that
// tests replace with a recording fake.  Texts are UTF-8, as the desktop
// wants them; a caller holding GBK converts with GbkToUtf8 first.
//
// The calls may take seconds (they run other programs and wait for them) and
// may be made from any thread, several at once; a window calls them from a
// worker of its own so that it keeps answering meanwhile.

#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/shell/program_command.h"

namespace evap::platform {

class Shell {
 public:
  virtual ~Shell() = default;

  // Opens a web address or a "mailto:" address with the user's default
  // handler and fails when the desktop reports that it cannot.  Returns
  // within a few seconds at most: it never waits for the handler to end.
  [[nodiscard]] virtual Status OpenTarget(std::string_view target) = 0;

  // The command of the default handler of a document type (a MIME type such
  // as "text/html"), with the place where it wants its target:
  //
  //     DefaultHandlerCommand("text/html")  -> {{"firefox-esr"}, 1}
  [[nodiscard]] virtual Result<ProgramCommand> DefaultHandlerCommand(
      std::string_view mime_type) = 0;

  // Starts `command` as a program with `target` as one argument at its place
  // (none when the target is empty), without any shell: quotes, spaces,
  // semicolons, backticks or dollars in the target reach the program
  // untouched.  A target starting with "-", which the program would take as
  // an option, is refused, as OpenTarget refuses it.  Succeeds once the
  // program runs; does not wait for its end.
  [[nodiscard]] virtual Status StartProgram(const ProgramCommand& command,
                                            std::string_view target) = 0;
};

}  // namespace evap::platform
