/*
 * Supplies the Linux services: a PosixProcess that the caller owns and an XdgShell held in a
 * shared pointer.
 */
#include "platform/shell/system_services.h"
#include "platform/shell/xdg_shell.h"

namespace evap::platform {

std::unique_ptr<Process> MakeSystemProcess() {
  return std::make_unique<PosixProcess>();
}

std::shared_ptr<Shell> MakeSystemShell() {
  return std::make_shared<XdgShell>();
}

}  // namespace evap::platform
