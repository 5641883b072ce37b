// The system menu's commands: opening the menu, closing, and moving the
// window with the pointer and the arrow keys.
#include "platform/wm/window_system.h"

namespace evap::platform {

// The icon rect is in window coordinates, so it is shifted by the window's origin into screen
// coordinates.
Rect WindowSystem::IconOnScreen(WindowId top) const {
  const WindowRecord& w = tree_.Get(top);
  return w.Layout().icon.Offset(w.rect.Origin());
}

// A menu already open in key_grab_ is destroyed first, so only one exists at a time. The new menu
// has no frame, stays on top, is left out of the taskbar and does not take activation, so the
// top-level window stays active. key_grab_ changes only if Create succeeds.
void WindowSystem::OpenSystemMenu(WindowId top, Point screen) {
  const WindowRecord* w = Find(top);
  if (w == nullptr || !w->IsTopLevel() || w->being_destroyed) return;
  if (Exists(key_grab_)) Destroy(key_grab_);
  std::vector<SystemMenu::Item> items = SystemMenu::ItemsFor(w->frame);
  WindowParams params;
  params.class_name = "#SystemMenu";
  params.rect = Rect::At(screen, SystemMenu::SizeFor(items.size()));
  params.style.visible = true;
  params.frame = {.kind = FrameKind::kNone,
                  .in_taskbar = false,
                  .always_on_top = true,
                  .takes_activation = false};
  auto menu = std::make_unique<SystemMenu>(top, std::move(items), IconOnScreen(top), screen_.Now(),
                                           title_painter_.get());
  Result<WindowId> id = Create(std::move(params), std::move(menu));
  if (id) key_grab_ = *id;
}

// Close goes through RequestClose; every other command starts a keyboard move, but only for a
// movable window.
void WindowSystem::RunSystemCommand(WindowId top, SystemCommand command) {
  if (!Exists(top) || !tree_.Get(top).IsTopLevel()) return;
  if (command == SystemCommand::kClose) {
    RequestClose(top);
    return;
  }
  const WindowRecord& w = tree_.Get(top);
  if (!w.frame.movable) return;
  // The grab is the pointer's offset from the window's origin. The origin is also kept as the
  // start that Escape restores.
  frame_track_ = {top, HitArea::kCaption, pointer_ - w.rect.Origin(), false, true, w.rect.Origin()};
  UpdatePointerCapture();
}

bool WindowSystem::InMoveMode() const {
  return frame_track_.by_command && Exists(frame_track_.window);
}

// Only key-down acts. Each arrow press moves the window 8 pixels, for example Left from (100,50)
// to (92,50).
void WindowSystem::MoveModeKey(const KeyEvent& key) {
  if (key.action != KeyAction::kDown) return;
  const WindowId top = frame_track_.window;
  Point origin = tree_.Get(top).rect.Origin();
  switch (key.key) {
    case Key::kLeft:
      origin.x -= 8;
      break;
    case Key::kRight:
      origin.x += 8;
      break;
    case Key::kUp:
      origin.y -= 8;
      break;
    case Key::kDown:
      origin.y += 8;
      break;
    case Key::kEscape:
      // After EndMoveMode the window is still moved back to the start, below, because `top` was
      // read earlier.
      origin = frame_track_.start;
      EndMoveMode();
      break;
    case Key::kEnter:
      EndMoveMode();
      return;
    default:
      return;
  }
  SetWindowRect(top, Rect::At(origin, tree_.Get(top).rect.GetSize()));
  // Recomputed so that a later pointer drag keeps the window where the keys put it.
  frame_track_.grab = pointer_ - origin;
}

// Clearing the track first lets UpdatePointerCapture see that no move is under way.
void WindowSystem::EndMoveMode() {
  frame_track_ = {};
  UpdatePointerCapture();
}

}  // namespace evap::platform
