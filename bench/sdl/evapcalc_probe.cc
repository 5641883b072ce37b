// evapcalc-probe: evapcalc itself on the desktop screen, with a screen in
// between that reports what bench/sdl/measure-startup measures, on standard
// output:
//
//     first-frame <ns>                   the first picture of the main window
//                                        went to the X server (<ns>: the
//                                        monotonic clock)
//     click-to-present-us=<a> copy-us=<b>  after each release of a mouse
//                                        button, from the moment the loop took
//                                        the release to the end of the next
//                                        present (the damaged rows sent), and
//                                        one plain copy of that present's
//                                        window pixels, for comparison
//
// Everything else is the program as evapcalc runs it.

#include <time.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/application.h"
#include "app/program_setup.h"
#include "platform/backend/open_screen.h"
#include "platform/gfx/canvas.h"
#include "platform/shell/process.h"
#include "platform/shell/xdg_shell.h"

namespace evap::platform {
namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

class ReportingScreen final : public Screen {
 public:
  explicit ReportingScreen(Screen& inner) : inner_(inner) {}

  Status PresentWindow(ScreenWindowId id, const ScreenWindowState& state, const Surface& pixels,
                       const Region& damage) override {
    Status shown = inner_.PresentWindow(id, state, pixels, damage);
    if (!shown) return shown;
    if (!first_frame_reported_) {
      first_frame_reported_ = true;
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      std::printf("first-frame %lld\n",
                  static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fflush(stdout);
    }
    if (released_) {
      const double took = Microseconds(Clock::now() - *released_);
      released_.reset();
      if (copy_.GetSize() != pixels.GetSize()) copy_ = Surface(pixels.GetSize());
      const Clock::time_point copy_start = Clock::now();
      Canvas(copy_).DrawSurface({0, 0}, pixels);
      const double copy_took = Microseconds(Clock::now() - copy_start);
      std::printf("click-to-present-us=%.1f copy-us=%.1f\n", took, copy_took);
      std::fflush(stdout);
    }
    return shown;
  }
  std::optional<InputEvent> PollInput() override {
    std::optional<InputEvent> input = inner_.PollInput();
    if (input && std::holds_alternative<ButtonReleased>(input->what)) released_ = Clock::now();
    return input;
  }

  Size ScreenSize() const override { return inner_.ScreenSize(); }
  Ticks Now() const override { return inner_.Now(); }
  void MoveWindow(ScreenWindowId id, Point p) override { inner_.MoveWindow(id, p); }
  void HideWindow(ScreenWindowId id) override { inner_.HideWindow(id); }
  void MinimiseWindow(ScreenWindowId id) override { inner_.MinimiseWindow(id); }
  void DestroyWindow(ScreenWindowId id) override { inner_.DestroyWindow(id); }
  void RaiseWindow(ScreenWindowId id) override { inner_.RaiseWindow(id); }
  void SetCursor(std::shared_ptr<const Cursor> c) override { inner_.SetCursor(std::move(c)); }
  void SetPointerCapture(PointerCapture c) override { inner_.SetPointerCapture(c); }
  void SetClipboardText(std::string_view utf8) override { inner_.SetClipboardText(utf8); }
  std::string ClipboardText() const override { return inner_.ClipboardText(); }
  void WaitForInput(std::optional<Ticks> deadline) override { inner_.WaitForInput(deadline); }
  void Wake() override { inner_.Wake(); }

 private:
  Screen& inner_;
  bool first_frame_reported_ = false;
  std::optional<Clock::time_point> released_;
  Surface copy_;  // made once, as the window system keeps its pictures
};

}  // namespace
}  // namespace evap::platform

int main() {
  using namespace evap;
  Result<std::unique_ptr<platform::Screen>> screen = platform::OpenScreen();
  if (!screen) {
    std::fprintf(stderr, "evapcalc-probe: %s\n", screen.error().message.c_str());
    return 1;
  }
  platform::ReportingScreen reporting(**screen);
  platform::PosixProcess process;
  platform::WindowSystem windows(reporting);
  app::ProgramSetup program(windows, process, std::make_shared<platform::XdgShell>());
  return app::RunApplication(program.ProgramRuntime());
}
