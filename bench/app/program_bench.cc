// The whole program on the headless screen: from the release of the
// calculate button to the result box's new pixels composed and presented;
// a switch to another page and back; a full repaint of the window.  Against
// composing the whole window once and one plain copy of its pixels.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/program_setup.h"
#include "bench/ratio_reporter.h"
#include "platform/backend/headless_screen.h"
#include "platform/gfx/canvas.h"
#include "platform/shell/recording_fakes.h"
#include "resources/main_window_ids.h"

namespace evap::app {
namespace {

using namespace evap::resources;
using platform::Point;
using platform::Rect;
using platform::Ticks;
using platform::WindowId;

Point Centre(const Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The program's main window loaded on a headless screen, the four inputs
// typed.
struct LoadedProgram {
  LoadedProgram() {
    Runtime& runtime = program.ProgramRuntime();
    runtime.InitializeRuntime();
    runtime.LoadWindow(kMainWindowId);
    Run();
    top = runtime.ControlOf(kMainWindowId, 0);
    const std::pair<std::uint32_t, const char*> inputs[] = {{kOxygenEditBoxId, "2.7"},
                                                            {kT10EditBoxId, "53.5"},
                                                            {kT50EditBoxId, "98.7"},
                                                            {kT90EditBoxId, "165.3"}};
    for (const auto& [box, text] : inputs) {
      screen.Click(Centre(ScreenRectOf(box)));
      screen.TypeText(text);
      Later();
    }
  }

  Rect ScreenRectOf(std::uint32_t component) {
    return windows().ScreenRect(program.ProgramRuntime().ControlOf(kMainWindowId, component));
  }
  platform::WindowSystem& windows() { return windows_; }
  void Run() { windows().ProcessPendingMessages(); }
  // Runs what waits, then lets time pass so that the next press is no
  // double click.
  void Later() {
    Run();
    screen.AdvanceClock(Ticks{1000});
  }
  // Every window of the main window, the window itself first.
  std::vector<WindowId> AllWindows() {
    std::vector<WindowId> all = {top};
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (WindowId child : windows().Children(all[i]))
        all.push_back(child);
    }
    return all;
  }

  platform::HeadlessScreen screen;
  platform::RecordingProcess process;
  platform::WindowSystem windows_{screen};
  ProgramSetup program{windows_, process, std::make_shared<platform::RecordingShell>()};
  WindowId top;
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void BM_CopyWindowPixels(benchmark::State& state) {
  LoadedProgram program;
  const platform::Surface source = program.windows().Snapshot(program.top);
  platform::Surface target(source.GetSize());
  for (auto _ : state) {
    platform::Canvas(target).DrawSurface({0, 0}, source);
    benchmark::DoNotOptimize(target);
  }
}
BENCHMARK(BM_CopyWindowPixels);

void BM_ComposeWholeWindow(benchmark::State& state) {
  LoadedProgram program;
  for (auto _ : state) {
    platform::Surface composed = program.windows().Snapshot(program.top);
    benchmark::DoNotOptimize(composed);
  }
}
BENCHMARK(BM_ComposeWholeWindow);

// Timed from the release: the handler reads the four boxes, writes the
// result box twice, which paints, and the changed part is composed and
// presented.  The press before it is not timed.
void BM_ClickToResult(benchmark::State& state) {
  LoadedProgram program;
  const Point button = Centre(program.ScreenRectOf(kCalculateButtonId));
  const int presents = program.screen.PresentCount();
  for (auto _ : state) {
    program.screen.PressButton(button);
    program.Run();
    program.screen.ReleaseButton(button);
    const auto start = std::chrono::steady_clock::now();
    program.Run();
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    program.screen.AdvanceClock(Ticks{1000});
  }
  if (program.screen.PresentCount() == presents) state.SkipWithError("nothing was presented");
}
BENCHMARK(BM_ClickToResult)->UseManualTime();

// One switch per iteration, to the description page and back in turns.
void BM_PageSwitch(benchmark::State& state) {
  LoadedProgram program;
  const Rect tabs = program.ScreenRectOf(kPageControlId);
  const Point first{tabs.left + 45, tabs.top + 12};
  const Point second{tabs.left + 128, tabs.top + 12};
  const WindowId description =
      program.program.ProgramRuntime().ControlOf(kMainWindowId, kDescriptionLabelId);
  bool on_second = false;
  for (auto _ : state) {
    program.screen.Click(on_second ? first : second);
    program.Run();
    on_second = !on_second;
    state.PauseTiming();
    if (program.windows().IsShown(description) != on_second) {
      state.SkipWithError("the page did not switch");
    }
    program.screen.AdvanceClock(Ticks{1000});
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PageSwitch);

void BM_FullRepaint(benchmark::State& state) {
  LoadedProgram program;
  const std::vector<WindowId> all = program.AllWindows();
  for (auto _ : state) {
    for (WindowId id : all)
      program.windows().Invalidate(id);
    program.Run();
  }
}
BENCHMARK(BM_FullRepaint);

}  // namespace
}  // namespace evap::app

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  evap::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Goal: a click's result under 1 ms; printed against one composition of
  // the whole window (about 0.1 ms here, so at most 10 of them).
  reporter.PrintRatio("BM_ClickToResult/manual_time", "BM_ComposeWholeWindow", 10);
  reporter.PrintRatio("BM_PageSwitch", "BM_CopyWindowPixels", 40);
  reporter.PrintRatio("BM_FullRepaint", "BM_CopyWindowPixels", 40);
  benchmark::Shutdown();
  return 0;
}
