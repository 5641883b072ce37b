// The edit box's answers to the mouse, the keys, typing, the focus and its
// caret's timer.
#include "platform/controls/edit_control.h"

#include "platform/text/gbk.h"

namespace evap::platform {

// Builds the shown text and its boundary tables before anything reads them.
void EditControl::OnCreate() {
  RefreshShownText();
}

void EditControl::OnMouse(const MouseEvent& event) {
  // Moves come with any button; presses and releases of other buttons are ignored.
  if (event.action != MouseAction::kMove && event.button != MouseButton::kLeft) return;
  const std::size_t at = ByteAtX(event.position.x);
  switch (event.action) {
    case MouseAction::kPress:
      // Capture keeps the drag's moves and release coming here when the pointer leaves the box.
      if (!Focused()) System().SetFocus(Self());
      model_.MoveCaretTo(at, event.modifiers.shift ? Selecting::kExtend : Selecting::kMove);
      dragging_ = true;
      System().SetCapture(Self());
      break;
    case MouseAction::kDoubleClick:
      // The character under the pointer, not the nearest boundary, so a click on the right half of
      // a word's last character selects that word, not the next.
      model_.SelectWordAt(ByteUnderX(event.position.x));
      break;
    case MouseAction::kMove:
      if (!dragging_ || !event.held.left) return;
      model_.MoveCaretTo(at, Selecting::kExtend);
      break;
    case MouseAction::kRelease:
      // The release moves no caret, so nothing is redrawn.
      if (!dragging_) return;
      dragging_ = false;
      System().ReleaseCapture();
      return;
  }
  Changed(TextChange::kNone);
}

void EditControl::OnCaptureLost() {
  // Lost capture ends the drag, so later moves no longer select.
  dragging_ = false;
}

KeyResult EditControl::OnKey(const KeyEvent& key) {
  // Key releases and Alt combinations go to the window.
  if (key.action != KeyAction::kDown || key.modifiers.alt) return KeyResult::kNotHandled;
  const Selecting selecting = key.modifiers.shift ? Selecting::kExtend : Selecting::kMove;
  const Step step = key.modifiers.ctrl ? Step::kWord : Step::kCharacter;
  switch (key.key) {
    case Key::kLeft:
      model_.MoveLeft(step, selecting);
      break;
    case Key::kRight:
      model_.MoveRight(step, selecting);
      break;
    case Key::kHome:
      model_.MoveHome(selecting);
      break;
    case Key::kEnd:
      model_.MoveEnd(selecting);
      break;
    default:
      return EditKey(key);
  }
  Changed(TextChange::kNone);
  return KeyResult::kHandled;
}

// Keys that copy, change the text or select all.
KeyResult EditControl::EditKey(const KeyEvent& key) {
  // Exactly one of Ctrl and Shift: Ctrl+Shift+Insert is neither copy nor paste.
  const bool ctrl = key.modifiers.ctrl && !key.modifiers.shift;
  const bool shift = key.modifiers.shift && !key.modifiers.ctrl;
  const Key k = key.key;
  // Before the read-only test, so a read-only box still copies and selects all.
  if ((k == Key::kC || k == Key::kInsert) && ctrl) {
    CopySelection();
    return KeyResult::kHandled;
  }
  if (k == Key::kA && ctrl) {
    model_.SelectAll();
    Changed(TextChange::kNone);
    return KeyResult::kHandled;
  }
  const bool cut = (k == Key::kX && ctrl) || (k == Key::kDelete && shift);
  const bool paste = (k == Key::kV && ctrl) || (k == Key::kInsert && shift);
  const bool undo = k == Key::kZ && ctrl;
  const bool erase = (k == Key::kBackspace || k == Key::kDelete) && !key.modifiers.ctrl;
  if (!cut && !paste && !undo && !erase) return KeyResult::kNotHandled;
  if (options_.read_only) return KeyResult::kHandled;
  TextChange change = TextChange::kNone;
  // Shift+Delete is both cut and erase; without a selection or in a password box it does nothing,
  // as the !cut below keeps erase from running.
  if (cut && options_.password_char.empty() && model_.HasSelection()) {
    CopySelection();
    change = model_.Delete();
  } else if (paste) {
    // A failed or empty conversion pastes nothing.
    Result<std::string> gbk = Utf8ToGbk(System().ClipboardText());
    if (gbk.ok() && !gbk->empty()) change = model_.Insert(*gbk);
  } else if (undo) {
    change = model_.Undo();
  } else if (erase && !cut) {
    change = k == Key::kBackspace ? model_.Backspace() : model_.Delete();
  }
  // Called even for kNone, so the caret shows solid again; only kChanged sends the notice.
  Changed(change);
  return KeyResult::kHandled;
}

void EditControl::CopySelection() {
  if (!options_.password_char.empty() || !model_.HasSelection()) return;
  System().SetClipboardText(GbkToUtf8(model_.SelectedText()));
}

void EditControl::OnChar(const CharEvent& typed) {
  if (options_.read_only || typed.gbk.empty()) return;
  const auto first = static_cast<std::uint8_t>(typed.gbk.front());
  // Control characters such as Tab (0x09) are taken as keys, not text.
  if (first < 0x20 || first == 0x7F) return;  // keys, not characters
  Changed(model_.Insert(typed.gbk));
}

void EditControl::OnFocusGained(WindowId) {
  RestartBlink();
  System().Invalidate(Self());
}

void EditControl::OnFocusLost(WindowId) {
  if (blink_ != TimerId::kNone) System().KillTimer(Self(), blink_);
  blink_ = TimerId::kNone;
  caret_on_ = false;
  System().Invalidate(Self());
}

void EditControl::OnTimer(TimerId timer) {
  if (timer != blink_) return;
  caret_on_ = !caret_on_;
  // blinks_left_ counts toggles; when it runs out, the timer stops only on a toggle that turns the
  // caret on, so the caret rests visible.
  if (--blinks_left_ <= 0 && caret_on_) {
    System().KillTimer(Self(), blink_);
    blink_ = TimerId::kNone;
  }
  System().Invalidate(Self());
}

void EditControl::OnResized(Size) {
  ScrollCaretIntoView();
  System().Invalidate(Self());
}

void EditControl::OnEnabledChanged(Enablement) {
  System().Invalidate(Self());
}

// Told once, and no change notice after it.
void EditControl::OnDestroyed() {
  // Moved out and cleared before the call, as a moved-from std::function is unspecified and the
  // call may replace the notices.
  const std::function<void()> notice = std::move(options_.on_destroyed);
  options_.on_destroyed = nullptr;
  options_.on_change = nullptr;
  if (notice) notice();
}

}  // namespace evap::platform
