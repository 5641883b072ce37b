// The frame's side of the window system: the system menu's public entries,
// which the frame's interaction carries out, and what that interaction may
// ask of the windows (FrameHost).
#include "platform/wm/window_system.h"

namespace evap::platform {

void WindowSystem::OpenSystemMenu(WindowId top, Point screen) {
  frame_.OpenSystemMenu(top, screen);
}

void WindowSystem::RunSystemCommand(WindowId top, SystemCommand command) {
  frame_.RunSystemCommand(top, command);
}

void WindowSystem::ActivateOnPress(WindowId top) {
  if (top != ActiveWindow()) ChangeActive(top, {});
}

void WindowSystem::RedrawFrame(WindowId top) {
  if (WindowRecord* w = Find(top)) w->frame_dirty = true;
}

void WindowSystem::MoveTo(WindowId top, Point origin) {
  const WindowRecord* w = Find(top);
  if (w == nullptr) return;
  SetWindowRect(top, Rect::At(origin, w->rect.GetSize()));
}

}  // namespace evap::platform
