// Composing and presenting the program's window (420 x 374 with 17 child
// windows) on the headless screen, repainting it in full, and a caret's
// blink in one of its boxes, against the cost of copying its pixels once.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ratio_reporter.h"
#include "platform/backend/headless_screen.h"
#include "platform/wm/window_system.h"

namespace evap::platform {
namespace {

class Filled : public WindowHandler {
 public:
  explicit Filled(Colour colour) : colour_(colour) {}
  void OnPaint(Canvas& canvas) override { canvas.FillRect(canvas.ClipBounds(), colour_); }

 private:
  Colour colour_;
};

// The window of the program: a title, a page control holding twelve
// components on its first page and one on each of the two others (hidden),
// and one more small window: 17 children.
struct FormLikeWindow {
  FormLikeWindow() {
    WindowClass plain;
    plain.name = "Plain";
    (void)windows.RegisterClass(plain);
    WindowParams params;
    params.class_name = "Plain";
    params.rect = Rect::Sized(302, 197, 420, 374);
    params.style.visible = true;
    main = *windows.Create(params, std::make_unique<Filled>(Colour::Rgb(255, 255, 255)));
    Add(main, Rect::Sized(24, 8, 394, 32));
    const WindowId page = Add(main, Rect::Sized(1, 48, 410, 296));
    const Rect page_one[] = {Rect::Sized(20, 45, 150, 20),   Rect::Sized(49, 71, 80, 24),
                             Rect::Sized(190, 45, 150, 20),  Rect::Sized(221, 71, 78, 24),
                             Rect::Sized(20, 113, 150, 20),  Rect::Sized(48, 139, 78, 24),
                             Rect::Sized(190, 113, 150, 20), Rect::Sized(219, 139, 78, 24),
                             Rect::Sized(119, 186, 91, 26),  Rect::Sized(40, 229, 90, 20),
                             Rect::Sized(135, 226, 209, 24), Rect::Sized(48, 253, 272, 24)};
    for (const Rect& r : page_one)
      Add(page, r);
    box = all[3];  // the first input box, at (49, 71) on the page
    windows.Show(Add(page, Rect::Sized(8, 30, 410, 250)), Visibility::kHidden);
    windows.Show(Add(page, Rect::Sized(8, 30, 394, 250)), Visibility::kHidden);
    Add(main, Rect::Sized(380, 20, 26, 13));
    windows.Activate(main);
    windows.ProcessPendingMessages();
  }

  WindowId Add(WindowId parent, Rect rect) {
    WindowParams params;
    params.class_name = "Plain";
    params.parent = parent;
    params.rect = rect;
    params.style.visible = true;
    const auto shade = static_cast<std::uint8_t>(80 + 9 * all.size());
    const WindowId id =
        *windows.Create(params, std::make_unique<Filled>(Colour::Rgb(shade, 200, 255 - shade)));
    all.push_back(id);
    return id;
  }

  HeadlessScreen screen;
  WindowSystem windows{screen};
  WindowId main;
  WindowId box;
  std::vector<WindowId> all;  // the children
};

void BM_CopyWindowPixels(benchmark::State& state) {
  const Surface source({420, 374}, Colour::Rgb(1, 2, 3));
  Surface target({420, 374});
  for (auto _ : state) {
    Canvas(target).DrawSurface({0, 0}, source);
    benchmark::DoNotOptimize(target);
  }
}
BENCHMARK(BM_CopyWindowPixels);

void BM_ComposeAndPresent(benchmark::State& state) {
  FormLikeWindow form;
  if (form.all.size() != 17) state.SkipWithError("expected 17 children");
  for (auto _ : state) {
    form.windows.PlaceAtTop(form.all.front());  // changes the stacking, repaints nothing
    form.windows.ProcessPendingMessages();
  }
}
BENCHMARK(BM_ComposeAndPresent);

void BM_FullRepaint(benchmark::State& state) {
  FormLikeWindow form;
  for (auto _ : state) {
    form.windows.Invalidate(form.main);
    for (WindowId child : form.all)
      form.windows.Invalidate(child);
    form.windows.ProcessPendingMessages();
  }
}
BENCHMARK(BM_FullRepaint);

// What a blinking caret costs the window system: its column of the box is
// painted, composed and presented.
void BM_CaretBlink(benchmark::State& state) {
  FormLikeWindow form;
  for (auto _ : state) {
    form.windows.Invalidate(form.box, Rect::Sized(2, 4, 1, 16));
    form.windows.ProcessPendingMessages();
  }
}
BENCHMARK(BM_CaretBlink);

}  // namespace
}  // namespace evap::platform

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  evap::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Goal: under 1 ms each, i.e. a few dozen window copies.
  reporter.PrintRatio("BM_ComposeAndPresent", "BM_CopyWindowPixels", 40);
  reporter.PrintRatio("BM_FullRepaint", "BM_CopyWindowPixels", 40);
  // Goal: a blink costs less than copying the window once.
  reporter.PrintRatio("BM_CaretBlink", "BM_CopyWindowPixels", 1);
  benchmark::Shutdown();
  return 0;
}
