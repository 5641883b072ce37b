#pragma once

// The process services and the shell of the system the program runs on:
// PosixProcess and XdgShell on Linux, their Windows counterparts there.

#include <memory>

#include "platform/shell/process.h"
#include "platform/shell/shell.h"

namespace evap::platform {

std::unique_ptr<Process> MakeSystemProcess();

// Shared: an opening still under way when the program ends keeps the shell
// alive until it is done.
std::shared_ptr<Shell> MakeSystemShell();

}  // namespace evap::platform
