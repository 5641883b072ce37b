#pragma once

// The name the running program is known by in its messages ("evapcalc"),
// one file per system: glibc keeps it from argv[0]; on Windows it is the
// program file's name without its folder and ".exe".

namespace evap::platform {

// The program's short name, for the start of a line on standard error.
const char* ProgramShortName();

}  // namespace evap::platform
