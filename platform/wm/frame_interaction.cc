#include "platform/wm/frame_interaction.h"

#include "platform/wm/window_tree.h"

namespace evap::platform {
namespace {

constexpr int kMoveStep = 8;  // pixels an arrow key moves a window in the move mode

Rect IconOnScreen(const WindowRecord& w) {
  return w.Layout().icon.Offset(w.rect.Origin());
}

}  // namespace

void FrameInteraction::EndTracking() {
  host_.RedrawFrame(track_.window);
  track_ = {};
  host_.PointerHoldChanged();
}

// The close, maximise and minimise buttons light up under the pointer.
void FrameInteraction::SetHot(WindowId top, HitArea area) {
  Hot next;
  if (top && IsCaptionButton(area)) next = {top, area};
  if (next.window == hot_.window && next.area == hot_.area) return;
  host_.RedrawFrame(hot_.window);
  host_.RedrawFrame(next.window);
  hot_ = next;
}

FrameLook FrameInteraction::LookOf(WindowId top) const {
  FrameLook look;
  const WindowRecord* w = host_.FindWindow(top);
  if (w == nullptr) return look;
  look.active = host_.ActiveTopLevel() == top || w->frame.always_drawn_active;
  if (hot_.window == top) look.hot = hot_.area;
  if (track_.window == top && IsCaptionButton(track_.area) && track_.over) {
    look.pressed = track_.area;
  }
  return look;
}

// In the move mode a press ends the move and a release is passed over;
// otherwise a drag moves the window with the pointer, and a tracked button
// shows whether the pointer is still over it.
void FrameInteraction::HandleMouse(WindowId top, const FrameMouse& frame) {
  if (!Exists(top)) return;
  if (InMoveMode() && frame.event.action != MouseAction::kMove) {
    if (frame.event.action != MouseAction::kRelease) EndMoveMode();
    return;
  }
  switch (frame.event.action) {
    case MouseAction::kPress:
    case MouseAction::kDoubleClick:
      Press(top, frame);
      return;
    case MouseAction::kRelease:
      Release(top, frame);
      return;
    case MouseAction::kMove:
      break;
  }
  if (track_.window != top) return;
  if (track_.area == HitArea::kCaption) {
    host_.MoveTo(top, host_.Pointer() - track_.grab);
    return;
  }
  const bool over = frame.area == track_.area;
  if (over != track_.over) {
    track_.over = over;
    host_.RedrawFrame(top);
  }
}

// A left press on the title bar starts a drag (when the window may move),
// on a button starts tracking it; a press on the icon opens the system menu
// and a double click there closes; a right press on the title bar or the
// icon opens the system menu under the pointer.
void FrameInteraction::Press(WindowId top, const FrameMouse& frame) {
  const WindowRecord* w = host_.FindWindow(top);
  if (w == nullptr || w->style.disabled) return;
  host_.ActivateOnPress(top);
  w = host_.FindWindow(top);
  if (w == nullptr) return;
  const bool menu_area = frame.area == HitArea::kSystemMenu || frame.area == HitArea::kCaption;
  if (frame.event.button == MouseButton::kRight) {
    if (menu_area) OpenSystemMenu(top, host_.Pointer());
    return;
  }
  if (frame.area == HitArea::kSystemMenu) {
    if (frame.event.action == MouseAction::kDoubleClick) {
      host_.AskToClose(top);
    } else {
      OpenSystemMenuAtIcon(top);
    }
    return;
  }
  if (frame.area == HitArea::kCaption && w->frame.movable) {
    track_ = {top, HitArea::kCaption, frame.event.position, false, false, {}};
  } else if (IsCaptionButton(frame.area)) {
    track_ = {top, frame.area, {}, true, false, {}};
    host_.RedrawFrame(top);
  } else {
    return;
  }
  host_.PointerHoldChanged();
}

// Releasing over the button that was pressed carries out its command.
void FrameInteraction::Release(WindowId top, const FrameMouse& frame) {
  if (frame.event.button != MouseButton::kLeft || track_.window != top) return;
  const Track track = track_;
  track_ = {};
  host_.PointerHoldChanged();
  host_.RedrawFrame(top);
  if (!IsCaptionButton(track.area) || frame.area != track.area) return;
  if (track.area == HitArea::kCloseButton) host_.AskToClose(top);
  if (track.area == HitArea::kMinimiseButton) host_.ChangeState(top, WindowState::kMinimised);
  if (track.area == HitArea::kMaximiseButton) {
    const WindowRecord* w = host_.FindWindow(top);
    if (w == nullptr) return;
    const bool maximised = w->state == WindowState::kMaximised;
    host_.ChangeState(top, maximised ? WindowState::kNormal : WindowState::kMaximised);
  }
}

bool FrameInteraction::InMoveMode() const {
  return track_.by_command && Exists(track_.window);
}

void FrameInteraction::MoveModeKey(const KeyEvent& key) {
  if (key.action != KeyAction::kDown) return;
  const WindowId top = track_.window;
  const WindowRecord* w = host_.FindWindow(top);
  if (w == nullptr) return;
  Point origin = w->rect.Origin();
  switch (key.key) {
    case Key::kLeft:
      origin.x -= kMoveStep;
      break;
    case Key::kRight:
      origin.x += kMoveStep;
      break;
    case Key::kUp:
      origin.y -= kMoveStep;
      break;
    case Key::kDown:
      origin.y += kMoveStep;
      break;
    case Key::kEscape:
      origin = track_.start;
      EndMoveMode();
      break;
    case Key::kEnter:
      EndMoveMode();
      return;
    default:
      return;
  }
  host_.MoveTo(top, origin);
  track_.grab = host_.Pointer() - origin;
}

void FrameInteraction::EndMoveMode() {
  track_ = {};
  host_.PointerHoldChanged();
}

WindowId FrameInteraction::KeyTarget(WindowId usual) const {
  if (Exists(menu_)) return menu_;
  if (InMoveMode()) return track_.window;
  return usual;
}

void FrameInteraction::OpenSystemMenu(WindowId top, Point screen) {
  const WindowRecord* w = host_.FindWindow(top);
  if (w == nullptr || !w->IsTopLevel() || w->being_destroyed) return;
  if (Exists(menu_)) host_.RemoveWindow(menu_);
  // Closing the old menu calls its handler, so the owner is looked up again.
  w = host_.FindWindow(top);
  if (w == nullptr) return;
  std::vector<SystemMenu::Item> items = SystemMenu::ItemsFor(w->frame);
  WindowParams params;
  params.class_name = std::string(kSystemMenuClass);
  params.rect = Rect::At(screen, SystemMenu::SizeFor(items.size()));
  params.style.visible = true;
  params.frame = {.kind = FrameKind::kNone,
                  .in_taskbar = false,
                  .always_on_top = true,
                  .takes_activation = false};
  auto menu = std::make_unique<SystemMenu>(top, std::move(items), IconOnScreen(*w), host_.Now(),
                                           host_.TitlePainter());
  Result<WindowId> id = host_.AddWindow(std::move(params), std::move(menu));
  if (id) menu_ = *id;
}

void FrameInteraction::OpenSystemMenuAtIcon(WindowId top) {
  const WindowRecord* w = host_.FindWindow(top);
  if (w == nullptr) return;
  const Rect icon = IconOnScreen(*w);
  OpenSystemMenu(top, {icon.left, icon.bottom});
}

// Close asks the window to close; Move starts the move mode, keeping the
// pointer's offset from the window's corner.
void FrameInteraction::RunSystemCommand(WindowId top, SystemCommand command) {
  const WindowRecord* w = host_.FindWindow(top);
  if (w == nullptr || !w->IsTopLevel()) return;
  if (command == SystemCommand::kClose) {
    host_.AskToClose(top);
    return;
  }
  if (!w->frame.movable) return;
  track_ = {top,  HitArea::kCaption, host_.Pointer() - w->rect.Origin(), false,
            true, w->rect.Origin()};
  host_.PointerHoldChanged();
}

}  // namespace evap::platform
