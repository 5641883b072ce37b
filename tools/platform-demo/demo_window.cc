/*
 * Builds the platform demo window from a top-level window, a label, two edit boxes, two push
 * buttons and a lamp, each child driven by its own handler. CreateDemoWindow registers the
 * classes, creates the main window through CreateMain, then the children, and only then hands the
 * two box ids to MainHandler, which uses them for Tab and focus restoring. The buttons' actions
 * are lambdas that hold the box ids, a pointer to the lamp's handler and references to the window
 * system and shell, and they run when a button is released over itself. Each creation step returns
 * the first error it meets instead of a DemoWindow.
 */
#include "tools/platform-demo/demo_window.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "platform/controls/edit_control.h"
#include "platform/font/draw_text.h"
#include "platform/font/font.h"
#include "platform/text/gbk.h"

namespace evap::platform {
namespace {

// "输入文字，然后按复制：" (type some text, then press copy).
constexpr std::string_view kLabelUtf8 =
    "\xE8\xBE\x93\xE5\x85\xA5\xE6\x96\x87\xE5\xAD\x97\xEF\xBC\x8C\xE7\x84\xB6\xE5\x90\x8E"
    "\xE6\x8C\x89\xE5\xA4\x8D\xE5\x88\xB6\xEF\xBC\x9A Type, then press copy:";

// The window: Esc closes it, Tab and Shift+Tab go round the two boxes, and
// the focus comes back to the box that had it when the window is active
// again.
class MainHandler : public WindowHandler {
 public:
  // Must be called before key or activation events need the boxes; CreateDemoWindow does so once
  // both boxes exist.
  void SetBoxes(WindowId first, WindowId second) { boxes_ = {first, second}; }

  KeyResult PreTranslateKey(WindowId target, const KeyEvent& key) override {
    // Only presses are handled, so key releases and other actions reach the target unchanged.
    if (key.action != KeyAction::kDown) return KeyResult::kNotHandled;
    if (key.key == Key::kEscape && key.modifiers.None()) {
      System().RequestClose(Self());
      return KeyResult::kHandled;
    }
    if (key.key == Key::kTab && (key.modifiers.None() || key.modifiers == kWithShift)) {
      // With two boxes, Tab and Shift+Tab both move to the other one; a target that is neither box
      // sends the focus to the first.
      const bool on_first = target == boxes_[0];
      System().SetFocus(boxes_[on_first ? 1 : 0]);
      return KeyResult::kHandled;
    }
    return KeyResult::kNotHandled;
  }
  // Records the focused window on deactivation and restores it on activation.
  void OnActivation(Activation state) override {
    if (state == Activation::kInactive) {
      last_focus_ = System().Focus();
      return;
    }
    // Falls back to the first box when nothing was recorded or SetFocus refuses the recorded
    // window.
    if (!last_focus_ || !System().SetFocus(last_focus_)) System().SetFocus(boxes_[0]);
  }
  // Destroying the main window ends the message loop with status 0.
  void OnDestroyed() override { System().PostQuit(0); }

 private:
  std::array<WindowId, 2> boxes_;
  WindowId last_focus_;
};

class LabelHandler : public WindowHandler {
 public:
  explicit LabelHandler(std::string gbk) : gbk_(std::move(gbk)) {}
  // Fills the client area white and draws the GBK text centred vertically in the default font.
  void OnPaint(Canvas& canvas) override {
    const Rect all = System().ClientRect(Self());
    canvas.FillRect(all, Colour::Rgb(255, 255, 255));
    DrawText(canvas, *DefaultFont(), gbk_, all, {.vertical = VerticalAlignment::kMiddle},
             Colour::Rgb(0, 0, 0));
  }

 private:
  std::string gbk_;
};

// A flat push button: pressed while the left button is held over it, acting
// when it is released there.
class ButtonHandler : public WindowHandler {
 public:
  ButtonHandler(Colour face, std::function<void()> action)
      : face_(face), action_(std::move(action)) {}

