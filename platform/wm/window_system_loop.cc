// The message loop: posting and sending, timers, fetching and running.
#include "platform/wm/window_system.h"

namespace evap::platform {

// Each post wakes the screen so that a Fetch blocked in WaitForInput comes round and takes the
// message.
void WindowSystem::Post(WindowId target, std::any payload) {
  queue_.Post({target, PrivateMessage{std::move(payload)}});
  screen_.Wake();
}

void WindowSystem::PostClose(WindowId target) {
  queue_.Post({target, CloseRequest{}});
  screen_.Wake();
}

void WindowSystem::PostQuit(int exit_code) {
  queue_.PostQuit(exit_code);
  screen_.Wake();
}

// Runs the handler at once rather than queuing; for a missing window it returns false and calls
// nothing.
bool WindowSystem::Send(WindowId target, std::any payload) {
  if (!Exists(target)) return false;
  const PrivateMessage message{std::move(payload)};
  Notify(target, [&](WindowHandler& h) { h.OnPrivateMessage(message); });
  return true;
}

// On the UI thread this is a plain Send, since waiting there would block the loop that must
// deliver the message. From another thread the message is queued with a shared completion, which
// both sides keep alive. The caller blocks until the loop runs it.
bool WindowSystem::SendFromOtherThread(WindowId target, std::any payload) {
  if (std::this_thread::get_id() == ui_thread_) return Send(target, std::move(payload));
  auto completion = std::make_shared<SendCompletion>();
  queue_.Post({target, SentMessage{PrivateMessage{std::move(payload)}, completion}});
  screen_.Wake();
  return completion->Wait();
}

// The interval is counted from the screen's current time; a missing window gets kNone.
TimerId WindowSystem::SetTimer(WindowId id, Ticks interval, TimerKind kind) {
  if (!Exists(id)) return TimerId::kNone;
  return timers_.Set(id, interval, kind, screen_.Now());
}

// Killing an unknown timer is not treated as an error.
void WindowSystem::KillTimer(WindowId id, TimerId timer) {
  (void)timers_.Kill(id, timer);
}

// Steps: 1. posted messages; 2. input, routed to its window; 3. the quit
// request; 4. due timers; 5. paint; 6. with nothing left, the changed
// windows go to the screen and, if asked to, we wait.
std::optional<Message> WindowSystem::Fetch(Wait wait) {
  // The order matters: quit is taken only after the posted messages and the input are exhausted,
  // and paint and presenting happen only when nothing else is waiting.
  while (true) {
    if (std::optional<Message> posted = queue_.TakePosted()) return posted;
    PullInput();
    // Input that Translate drops, such as a click on the desktop, is used up here and the next
    // event is tried.
    while (!pending_input_.empty()) {
      const InputEvent input = std::move(pending_input_.front());
      pending_input_.pop_front();
      if (std::optional<Message> routed = Translate(input)) return routed;
    }
    if (std::optional<int> code = queue_.TakeQuit()) return Message{{}, QuitRequest{*code}};
    if (std::optional<Timers::Due> due = timers_.TakeDue(screen_.Now())) {
      return Message{due->window, TimerTick{due->id, due->kind}};
    }
    if (const WindowId paint = NextWindowToPaint()) return Message{paint, PaintRequest{}};
    PresentChanges();
    if (wait == Wait::kNo) return std::nullopt;
    // The wait is bounded by the next timer due, so timers fire without input.
    screen_.WaitForInput(timers_.NextDue());
  }
}

// Checks the same sources as Fetch without taking any. PullInput is needed so that input still
// waiting at the screen counts.
bool WindowSystem::HasPending() {
  PullInput();
  return queue_.HasPosted() || !pending_input_.empty() || queue_.HasQuit() ||
         timers_.AnyDue(screen_.Now()) || NextWindowToPaint();
}

namespace {

// Whether a dispatched message counts as activity that re-arms the idle
// phase: paint, system timers and a pointer move that did not move do not.
bool ReArmsIdle(const Message& message, std::optional<Message>& last_move) {
  if (std::holds_alternative<PaintRequest>(message.body)) return false;
  if (const auto* tick = std::get_if<TimerTick>(&message.body)) {
    // User timers count as activity; only system timers do not.
    return tick->kind != TimerKind::kSystem;
  }
  Point position;
  bool frame = false;
  if (const auto* mouse = std::get_if<MouseEvent>(&message.body)) {
    if (mouse->action != MouseAction::kMove) return true;
    position = mouse->position;
  } else if (const auto* frame_mouse = std::get_if<FrameMouse>(&message.body)) {
    if (frame_mouse->event.action != MouseAction::kMove) return true;
    position = frame_mouse->event.position;
    frame = true;
  } else {
    return true;
  }
  // A move counts as the same only if it goes to the same target, is the same kind of move and has
  // the same position. Example: two client moves to A at (10,5) re-arm only once, while a frame
  // move to A at (10,5) after a client move re-arms again.
  bool same = false;
  if (last_move && last_move->target == message.target) {
    if (const auto* m = std::get_if<MouseEvent>(&last_move->body)) {
      same = !frame && m->position == position;
    } else if (const auto* f = std::get_if<FrameMouse>(&last_move->body)) {
      same = frame && f->event.position == position;
    }
  }
  // Only moves reach here, so a press between two moves at one spot does not reset this record.
  last_move = message;
  return !same;
}

}  // namespace

// While nothing is pending and the idle phase is armed, the handler is called with a rising count.
// It returns false to stop being called until the next activity.
int WindowSystem::Run(IdleHandler* idle) {
  bool idle_armed = true;
  int idle_count = 0;
  std::optional<Message> last_move;
  while (true) {
    while (idle != nullptr && idle_armed && !HasPending()) {
      idle_armed = idle->OnIdle(idle_count++);
    }
    // With kBlock, Fetch loops until it has a message, so the dereference below holds.
    std::optional<Message> message = Fetch(Wait::kBlock);
    if (const auto* quit = std::get_if<QuitRequest>(&message->body)) return quit->exit_code;
    // PreTranslate returns true when it has already handled the message.
    if (!PreTranslate(*message)) Dispatch(*message);
    if (ReArmsIdle(*message, last_move)) {
      idle_armed = true;
      idle_count = 0;
    }
  }
}

// Drains without waiting. A quit is posted again so that an outer Run still ends, and changes are
// presented because Fetch skipped that on this path.
void WindowSystem::ProcessPendingMessages() {
  while (std::optional<Message> message = Fetch(Wait::kNo)) {
    if (const auto* quit = std::get_if<QuitRequest>(&message->body)) {
      queue_.PostQuit(quit->exit_code);
      PresentChanges();
      return;
    }
    if (!PreTranslate(*message)) Dispatch(*message);
  }
}

}  // namespace evap::platform
