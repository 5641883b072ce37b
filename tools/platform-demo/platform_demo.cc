// platform-demo: the demonstration window of our platform layer on the
// desktop.  Esc or the close button ends it with status 0; it ends with 1
// when no desktop screen can be opened.
//
//     platform-demo [--report-first-frame]
//
// With --report-first-frame it prints "first-frame <ns>" once the first
// picture of the window is on the screen, <ns> being the system's monotonic
// clock in nanoseconds (bench/sdl compares it with the moment it started
// the program).

#include <time.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/backend/open_screen.h"
#include "platform/font/font.h"
#include "platform/shell/process_runner.h"
#include "platform/shell/xdg_shell.h"
#include "tools/platform-demo/demo_window.h"

namespace evap::platform {
namespace {

void ReportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first-frame %lld\n",
              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
}

int Main(bool report_first_frame) {
  // Finding and opening the font takes about as long as SDL takes to reach
  // the desktop; the two go side by side.
  std::thread font_loader([] { (void)DefaultFont(); });
  Result<std::unique_ptr<Screen>> screen = OpenScreen();
  font_loader.join();
  if (!screen) {
    std::fprintf(stderr, "platform-demo: %s\n", screen.error().message.c_str());
    return 1;
  }
  XdgShell shell;
  WindowSystem windows(**screen);
  Result<DemoWindow> demo = CreateDemoWindow(windows, shell);
  if (!demo) {
    std::fprintf(stderr, "platform-demo: %s\n", demo.error().message.c_str());
    return 1;
  }
  windows.Activate(demo->main);
  windows.ProcessPendingMessages();
  if (report_first_frame) ReportFirstFrame();
  return windows.Run();
}

}  // namespace
}  // namespace evap::platform

int main(int argc, char** argv) {
  const bool report = argc > 1 && std::strcmp(argv[1], "--report-first-frame") == 0;
  return evap::platform::Main(report);
}