  // Three nested rectangles: a 3-pixel outer band, a 5-pixel inner band and the face; while
  // pressed the outer band turns dark and the inner band takes the face colour.
  void OnPaint(Canvas& canvas) override {
    const Rect all = System().ClientRect(Self());
    const bool down = held_ && over_;
    canvas.FillRect(all, down ? Colour::Rgb(40, 40, 40) : face_);
    canvas.FillRect(all.Inflate(-3, -3), down ? face_ : Colour::Rgb(255, 255, 255));
    canvas.FillRect(all.Inflate(-8, -8), face_);
  }
  // Press takes the capture so the release is seen even off the button; the action runs only if
  // the release lands inside the client rectangle.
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
    // Repaints when the pointer crosses the edge or on any press or release, so the pressed look
    // follows held_ and over_.
    if (over != over_ || event.action != MouseAction::kMove) {
      over_ = over;
      System().Invalidate(Self());
    }
  }
  // Clears the pressed state so a lost capture never leaves the button drawn down or fires the
  // action.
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
  // Stores the colour and repaints; the lamp keeps it until the next Show.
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
  // Stops at the first failed registration and returns its status.
  if (auto done = windows.RegisterClass(main_class); !done) return done;
  return windows.RegisterClass(child_class);
}

WindowParams ChildParams(WindowId parent, const Rect& rect) {
  WindowParams params;
  params.class_name = "DemoChild";
  params.parent = parent;
  params.rect = rect;
  params.style.visible = true;
  return params;
}

Result<WindowId> CreateBox(WindowSystem& windows, WindowId parent, const Rect& rect,
                           bool read_only) {
  WindowParams params = ChildParams(parent, rect);
  params.style.tab_stop = true;
  params.edges.client_edge = true;
  EditOptions options;
  options.read_only = read_only;
  return EditControl::Create(windows, std::move(params), std::move(options));
}

// Centres the window on the screen, e.g. a 1024 x 768 screen puts it at (302, 197). `handler` is
// set before Create takes ownership, and callers use it only when Create succeeded.
Result<WindowId> CreateMain(WindowSystem& windows, MainHandler*& handler) {
  const Size screen = windows.Values().screen_size;
  WindowParams params;
  params.class_name = "DemoMain";
  params.text = std::string(kDemoTitle);
  params.rect =
      Rect::Sized((screen.width - kDemoSize.width) / 2, (screen.height - kDemoSize.height) / 2,
                  kDemoSize.width, kDemoSize.height);
  params.style.visible = true;
  auto made = std::make_unique<MainHandler>();
  handler = made.get();
  Result<WindowId> main = windows.Create(std::move(params), std::move(made));
  // The icon is set only on success, and SetIcon's result is ignored.
  if (main) windows.SetIcon(*main, DemoIcon());
  return main;
}

}  // namespace

Result<DemoWindow> CreateDemoWindow(WindowSystem& windows, Shell& shell) {
  if (auto registered = RegisterClasses(windows); !registered) return registered.error();
  MainHandler* main_handler = nullptr;
  Result<WindowId> main = CreateMain(windows, main_handler);
  if (!main) return main.error();
  DemoWindow demo;
  demo.main = *main;

  // The label text is converted to GBK once here; a failed conversion ends creation before any
  // child exists.
  Result<std::string> label_gbk = Utf8ToGbk(kLabelUtf8);
  if (!label_gbk) return label_gbk.error();
  Result<WindowId> label = windows.Create(ChildParams(demo.main, kLabelRect),
                                          std::make_unique<LabelHandler>(*label_gbk));
  Result<WindowId> first = CreateBox(windows, demo.main, kFirstBoxRect, false);
  Result<WindowId> second = CreateBox(windows, demo.main, kSecondBoxRect, true);
  auto lamp_handler = std::make_unique<LampHandler>();
  LampHandler* lamp = lamp_handler.get();
  Result<WindowId> lamp_id =
      windows.Create(ChildParams(demo.main, kLampRect), std::move(lamp_handler));
  // All four children are created before any result is checked; the first failure in this order is
  // returned.
  for (const Result<WindowId>* made : {&label, &first, &second, &lamp_id}) {
    if (!*made) return made->error();
  }
  demo.label = *label;
  demo.first_box = *first;
  demo.second_box = *second;
  demo.lamp = *lamp_id;
  // Before this call the main handler knows neither box, so Tab and activation depend on this
  // line.
  main_handler->SetBoxes(demo.first_box, demo.second_box);

  // The edit controls are looked up on each click by id, so the copy is skipped when either is
  // gone, but the lamp still shows the copied colour.
  auto copy = [&windows, lamp, from = demo.first_box, to = demo.second_box] {
    EditControl* source = EditControl::Find(windows, from);
    EditControl* target = EditControl::Find(windows, to);
    if (source != nullptr && target != nullptr) target->SetText(source->Text());
    lamp->Show(kLampCopied);
  };
  // The shell is held by reference, so it must outlive the link button.
  auto open = [lamp, &shell] {
    lamp->Show(shell.OpenTarget(kDemoAddress).ok() ? kLampOpened : kLampFailed);
  };
  Result<WindowId> copy_id =
      windows.Create(ChildParams(demo.main, kCopyRect),
                     std::make_unique<ButtonHandler>(kLampCopied, std::move(copy)));
  Result<WindowId> link_id =
      windows.Create(ChildParams(demo.main, kLinkRect),
                     std::make_unique<ButtonHandler>(Colour::Rgb(230, 139, 44), std::move(open)));
  // Both buttons are created before either result is checked; a copy failure is reported first.
  if (!copy_id) return copy_id.error();
  if (!link_id) return link_id.error();
  demo.copy = *copy_id;
  demo.link = *link_id;
  return demo;
}

}  // namespace evap::platform
