// Input: taking events from the screen and routing each to its window.
#include <cstdlib>

#include "platform/text/gbk.h"
#include "platform/wm/overloaded.h"
#include "platform/wm/window_system.h"

namespace evap::platform {
namespace {

// The length of the UTF-8 sequence that `lead` starts (1 for a stray byte).
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Takes everything the screen has.  Consecutive pointer moves collapse into
// the last one, and typed text is split into single characters.
void WindowSystem::PullInput() {
  while (std::optional<InputEvent> input = screen_.PollInput()) {
    if (std::holds_alternative<PointerMoved>(input->what) && !pending_input_.empty() &&
        std::holds_alternative<PointerMoved>(pending_input_.back().what)) {
      pending_input_.back() = std::move(*input);
      continue;
    }
    if (auto* text = std::get_if<TextEntered>(&input->what)) {
      const std::string& utf8 = text->utf8;
      for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length =
            std::min(Utf8Length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        pending_input_.push_back({input->time, TextEntered{utf8.substr(at, length)}});
        at += length;
      }
      continue;
    }
    pending_input_.push_back(std::move(*input));
  }
}

std::optional<Message> WindowSystem::Translate(const InputEvent& input) {
  return std::visit(
      Overloaded{
          [&](const KeyPressed& k) { return TranslateKey(KeyAction::kDown, k.key, k.modifiers); },
          [&](const KeyReleased& k) { return TranslateKey(KeyAction::kUp, k.key, k.modifiers); },
          [&](const TextEntered& t) { return TranslateText(t.utf8); },
          [&](const CloseRequested& c) -> std::optional<Message> {
            const WindowId top = TopLevelOfScreenWindow(c.window);
            if (!top) return std::nullopt;
            return Message{top, CloseRequest{}};
          },
          [&](const DesktopFocus& f) -> std::optional<Message> {
            return Message{TopLevelOfScreenWindow(f.window), DesktopActivation{}};
          },
          [&](const WindowMoved& m) -> std::optional<Message> {
            const WindowId top = TopLevelOfScreenWindow(m.window);
            if (!top) return std::nullopt;
            return Message{top, DesktopMove{m.top_left}};
          },
          [&](const auto&) { return TranslateMouse(input); },
      },
      input.what);
}

// Step 1 of routing: where the pointer is, which buttons are down, and the
// event without its target.
MouseEvent WindowSystem::NoteMouse(const InputEvent& input) {
  MouseEvent event;
  if (const auto* move = std::get_if<PointerMoved>(&input.what)) {
    pointer_ = move->position;
  } else if (const auto* press = std::get_if<ButtonPressed>(&input.what)) {
    pointer_ = press->position;
    event.action = MouseAction::kPress;
    event.button = press->button;
    (press->button == MouseButton::kLeft ? held_.left : held_.right) = true;
  } else if (const auto* release = std::get_if<ButtonReleased>(&input.what)) {
    pointer_ = release->position;
    event.action = MouseAction::kRelease;
    event.button = release->button;
    (release->button == MouseButton::kLeft ? held_.left : held_.right) = false;
  }
  event.held = held_;
  event.modifiers = modifiers_;
  return event;
}

// Steps: 1. note the pointer and the buttons; 2. a frame tracking a drag or
// a button takes everything; 3. so does a window holding the capture; 4.
// otherwise the window under the pointer, whose frame takes what is not in
// its client area; 5. a second press in time and place is a double click;
// 6. the target's pointer is shown and the event goes out in its client
// coordinates.
std::optional<Message> WindowSystem::TranslateMouse(const InputEvent& input) {
  MouseEvent event = NoteMouse(input);
  const Point at = pointer_;
  if (const WindowId tracked = frame_.TrackedWindow(); Exists(tracked)) {
    const WindowRecord& top = tree_.Get(tracked);
    event.position = at - top.rect.Origin();
    const HitArea area =
        HitTestFrame(top.Layout(), top.rect.GetSize(), WindowLevel::kTopLevel, event.position);
    return Message{tracked, FrameMouse{event, area}};
  }
  WindowId target = Capture();
  if (!target) {
    const HitResult hit = tree_.HitTest(at);
    frame_.SetHot(hit.window, hit.area);
    if (!hit.window || hit.area != HitArea::kClient) ShowCursorOf({});
    if (!hit.window) return std::nullopt;
    if (hit.area != HitArea::kClient) {
      event.position = at - tree_.Get(hit.window).rect.Origin();
      if (event.action == MouseAction::kPress) {
        event.action = ClassifyPress(hit.window, event, input.time, DoubleClicks::kReported);
      }
      return Message{hit.window, FrameMouse{event, hit.area}};
    }
    target = hit.window;
  }
  if (event.action == MouseAction::kPress) {
    const bool doubles = tree_.Get(target).window_class->style.double_clicks;
    event.action = ClassifyPress(target, event, input.time,
                                 doubles ? DoubleClicks::kReported : DoubleClicks::kIgnored);
  }
  ShowCursorOf(target);
  event.position = at - tree_.ClientScreenOrigin(target);
  return Message{target, event};
}

MouseAction WindowSystem::ClassifyPress(WindowId target, const MouseEvent& press, Ticks time,
                                        DoubleClicks double_clicks) {
  const MouseButton button = press.button;
  const Point at = pointer_;
  const SystemValues values = Values();
  const bool second =
      last_press_ && last_press_->window == target && last_press_->button == button &&
      time - last_press_->time <= values.double_click_time &&
      std::abs(at.x - last_press_->position.x) <= values.double_click_area.width / 2 &&
      std::abs(at.y - last_press_->position.y) <= values.double_click_area.height / 2;
  if (second && double_clicks == DoubleClicks::kReported) {
    last_press_.reset();  // a third press starts over
    return MouseAction::kDoubleClick;
  }
  last_press_ = LastPress{target, button, time, at};
  return MouseAction::kPress;
}

std::optional<Message> WindowSystem::TranslateKey(KeyAction action, Key key, Modifiers modifiers) {
  modifiers_ = modifiers;
  WindowId target = Focus();
  if (!target) target = ActiveWindow();
  target = frame_.KeyTarget(target);
  if (!target || !tree_.IsEnabled(target)) return std::nullopt;
  return Message{target, KeyEvent{action, key, modifiers}};
}

std::optional<Message> WindowSystem::TranslateText(const std::string& utf8) {
  const WindowId target = Focus();
  if (!target || !tree_.IsEnabled(target)) return std::nullopt;
  Result<std::string> gbk = Utf8ToGbk(utf8);
  if (!gbk.ok() || gbk->empty()) return std::nullopt;  // not UTF-8: nothing was typed
  return Message{target, CharEvent{std::move(*gbk)}};
}

// The window's own pointer, else its class's, else the arrow; the arrow
// too over frames and the desktop.
void WindowSystem::ShowCursorOf(WindowId id) {
  std::shared_ptr<const Cursor> cursor;
  if (const WindowRecord* w = Find(id)) {
    cursor = w->cursor ? w->cursor : w->window_class->cursor;
  }
  if (!cursor) cursor = ArrowCursor();
  if (cursor == shown_cursor_) return;
  shown_cursor_ = cursor;
  screen_.SetCursor(std::move(cursor));
}

WindowId WindowSystem::TopLevelOfScreenWindow(ScreenWindowId id) const {
  if (id == ScreenWindowId::kNone) return {};
  for (WindowId top : tree_.TopLevels()) {
    if (tree_.Get(top).screen_id == id) return top;
  }
  return {};
}

}  // namespace evap::platform
