#include "platform/backend/sdl/desktop_window.h"

#include <vector>

#include "platform/backend/sdl/changed_area.h"
#include "platform/backend/sdl/pixel_transfer.h"

namespace evap::platform {
namespace {

// The size of the icon handed to the desktop for its taskbar and switcher.
constexpr int kDesktopIconSize = 48;

Uint32 CreationFlags(const ScreenWindowState& state) {
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  if (state.always_on_top) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  if (!state.in_taskbar) flags |= SDL_WINDOW_SKIP_TASKBAR;
  // A pop-up is left alone by the window manager and never takes the focus.
  if (!state.takes_activation) flags |= SDL_WINDOW_POPUP_MENU;
  return flags;
}

SDL_Rect ToSdl(const Rect& r) {
  return SDL_Rect{r.left, r.top, r.Width(), r.Height()};
}

}  // namespace

Result<DesktopWindow> DesktopWindow::Create(const ScreenWindowState& state) {
  const Rect& b = state.bounds;
  SdlWindowHandle window(SDL_CreateWindow(state.title_utf8.c_str(), b.left, b.top,
                                          std::max(b.Width(), 1), std::max(b.Height(), 1),
                                          CreationFlags(state)));
  if (!window) return Error{std::string("desktop window: ") + SDL_GetError()};
  return DesktopWindow(std::move(window), state);
}

DesktopWindow::DesktopWindow(SdlWindowHandle window, const ScreenWindowState& state)
    : window_(std::move(window)), state_(state) {
  ApplyIcon();
}

void DesktopWindow::ApplyIcon() {
  if (!state_.icon || state_.icon->IsEmpty()) return;
  SdlSurfaceHandle picture = NewSurfaceWithAlpha(state_.icon->ImageFor(kDesktopIconSize));
  if (picture) SDL_SetWindowIcon(window_.get(), picture.get());
}

void DesktopWindow::ApplyState(const ScreenWindowState& state) {
  SDL_Window* window = window_.get();
  if (state.title_utf8 != state_.title_utf8) SDL_SetWindowTitle(window, state.title_utf8.c_str());
  if (state.always_on_top != state_.always_on_top) {
    SDL_SetWindowAlwaysOnTop(window, state.always_on_top ? SDL_TRUE : SDL_FALSE);
  }
  if (state.bounds.GetSize() != state_.bounds.GetSize()) {
    SDL_SetWindowSize(window, state.bounds.Width(), state.bounds.Height());
    on_screen_ = Surface();  // the window surface is made anew
  }
  // Compared with our own last word, not with where SDL has the window now:
  // a place the desktop chose stays until we choose another.
  if (state.bounds.Origin() != state_.bounds.Origin()) {
    SDL_SetWindowPosition(window, state.bounds.left, state.bounds.top);
  }
  const bool new_icon = state.icon != state_.icon;
  state_ = state;
  if (new_icon) ApplyIcon();
}

// Only the rows that changed inside the damage are copied into the window
// surface and sent.  Pixels that did not reach the window surface leave no
// copy behind: the next present takes all of its pixels.
Status DesktopWindow::PutPixels(const Surface& pixels, const Region& damage) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) {
    on_screen_ = Surface();
    return Error{std::string("desktop window: no surface for its pixels: ") + SDL_GetError()};
  }
  if (on_screen_.GetSize() != Size{surface->w, surface->h}) on_screen_ = Surface();
  const std::vector<Rect> changed = TakeChanges(on_screen_, pixels, damage);
  std::vector<SDL_Rect> rects;
  for (const Rect& rect : changed) {
    if (CopyPixels(pixels, rect, *surface)) {
      rects.push_back(ToSdl(rect));
    } else {
      on_screen_ = Surface();
    }
  }
  if (!shown_ || rects.empty()) return {};
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
  return {};
}

Status DesktopWindow::Present(const ScreenWindowState& state, const Surface& pixels,
                              const Region& damage) {
  ApplyState(state);
  if (Status put = PutPixels(pixels, damage); !put) return put;
  if (minimised_) {
    minimised_ = false;
    SDL_RestoreWindow(window_.get());
  }
  if (shown_) return {};
  shown_ = true;
  SDL_ShowWindow(window_.get());
  SDL_UpdateWindowSurface(window_.get());
  if (raise_when_shown_) Raise();
  return {};
}

void DesktopWindow::Move(Point top_left) {
  if (top_left == state_.bounds.Origin()) return;
  state_.bounds = Rect::At(top_left, state_.bounds.GetSize());
  SDL_SetWindowPosition(window_.get(), top_left.x, top_left.y);
}

// SDL reports our own moves back only when several were under way at once,
// in order, the last one last; any of them taken for the desktop's is
// corrected by the next report, and never moves the window itself.
bool DesktopWindow::TakeDesktopPlace(Point top_left) {
  if (top_left == state_.bounds.Origin()) return false;
  state_.bounds = Rect::At(top_left, state_.bounds.GetSize());
  return true;
}

void DesktopWindow::Hide() {
  shown_ = false;
  SDL_HideWindow(window_.get());
}

void DesktopWindow::Minimise() {
  minimised_ = true;
  SDL_MinimizeWindow(window_.get());
}

void DesktopWindow::Raise() {
  if (!shown_) {
    raise_when_shown_ = true;
    return;
  }
  raise_when_shown_ = false;
  SDL_RaiseWindow(window_.get());
  if (state_.takes_activation) SDL_SetWindowInputFocus(window_.get());
}

void DesktopWindow::Redraw() {
  if (shown_) SDL_UpdateWindowSurface(window_.get());
}

}  // namespace evap::platform
