/*
 * The public Tooltip keeps only the window id. All state lives in a Handler found through the
 * window system on each call, so every method does nothing when there is no handler. The Handler
 * runs a three-state machine: idle, waiting (one hover-delay timer) and shown (a polling timer).
 * Relay feeds mouse events in, OnTimer checks the pointer on each tick, and Stop returns to idle
 * and kills the timer. A press sets pressed_, which blocks new waits until a tick finds the
 * pointer off the tool.
 */
#include "platform/controls/tooltip.h"

#include <algorithm>

#include "base/check.h"
#include "platform/font/draw_text.h"

namespace evap::platform {
namespace {

constexpr Colour kInfoBackground = Colour::Rgb(255, 255, 225);
constexpr Colour kInfoText = Colour::Rgb(0, 0, 0);
constexpr Colour kInfoBorder = Colour::Rgb(0, 0, 0);

void RegisterTooltipClass(WindowSystem& windows) {
  if (windows.IsClassRegistered(Tooltip::kClassName)) return;
  WindowClass tip;
  tip.name = Tooltip::kClassName;
  // The class background paints the hint's colour; OnPaint adds only the border and the text.
  tip.background = kInfoBackground;
  EVAP_CHECK(windows.RegisterClass(std::move(tip)).ok());
}

}  // namespace

// The tooltip window's handler: holds the text and the state of the hover.
class Tooltip::Handler final : public WindowHandler {
 public:
  Handler(WindowId tool, std::string text) : tool_(tool), text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  bool Shown() const { return state_ == State::kShown; }

  void SetText(std::string text) {
    text_ = std::move(text);
    // An empty text stops everything. A shown hint is placed again because its width depends on
    // the text, and a waiting hover keeps its timer.
    if (text_.empty()) {
      Stop();
    } else if (state_ == State::kShown) {
      ShowAt(System().PointerPosition());
    }
  }

  void Relay(const MouseEvent& event) {
    if (event.action == MouseAction::kPress || event.action == MouseAction::kDoubleClick) {
      // Watched on, so that leaving the tool ends the press's effect.
      Stop();
      // After a press the poll timer keeps running while idle, so OnTimer can notice the pointer
      // leaving and clear pressed_.
      pressed_ = true;
      Restart(kPollInterval);
      return;
    }
    if (event.action != MouseAction::kMove || pressed_ || text_.empty()) return;
    // Waiting starts only from idle, so moves during the delay do not restart it.
    if (state_ == State::kIdle && PointerOverTool()) {
      state_ = State::kWaiting;
      Restart(System().Values().double_click_time);
    }
  }

  void Stop() {
    if (state_ == State::kShown) System().Show(Self(), Visibility::kHidden);
    state_ = State::kIdle;
    if (timer_ != TimerId::kNone) System().KillTimer(Self(), timer_);
    timer_ = TimerId::kNone;
  }

  void OnTimer(TimerId timer) override {
    // Ticks from a timer already replaced are ignored.
    if (timer != timer_) return;
    // Step 1: the pointer left the tool (or the tool went): hide and forget
    // any press, so that the next visit shows the hint again.
    if (!PointerOverTool()) {
      Stop();
      // pressed_ is cleared only here, when the pointer is found off the tool.
      pressed_ = false;
      return;
    }
    // Step 2: the hover delay is over: show the hint and go on watching.
    if (state_ == State::kWaiting) {
      ShowAt(System().PointerPosition());
      state_ = State::kShown;
      Restart(kPollInterval);
    }
  }

  void OnPaint(Canvas& canvas) override {
    const Rect all = System().ClientRect(Self());
    canvas.FrameRegion(Region(all), kInfoBorder, 1, 1);
    // The text starts 1 pixel of border plus the padding in, at (5, 3).
    DrawTextLine(canvas, *DefaultFont(), {1 + kPaddingX, 1 + kPaddingY}, text_, kInfoText);
  }

 private:
  enum class State { kIdle, kWaiting, kShown };

  bool PointerOverTool() const {
    const WindowSystem& windows = System();
    // The pointer must be over the tool window itself; a window over the tool counts as off it.
    return windows.IsShown(tool_) && windows.WindowFromPoint(windows.PointerPosition()) == tool_;
  }

  void Restart(Ticks interval) {
    // The old timer is killed first, so at most one timer belongs to the tooltip.
    if (timer_ != TimerId::kNone) System().KillTimer(Self(), timer_);
    timer_ = System().SetTimer(Self(), interval, TimerKind::kSystem);
  }

  // Sized to the text, below the pointer, kept on the screen.
  void ShowAt(Point pointer) {
    WindowSystem& windows = System();
    // For a 100-pixel text in a 15-pixel-high font, the window is 100 + 10 = 110 wide and 15 + 6 =
    // 21 high.
    const int width = TextWidth(*DefaultFont(), text_) + 2 * (1 + kPaddingX);
    const int height = DefaultFont()->Metrics().height + 2 * (1 + kPaddingY);
    const Size screen = windows.Values().screen_size;
    // x is clamped so that the right edge stays on the screen, and a hint wider than the screen
    // starts at 0.
    const int x = std::clamp(pointer.x, 0, std::max(0, screen.width - width));
    int y = pointer.y + kBelowPointer;
    // Near the bottom the hint flips above the pointer: on a 1080-high screen with the pointer at
    // y 1070, 1090 + 21 exceeds 1080, so y = 1049.
    if (y + height > screen.height) y = std::max(0, pointer.y - height);
    windows.SetWindowRect(Self(), Rect::Sized(x, y, width, height));
    windows.Invalidate(Self());
    windows.Show(Self(), Visibility::kShown);
    windows.PlaceAtTop(Self());
  }

  WindowId tool_;
  std::string text_;
  State state_ = State::kIdle;
  TimerId timer_ = TimerId::kNone;
  bool pressed_ = false;  // shown no more until the pointer has left the tool
};

Tooltip::Tooltip(WindowSystem& windows, WindowId tool, std::string text_gbk) : windows_(windows) {
  RegisterTooltipClass(windows);
  WindowParams params;
  params.class_name = kClassName;
  // A placeholder rectangle; ShowAt sets the real one.
  params.rect = Rect::Sized(0, 0, 1, 1);
  params.frame.kind = FrameKind::kNone;
  params.frame.takes_activation = false;
  params.frame.always_on_top = true;
  params.frame.in_taskbar = false;
  auto made = windows.Create(params, std::make_unique<Handler>(tool, std::move(text_gbk)));
  if (made.ok()) window_ = *made;
}

Tooltip::~Tooltip() {
  windows_.Destroy(window_);
}

Tooltip::Handler* Tooltip::Find() const {
  // The cast holds because the constructor created the window with a Handler.
  return static_cast<Handler*>(windows_.HandlerOf(window_));
}

void Tooltip::SetText(std::string text_gbk) {
  if (Handler* handler = Find()) handler->SetText(std::move(text_gbk));
}

const std::string& Tooltip::Text() const {
  // The static empty string gives callers a valid reference when there is no handler.
  static const std::string kNone;
  const Handler* handler = Find();
  return handler != nullptr ? handler->Text() : kNone;
}

void Tooltip::Relay(const MouseEvent& event) {
  if (Handler* handler = Find()) handler->Relay(event);
}

void Tooltip::Hide() {
  if (Handler* handler = Find()) handler->Stop();
}

bool Tooltip::IsShown() const {
  const Handler* handler = Find();
  return handler != nullptr && handler->Shown();
}

}  // namespace evap::platform
