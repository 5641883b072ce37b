#pragma once

// Shell: the desktop's services for opening things, behind an interface that
// tests replace with a recording fake.  Texts are UTF-8, as the desktop
// wants them; a caller holding GBK converts with GbkToUtf8 first.

#include <string>
#include <string_view>

#include "base/result.h"

namespace evap::platform {

class Shell {
 public:
  virtual ~Shell() = default;

  // Opens a web address or a "mailto:" address with the user's default
  // handler and fails when the desktop reports that it cannot.  Returns
  // within a few seconds at most: it never waits for the handler to end.
  [[nodiscard]] virtual Status OpenTarget(std::string_view target) = 0;

  // The command line of the default handler of a document type (a MIME type
  // such as "text/html"), ready for a target to be appended:
  //
  //     DefaultHandlerCommand("text/html")  -> "firefox-esr"
  [[nodiscard]] virtual Result<std::string> DefaultHandlerCommand(std::string_view mime_type) = 0;

  // Starts `command_line` (split by SplitCommandLine) as a program, with
  // `target` as one more argument when it is not empty, without any shell:
  // quotes, semicolons, backticks or dollars in the target reach the program
  // untouched.  A target starting with "-", which the program would take as
  // an option, is refused, as OpenTarget refuses it.  Succeeds once the
  // program runs; does not wait for its end.
  [[nodiscard]] virtual Status StartProgram(std::string_view command_line,
                                            std::string_view target) = 0;
};

}  // namespace evap::platform
