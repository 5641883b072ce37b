// The window's keys (Tab, Esc, Enter, F1) and where the focus goes when the
// window is deactivated and takes the focus again.
#include "platform/text/gbk.h"
#include "ui/kinds/window.h"
#include "ui/kinds/window_focus.h"

namespace evap::ui {

platform::KeyResult FormWindow::PreTranslateKey(const platform::KeyEvent& key) {
  using platform::Key;
  using platform::KeyResult;
  if (key.action != platform::KeyAction::kDown) return KeyResult::kNotHandled;
  const platform::Modifiers mods = key.modifiers;
  const bool plain = mods.None();
  if (key.key == Key::kTab && !mods.ctrl && !mods.alt) {
    MoveFocus(mods.shift);
    return KeyResult::kHandled;
  }
  if (key.key == Key::kEnter && plain && data_.enter_moves_focus == 1) {
    MoveFocus(false);
    return KeyResult::kHandled;
  }
  if (key.key == Key::kEscape && plain && data_.esc_closes == 1) {
    // Exactly what the close button does; the window may be gone after it.
    windows_.RequestClose(control_);
    return KeyResult::kHandled;
  }
  if (key.key == Key::kF1 && plain && data_.f1_opens_help == 1 && !data_.help_file.empty()) {
    OpenHelp();
    return KeyResult::kHandled;
  }
  return KeyResult::kNotHandled;
}

// Nothing moves while the focus is outside the window's components or no
// component can take it.
void FormWindow::MoveFocus(bool backward) {
  if (units_ == nullptr) return;
  const std::optional<std::size_t> focused = FocusedUnit(*units_, windows_, windows_.Focus());
  if (!focused) return;
  const platform::WindowId next = NextFocus(FocusCandidates(*units_, windows_), *focused,
                                            backward ? FocusStep::kBackward : FocusStep::kForward);
  if (next) (void)windows_.SetFocus(next);
}

void FormWindow::RememberFocus() {
  if (units_ == nullptr) return;
  const std::optional<std::size_t> focused = FocusedUnit(*units_, windows_, windows_.Focus());
  if (focused) {
    remembered_focus_ = units_->UnitAt(*focused).component_id;
  } else {
    remembered_focus_.reset();
  }
}

// The window itself has the focus (it was activated, or the component that
// had the focus went away): the focus goes on to the component that had it
// when the window was last deactivated, if it is still inside the window
// and can take it, else to the first candidate.
void FormWindow::GiveBackFocus() {
  if (units_ == nullptr) return;
  if (remembered_focus_) {
    if (const std::optional<std::size_t> index = units_->FindById(*remembered_focus_)) {
      const platform::WindowId control = units_->UnitAt(*index).control;
      if (windows_.Exists(control) && windows_.TopLevelOf(control) == control_ &&
          control != control_ && windows_.SetFocus(control)) {
        return;
      }
    }
  }
  const std::vector<FocusCandidate> candidates = FocusCandidates(*units_, windows_);
  if (!candidates.empty()) (void)windows_.SetFocus(candidates.front().control);
}

void FormWindow::OpenHelp() const {
  if (services_ == nullptr || services_->shell == nullptr) return;
  // A help file that cannot be opened is passed over without a message.
  (void)services_->shell->OpenTarget(platform::GbkToUtf8(data_.help_file));
}

}  // namespace evap::ui
