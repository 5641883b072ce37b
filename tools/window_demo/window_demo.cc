// window_demo [OUTPUT.png]: opens a top-level window with a few coloured
// child windows on the headless screen and writes the screen to a PNG
// (window_demo.png by default).  Shows overlapping siblings, a child with a
// non-rectangular shape over another, a child cut off by its parent, a
// gradient, a sunken edge and the frame with its icon and title.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/backend/headless_screen.h"
#include "platform/gfx/shape.h"
#include "platform/wm/window_system.h"

namespace evap::platform {
namespace {

class Filled : public WindowHandler {
 public:
  explicit Filled(Colour colour, Colour bottom = Colour()) : top_(colour), bottom_(bottom) {}
  void OnPaint(Canvas& canvas) override {
    const Rect all = System().ClientRect(Self());
    if (bottom_ == Colour()) {
      canvas.FillRect(all, top_);
    } else {
      canvas.VerticalGradient(all, top_, bottom_, 64);
    }
  }

 private:
  Colour top_;
  Colour bottom_;
};

// A pill 91 x 26 pixels with white corners, as a picture button draws it.
Surface Pill() {
  Surface picture({91, 26}, Colour::Rgb(255, 255, 255));
  Canvas canvas(picture);
  canvas.VerticalGradient(picture.Bounds(), Colour::Rgb(56, 125, 208), Colour::Rgb(52, 81, 128),
                          26);
  const int corner[8] = {8, 6, 5, 4, 3, 2, 1, 1};
  for (int i = 0; i < 8; ++i) {
    for (int y : {i, 25 - i}) {
      canvas.HorizontalLine(0, corner[i], y, Colour::Rgb(255, 255, 255));
      canvas.HorizontalLine(91 - corner[i], 91, y, Colour::Rgb(255, 255, 255));
    }
  }
  return picture;
}

class Picture : public WindowHandler {
 public:
  explicit Picture(Surface picture) : picture_(std::move(picture)) {}
  void OnPaint(Canvas& canvas) override { canvas.DrawSurface({0, 0}, picture_); }

 private:
  Surface picture_;
};

std::shared_ptr<Icon> RingIcon() {
  Surface ring({32, 32}, Colour::Argb(0, 0, 0, 0));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
      if (d >= 100 && d < 225) ring.Set({x, y}, Colour::Rgb(0, 120, 60));
    }
  }
  auto icon = std::make_shared<Icon>();
  icon->AddImage(std::move(ring));
  return icon;
}

WindowId Child(WindowSystem& windows, WindowId parent, Rect rect,
               std::unique_ptr<WindowHandler> handler, EdgeStyle edges = {}) {
  WindowParams params;
  params.class_name = "DemoChild";
  params.parent = parent;
  params.rect = rect;
  params.style.visible = true;
  params.edges = edges;
  return *windows.Create(params, std::move(handler));
}

int Main(const std::string& output) {
  HeadlessScreen screen;
  WindowSystem windows(screen);
  WindowClass main_class;
  main_class.name = "DemoMain";
  main_class.background = Colour::Rgb(255, 255, 255);
  WindowClass child_class;
  child_class.name = "DemoChild";
  if (!windows.RegisterClass(main_class).ok() || !windows.RegisterClass(child_class).ok()) return 1;

  WindowParams params;
  params.class_name = "DemoMain";
  params.rect = Rect::Sized((1024 - 420) / 2, (768 - 374) / 2, 420, 374);
  params.text = "Window demo";
  params.style.visible = true;
  const WindowId main = *windows.Create(params);
  windows.SetIcon(main, RingIcon());

  // Tinted so that the white client area shows where the page ends.
  const WindowId page = Child(windows, main, Rect::Sized(1, 48, 410, 296),
                              std::make_unique<Filled>(Colour::Rgb(190, 208, 232)));
  Child(windows, main, Rect::Sized(24, 8, 394, 32),
        std::make_unique<Filled>(Colour::Rgb(255, 255, 255), Colour::Rgb(235, 235, 229)));
  Child(windows, page, Rect::Sized(20, 20, 120, 80), std::make_unique<Filled>(kSelection));
  Child(windows, page, Rect::Sized(90, 60, 120, 80),
        std::make_unique<Filled>(Colour::Rgb(230, 139, 44)));
  Child(windows, page, Rect::Sized(240, 30, 120, 24),
        std::make_unique<Filled>(Colour::Rgb(255, 255, 255)), EdgeStyle{.client_edge = true});
  // Cut off at the page's right edge: 8 pixels wider than the page, starting
  // 8 pixels in.
  Child(windows, page, Rect::Sized(8, 230, 410, 40),
        std::make_unique<Filled>(Colour::Rgb(200, 253, 137)));
  // The pill sits over a red square: its cut-away corners show the red.
  Child(windows, page, Rect::Sized(222, 150, 20, 46),
        std::make_unique<Filled>(Colour::Rgb(220, 0, 0)));
  const WindowId pill =
      Child(windows, page, Rect::Sized(230, 160, 91, 26), std::make_unique<Picture>(Pill()));
  windows.SetShape(pill, ShapeOutside(Pill(), Colour::Rgb(255, 255, 255)));

  windows.Activate(main);
  screen.MovePointer(windows.ScreenRect(main).Origin() +
                     Point{400, 12});  // lights the close button
  windows.ProcessPendingMessages();
  if (auto saved = screen.SaveScreenshot(output); !saved) {
    std::fprintf(stderr, "window_demo: %s\n", saved.error().message.c_str());
    return 1;
  }
  std::printf("wrote %s\n", output.c_str());
  return 0;
}

}  // namespace
}  // namespace evap::platform

int main(int argc, char** argv) {
  return evap::platform::Main(argc > 1 ? argv[1] : "window_demo.png");
}
