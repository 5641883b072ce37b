#include "platform/shell/open_with_fallback.h"

#include <string>

namespace evap::platform {

Status OpenWithFallback(Shell& shell, std::string_view target) {
  // Step 1: nothing runs for a target that is empty or looks like an option.
  if (target.empty()) return Error{"nothing to open"};
  if (target.front() == '-') return Error{"refused to open \"" + std::string(target) + "\""};
  // Step 2: the desktop's opener.
  const Status opened = shell.OpenTarget(target);
  if (opened) return {};
  // Step 3: the default handler of web pages, the target at its place.
  const Result<ProgramCommand> browser = shell.DefaultHandlerCommand(kWebPageType);
  if (!browser) {
    return Error{opened.error().message + "; " + browser.error().message};
  }
  return shell.StartProgram(*browser, target);
}

}  // namespace evap::platform
