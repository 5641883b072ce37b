#include "tools/platform-demo/demo_window.h"

#include <functional>
#include <memory>
#include <utility>

namespace evap::platform {
namespace {

class MainHandler : public WindowHandler {
 public:
  KeyResult PreTranslateKey(WindowId, const KeyEvent& key) override {
    if (key.action != KeyAction::kDown || key.key != Key::kEscape || !key.modifiers.None()) {
      return KeyResult::kNotHandled;
    }
    System().RequestClose(Self());
    return KeyResult::kHandled;
  }
  void OnDestroyed() override { System().PostQuit(0); }
};

// A flat push button: pressed while the left button is held over it, acting
// when it is released there.
class ButtonHandler : public WindowHandler {
 public:
  ButtonHandler(Colour face, std::function<void()> action)
      : face_(face), action_(std::move(action)) {}

  void OnPaint(Canvas& canvas) override {
    const Rect all = System().ClientRect(Self());
    const bool down = held_ && over_;
    canvas.FillRect(all, down ? Colour::Rgb(40, 40, 40) : face_);
    canvas.FillRect(all.Inflate(-3, -3), down ? face_ : Colour::Rgb(255, 255, 255));
    canvas.FillRect(all.Inflate(-8, -8), face_);
  }
  void OnMouse(const MouseEvent& event) override {
    const bool over = System().ClientRect(Self()).Contains(event.position);
    if (event.button == MouseButton::kLeft && event.action == MouseAction::kPress) {
      held_ = true;
      System().SetCapture(Self());
    } else if (event.button == MouseButton::kLeft && event.action == MouseAction::kRelease &&
               held_) {
      held_ = false;
      System().ReleaseCapture();
      if (over) action_();
    }
    if (over != over_ || event.action != MouseAction::kMove) {
      over_ = over;
      System().Invalidate(Self());
    }
  }
  void OnCaptureLost() override {
    held_ = false;
    System().Invalidate(Self());
  }

 private:
  Colour face_;
  std::function<void()> action_;
  bool held_ = false;
  bool over_ = false;
};

class LampHandler : public WindowHandler {
 public:
  void Show(Colour colour) {
    colour_ = colour;
    System().Invalidate(Self());
  }
  void OnPaint(Canvas& canvas) override { canvas.FillRect(System().ClientRect(Self()), colour_); }

 private:
  Colour colour_ = kLampIdle;
};

// A green ring on transparent ground, in the sizes a desktop asks for.
std::shared_ptr<Icon> DemoIcon() {
  auto icon = std::make_shared<Icon>();
  for (int side : {16, 32, 48}) {
    Surface ring({side, side}, Colour::Argb(0, 0, 0, 0));
    const int outer = side * side / 4;
    const int inner = side * side / 9;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const int dx = 2 * x + 1 - side;
        const int dy = 2 * y + 1 - side;
        const int d = (dx * dx + dy * dy) / 4;
        if (d < outer && d >= inner) ring.Set({x, y}, Colour::Rgb(0, 120, 60));
      }
    }
    icon->AddImage(std::move(ring));
  }
  return icon;
}

Status RegisterClasses(WindowSystem& windows) {
  WindowClass main_class;
  main_class.name = "DemoMain";
  main_class.background = Colour::Rgb(255, 255, 255);
  WindowClass child_class;
  child_class.name = "DemoChild";
  if (auto done = windows.RegisterClass(main_class); !done) return done;
  return windows.RegisterClass(child_class);
}

Result<WindowId> CreateChild(WindowSystem& windows, WindowId parent, const Rect& rect,
                             std::unique_ptr<WindowHandler> handler) {
  WindowParams params;
  params.class_name = "DemoChild";
  params.parent = parent;
  params.rect = rect;
  params.style.visible = true;
  return windows.Create(std::move(params), std::move(handler));
}

}  // namespace

Result<DemoWindow> CreateDemoWindow(WindowSystem& windows, Shell& shell) {
  if (auto registered = RegisterClasses(windows); !registered) return registered.error();
  const Size screen = windows.Values().screen_size;
  WindowParams params;
  params.class_name = "DemoMain";
  params.text = std::string(kDemoTitle);
  params.rect =
      Rect::Sized((screen.width - kDemoSize.width) / 2, (screen.height - kDemoSize.height) / 2,
                  kDemoSize.width, kDemoSize.height);
  params.style.visible = true;
  Result<WindowId> main = windows.Create(std::move(params), std::make_unique<MainHandler>());
  if (!main) return main.error();
  windows.SetIcon(*main, DemoIcon());

  DemoWindow demo;
  demo.main = *main;
  auto lamp_handler = std::make_unique<LampHandler>();
  LampHandler* lamp = lamp_handler.get();
  Result<WindowId> lamp_id = CreateChild(windows, demo.main, kLampRect, std::move(lamp_handler));
  if (!lamp_id) return lamp_id.error();
  demo.lamp = *lamp_id;

  auto copy = [lamp] { lamp->Show(kLampCopied); };
  auto open = [lamp, &shell] {
    lamp->Show(shell.OpenTarget(kDemoAddress).ok() ? kLampOpened : kLampFailed);
  };
  Result<WindowId> copy_id = CreateChild(windows, demo.main, kCopyRect,
                                         std::make_unique<ButtonHandler>(kLampCopied, copy));
  Result<WindowId> link_id =
      CreateChild(windows, demo.main, kLinkRect,
                  std::make_unique<ButtonHandler>(Colour::Rgb(230, 139, 44), open));
  if (!copy_id) return copy_id.error();
  if (!link_id) return link_id.error();
  demo.copy = *copy_id;
  demo.link = *link_id;
  return demo;
}

}  // namespace evap::platform
