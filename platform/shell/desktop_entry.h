#pragma once

// Desktop entries (the .desktop files that name a desktop's programs): the
// command of an entry, as a command line our SplitCommandLine reads.
//
// The Exec key of the [Desktop Entry] group is split by the entry format's
// own quoting; the field codes that stand for files or addresses (%f %F %u
// %U) and the other field codes are dropped, "%%" becomes "%", so the target
// is meant to be appended:
//
//     Exec=firefox-esr %u                 -> "firefox-esr"
//     Exec="/opt/My Browser/run" --new %U  -> "\"/opt/My Browser/run\" --new"

#include <string>
#include <string_view>

#include "base/result.h"

namespace evap::platform {

[[nodiscard]] Result<std::string> CommandOfDesktopEntry(std::string_view entry);

}  // namespace evap::platform
