#pragma once

// Splitting a command line into a program and its arguments, without any
// shell: nothing is expanded, substituted or redirected.
//
// Spaces and tabs separate arguments; a double quote starts or ends a quoted
// stretch in which they do not, and the quotes themselves are dropped.  No
// other character is special, backslashes included:
//
//     SplitCommandLine("\"C:\\Program Files\\b.exe\" -x a\"b c\"d")
//         -> {"C:\\Program Files\\b.exe", "-x", "ab cd"}
//     SplitCommandLine("echo `id`; rm $HOME")  -> {"echo", "`id`;", "rm", "$HOME"}
//     SplitCommandLine("a \"b")  -> Error{"command line: quote at 2 is never closed"}

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace evap::platform {

[[nodiscard]] Result<std::vector<std::string>> SplitCommandLine(std::string_view line);

// The reverse: arguments joined so that SplitCommandLine gives them back.
// An argument holding a double quote cannot be written this way.
[[nodiscard]] Result<std::string> JoinCommandLine(const std::vector<std::string>& arguments);

}  // namespace evap::platform
