/*
 * Desk owns a log, a HeadlessScreen and a WindowSystem drawing to that screen, and registers the
 * "Plain" and "Clicks" classes. Add attaches a Probe to each window and gives the Probe the shared
 * log. Tests change windows, call Run to process pending messages, and then read pixels, window
 * state or TakeLog. Probe's public fields are set by tests to change how it answers capture, keys
 * and close requests, or read to count paints.
 */
#pragma once

// A headless screen with a window system on it, and a probe handler that
// paints one colour and writes what happens to it into a shared log.

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless_screen.h"
#include "platform/wm/window_system.h"
#include "tests/platform/printers.h"

namespace evap::platform {

class Probe : public WindowHandler {
 public:
  Probe(std::string name, Colour colour, std::vector<std::string>* log)
      : name_(std::move(name)), colour_(colour), log_(log) {}

  void OnPaint(Canvas& canvas) override {
    ++paints;
    // Keeping the latest clip lets tests see exactly which region was repainted.
    painted = canvas.Clip();
    canvas.FillRect(canvas.ClipBounds(), colour_);
  }
  void OnMouse(const MouseEvent& e) override {
    // The names are indexed by the MouseAction value, so they must follow that enum's order.
    static const char* const kActions[] = {"move", "press", "release", "double"};
    std::string line = name_ + " " + kActions[static_cast<int>(e.action)];
    // Moves carry no button. Any button other than left is written as "right".
    if (e.action != MouseAction::kMove) line += e.button == MouseButton::kLeft ? " left" : " right";
    Write(line + " " + std::to_string(e.position.x) + "," + std::to_string(e.position.y));
    // Capture taken on a press is given back by the release check below, so a press–release pair
    // leaves no capture behind.
    if (capture_on_press && e.action == MouseAction::kPress) System().SetCapture(Self());
    if (capture_while_over && e.action == MouseAction::kMove) {
      const bool over = Rect::Sized(0, 0, 50, 30).Contains(e.position);
      // Capture() is checked first, so SetCapture and ReleaseCapture are called only when the
      // state changes.
      if (over && System().Capture() != Self()) System().SetCapture(Self());
      if (!over && System().Capture() == Self()) System().ReleaseCapture();
    }
    if (e.action == MouseAction::kRelease && System().Capture() == Self())
      System().ReleaseCapture();
  }
  KeyResult PreTranslateKey(WindowId target, const KeyEvent& key) override {
    (void)target;
    // takes_key defaults to kUnknown, so nothing is taken until a test sets a key. Key-ups are
    // never taken.
    if (key.action == KeyAction::kDown && key.key == takes_key) {
      Write(name_ + " takes key");
      return KeyResult::kHandled;
    }
    return KeyResult::kNotHandled;
  }
  KeyResult OnKey(const KeyEvent& key) override {
    // Modifiers follow the fixed order C, S, A. For example, Ctrl+Shift down on key 65 logs " key
    // down 65+CS".
    std::string mods = std::string(key.modifiers.ctrl ? "C" : "") +
                       (key.modifiers.shift ? "S" : "") + (key.modifiers.alt ? "A" : "");
    Write(name_ + (key.action == KeyAction::kDown ? " key down " : " key up ") +
          std::to_string(static_cast<int>(key.key)) + (mods.empty() ? "" : "+" + mods));
    // OnKey only logs and never claims the key.
    return KeyResult::kNotHandled;
  }
  void OnChar(const CharEvent& typed) override { Write(name_ + " char " + typed.gbk); }
  void OnFocusGained(WindowId) override { Write(name_ + " focus gained"); }
  void OnFocusLost(WindowId) override { Write(name_ + " focus lost"); }
  void OnActivation(Activation state) override {
    Write(name_ + (state == Activation::kActive ? " activated" : " deactivated"));
  }
  void OnCaptureLost() override { Write(name_ + " capture lost"); }
  void OnTimer(TimerId) override { Write(name_ + " timer"); }
  CloseAction OnCloseRequest() override {
    Write(name_ + " close request");
    return close_action;
  }
  void OnEnabledChanged(Enablement state) override {
    Write(name_ + (state == Enablement::kEnabled ? " enabled" : " disabled"));
  }
  void OnPrivateMessage(const PrivateMessage& m) override {
    // The pointer form of any_cast yields null for a payload that is not an int, so such messages
    // are not logged.
    if (const int* value = std::any_cast<int>(&m.payload)) {
      Write(name_ + " message " + std::to_string(*value));
    }
  }
  void OnDestroyed() override { Write(name_ + " destroyed"); }

