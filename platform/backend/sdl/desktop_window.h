#pragma once

// DesktopWindow: one borderless SDL window showing one of our top-level
// windows, frame and title bar included, where the window system put it or,
// once the desktop moved it, where the desktop put it.  It keeps the pixels
// it last showed and sends the desktop only the rows that changed inside
// the damage it is given.

#include <cstdint>

#include "base/result.h"
#include "platform/backend/screen.h"
#include "platform/backend/sdl/sdl_handles.h"

namespace evap::platform {

class DesktopWindow {
 public:
  // A hidden window at state.bounds, with its title, icon and taskbar entry.
  [[nodiscard]] static Result<DesktopWindow> Create(const ScreenWindowState& state);

  std::uint32_t SdlId() const { return SDL_GetWindowID(window_.get()); }
  bool TakesActivation() const { return state_.takes_activation; }
  bool IsShown() const { return shown_; }

  // Brings the place, size, title and icon up to `state`, puts the parts of
  // `pixels` inside `damage` that changed on the screen and shows the
  // window; a new size takes all of `pixels`.  The window moves
  // only when `state` puts it somewhere else than the last place given here,
  // to Move or taken by TakeDesktopPlace.  Fails when SDL gives no surface
  // for the pixels; the next present then takes all of them.
  [[nodiscard]] Status Present(const ScreenWindowState& state, const Surface& pixels,
                               const Region& damage);
  void Move(Point top_left);
  // SDL reports the window's top-left corner at `top_left`.  Answers true
  // when that is not the place we gave it (the desktop moved it), and keeps
  // it as the window's place from now on.
  //
  //     Move({10, 10});  TakeDesktopPlace({10, 10}) == false   our own move
  //                      TakeDesktopPlace({60, 40}) == true    the desktop's
  [[nodiscard]] bool TakeDesktopPlace(Point top_left);
  void Hide();
  void Minimise();
  // In front of the others; a window that takes activation also takes the
  // desktop's input focus.  Before the window is first shown this happens
  // when it is.
  void Raise();
  // The desktop lost what was on screen (an expose): shows it all again.
  void Redraw();

 private:
  explicit DesktopWindow(SdlWindowHandle window, const ScreenWindowState& state);
  void ApplyState(const ScreenWindowState& state);
  void ApplyIcon();
  [[nodiscard]] Status PutPixels(const Surface& pixels, const Region& damage);

  SdlWindowHandle window_;
  ScreenWindowState state_;
  Surface on_screen_;  // what the SDL surface holds now
  bool shown_ = false;
  bool minimised_ = false;
  bool raise_when_shown_ = false;
};

}  // namespace evap::platform
