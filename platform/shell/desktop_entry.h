#pragma once

// Desktop entries (the .desktop files that name a desktop's programs): the
// command of an entry, with the place where it wants its target.
//
// The Exec key of the [Desktop Entry] group is split by the entry format's
// own quoting.  The first field code standing alone for files or addresses
// (%f %F %u %U) marks the target's place; without one the target goes last.
// Every other field code is dropped (also one inside a longer argument, which
// never takes the target), and "%%" becomes "%":
//
//     Exec=firefox-esr %u                   -> {{"firefox-esr"}, 1}
//     Exec="/opt/My Browser/run" --new %U   -> {{"/opt/My Browser/run", "--new"}, 2}
//     Exec=browser %u --private %i          -> {{"browser", "--private"}, 1}
//     Exec=browser                          -> {{"browser"}, 1}
//
// An entry without an Exec key, whose Exec names no program or starts with a
// field code is refused.

#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/shell/program_command.h"

namespace evap::platform {

[[nodiscard]] Result<ProgramCommand> CommandOfDesktopEntry(std::string_view entry);

}  // namespace evap::platform