  int paints = 0;
  Region painted;
  bool capture_on_press = false;
  bool capture_while_over = false;  // holds the capture while over its 50 x 30 client
  Key takes_key = Key::kUnknown;
  CloseAction close_action = CloseAction::kDestroy;

 private:
  void Write(std::string line) {
    // A probe given no log stays silent.
    if (log_ != nullptr) log_->push_back(std::move(line));
  }

  std::string name_;
  Colour colour_;
  std::vector<std::string>* log_;
};

inline WindowClass ClassNamed(std::string name, ClassStyle style = {},
                              std::optional<Colour> background = std::nullopt,
                              std::shared_ptr<const Cursor> cursor = nullptr) {
  WindowClass c;
  c.name = std::move(name);
  c.style = style;
  c.background = background;
  c.cursor = std::move(cursor);
  return c;
}

// A visible window (hidden with Visibility::kHidden) of `class_name`; with no
// parent a top-level window with the usual fixed frame.
inline WindowParams Params(std::string class_name, Rect rect, WindowId parent = {},
                           Visibility visibility = Visibility::kShown) {
  WindowParams p;
  p.class_name = std::move(class_name);
  p.rect = rect;
  p.parent = parent;
  p.style.visible = visibility == Visibility::kShown;
  return p;
}

struct Desk {
  Desk() {
    ClassStyle doubles;
    doubles.double_clicks = true;
    EXPECT_TRUE(windows.RegisterClass(ClassNamed("Plain")).ok());
    EXPECT_TRUE(windows.RegisterClass(ClassNamed("Clicks", doubles)).ok());
  }

  // A visible window painted in `colour`; with no parent a frameless
  // top-level window.  The probe stays valid while the window exists.
  WindowId Add(const std::string& name, WindowId parent, Rect rect, Colour colour,
               Probe** probe = nullptr, const char* class_name = "Plain") {
    // The raw pointer is taken before ownership moves into Create.
    auto handler = std::make_unique<Probe>(name, colour, &log);
    if (probe != nullptr) *probe = handler.get();
    WindowParams params = Params(class_name, rect, parent);
    // Desk makes every window frameless, top-level ones included, which differs from Params'
    // default.
    params.frame.kind = FrameKind::kNone;
    auto id = windows.Create(params, std::move(handler));
    EXPECT_TRUE(id.ok());
    return *id;
  }

  // Nothing is painted or presented until this runs. Tests call it after each batch of changes and
  // before reading pixels.
  void Run() { windows.ProcessPendingMessages(); }

  // The log since the last call.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;  // first, so that it outlives the windows' last notices
  HeadlessScreen screen;
  // It is built from screen, so it is declared after screen; members are destroyed in reverse
  // order, so it goes first.
  WindowSystem windows{screen};
};

// Pure, opaque colours let a single screen pixel tell windows apart.
inline constexpr Colour kRed = Colour::Rgb(255, 0, 0);
inline constexpr Colour kGreen = Colour::Rgb(0, 255, 0);
inline constexpr Colour kBlue = Colour::Rgb(0, 0, 255);
inline constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
inline constexpr Colour kGrey = Colour::Rgb(128, 128, 128);

using Log = std::vector<std::string>;

}  // namespace evap::platform
