/*
 * Supplies the Windows services: a WindowsProcess that the caller owns and a WindowsShell held in
 * a shared pointer, so an opening under way keeps it alive.
 */
#include "platform/shell/process_windows.h"
#include "platform/shell/system_services.h"
#include "platform/shell/windows_shell.h"

namespace evap::platform {

std::unique_ptr<Process> MakeSystemProcess() {
  return std::make_unique<WindowsProcess>();
}

std::shared_ptr<Shell> MakeSystemShell() {
  return std::make_shared<WindowsShell>();
}

}  // namespace evap::platform
