#include "platform/backend/sdl/sdl_screen.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/backend/sdl/desktop_drivers.h"
#include "platform/backend/sdl/desktop_pointer.h"
#include "platform/backend/sdl/input_translation.h"
#include "platform/backend/sdl/open_sdl_screen.h"
#include "platform/backend/sdl/x_error_guard.h"

namespace evap::platform {
namespace {

// SDL's video state is global: one screen at a time.
std::atomic<bool> screen_open{false};

// Hints are defaults: the same names in the environment win.
void SetHints(const DesktopNames& desktop) {
  // Only the desktop the environment names, never a fallback nobody sees.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers(desktop).c_str());
  // SDL's GL-backed window surface costs tens of milliseconds and megabytes
  // for the same pixels; plain X images are enough.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Ctrl+C in a terminal and SIGTERM end the program as for any other.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A calculator has no business keeping the screen saver away or
  // switching off the desktop's compositor.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that activates a window also acts on it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The leak checker of sanitizer builds: SDL's D-Bus connection (screen saver,
// input methods) leaves a buffer of libdbus behind at exit that is not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif

Result<std::unique_ptr<SdlScreen>> SdlScreen::Open() {
  if (screen_open.exchange(true)) return Error{"desktop screen: one is open already"};
  const DesktopNames desktop = DesktopNames::FromEnvironment();
  SetHints(desktop);
  GuardAgainstXErrors();
  // SDL's own reason here is of no help ("Video subsystem has not been
  // initialized"): what could not be reached is the desktop named.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    screen_open = false;
    return Error{"desktop screen: " + UnreachableDesktop(desktop)};
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const Uint32 wake_event = SDL_RegisterEvents(1);
  if (driver == nullptr || !ShowsOnADesktop(driver) || wake_event == static_cast<Uint32>(-1)) {
    const std::string name = driver != nullptr ? driver : "none";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    screen_open = false;
    return Error{"desktop screen: SDL's video driver \"" + name + "\" shows no desktop"};
  }
  // The desktop's own pointer events carry screen positions (desktop_pointer.h).
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return std::make_unique<SdlScreen>(OpenToken{}, wake_event);
}

Result<std::unique_ptr<Screen>> OpenSdlScreen() {
  auto screen = SdlScreen::Open();
  if (!screen) return screen.error();
  return std::unique_ptr<Screen>(std::move(*screen));
}

SdlScreen::SdlScreen(OpenToken, std::uint32_t wake_event)
    : owner_(std::this_thread::get_id()), wake_event_(wake_event) {}

SdlScreen::~SdlScreen() {
  windows_.clear();
  cursors_ = CursorCache();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  screen_open = false;
}

Size SdlScreen::ScreenSize() const {
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

Ticks SdlScreen::Now() const {
  return Ticks(static_cast<Ticks::rep>(SDL_GetTicks64()));
}

// SDL stamps events with the low 32 bits of its millisecond clock.
Ticks SdlScreen::EventTime(std::uint32_t timestamp) const {
  const Uint64 now = SDL_GetTicks64();
  const std::uint32_t age = static_cast<std::uint32_t>(now) - timestamp;
  return Ticks(static_cast<Ticks::rep>(now - std::min<Uint64>(age, now)));
}

DesktopWindow* SdlScreen::Find(ScreenWindowId id) {
  auto found = windows_.find(id);
  return found != windows_.end() ? &found->second : nullptr;
}

ScreenWindowId SdlScreen::IdOfSdlWindow(std::uint32_t sdl_id) const {
  for (const auto& [id, window] : windows_) {
    if (window.SdlId() == sdl_id) return id;
  }
  return ScreenWindowId::kNone;
}

Status SdlScreen::PresentWindow(ScreenWindowId id, const ScreenWindowState& state,
                                const Surface& pixels, const Region& damage) {
  DesktopWindow* window = Find(id);
  if (window == nullptr) {
    Result<DesktopWindow> made = DesktopWindow::Create(state);
    if (!made) return made.error();
    window = &windows_.emplace(id, std::move(*made)).first->second;
    if (raise_pending_.erase(id) != 0) window->Raise();
  }
  return window->Present(state, pixels, damage);
}

void SdlScreen::MoveWindow(ScreenWindowId id, Point top_left) {
  if (DesktopWindow* window = Find(id)) window->Move(top_left);
}

void SdlScreen::HideWindow(ScreenWindowId id) {
  if (DesktopWindow* window = Find(id)) window->Hide();
}

void SdlScreen::MinimiseWindow(ScreenWindowId id) {
  if (DesktopWindow* window = Find(id)) window->Minimise();
}

void SdlScreen::DestroyWindow(ScreenWindowId id) {
  windows_.erase(id);
  raise_pending_.erase(id);
}

void SdlScreen::RaiseWindow(ScreenWindowId id) {
  if (DesktopWindow* window = Find(id)) {
    window->Raise();
  } else {
    raise_pending_.insert(id);
  }
}

void SdlScreen::SetCursor(std::shared_ptr<const Cursor> cursor) {
  SDL_Cursor* shown = cursors_.Get(cursor);
  SDL_SetCursor(shown != nullptr ? shown : SDL_GetDefaultCursor());
}

void SdlScreen::SetPointerCapture(PointerCapture capture) {
  // Without the keyboard focus SDL refuses; the desktop still sends a
  // window the pointer events of a drag that started in it.
  (void)SDL_CaptureMouse(capture == PointerCapture::kHeld ? SDL_TRUE : SDL_FALSE);
}

void SdlScreen::SetClipboardText(std::string_view utf8) {
  (void)SDL_SetClipboardText(std::string(utf8).c_str());
}

std::string SdlScreen::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string copy(text);
  SDL_free(text);
  return copy;
}

std::optional<InputEvent> SdlScreen::PollInput() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (std::optional<InputKind> what = Translate(event)) {
      return InputEvent{EventTime(event.common.timestamp), std::move(*what)};
    }
  }
  if (std::exchange(focus_lost_, false)) return InputEvent{Now(), DesktopFocus{}};
  return std::nullopt;
}

void SdlScreen::WaitForInput(std::optional<Ticks> deadline) {
  if (woken_.exchange(false)) return;
  if (!deadline) {
    (void)SDL_WaitEvent(nullptr);
    return;
  }
  const Ticks::rep remaining = (*deadline - Now()).count();
  if (remaining <= 0) return;
  (void)SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<Ticks::rep>(remaining, INT_MAX)));
}

// On our own thread nothing waits now, and the flag ends the next wait.
// Only another thread needs SDL to wake us: SDL 2.26 sends its wake-up to
// the window it last waited on, which may be one we are destroying.
void SdlScreen::Wake() {
  woken_ = true;
  if (std::this_thread::get_id() == owner_) return;
  SDL_Event event{};
  event.type = wake_event_;
  (void)SDL_PushEvent(&event);
}

std::optional<InputKind> SdlScreen::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_SYSWMEVENT:
      desktop_pointer_ = PointerScreenPosition(*event.syswm.msg);
      return std::nullopt;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslatePointer(event);
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window);
    default:
      return TranslateKeyboard(event);
  }
}

// The desktop's screen position for the event when it gave one, else the
// window's place now plus the position in the window.
Point SdlScreen::ScreenPosition(std::uint32_t sdl_window, int x, int y) {
  if (std::optional<Point> desktop = std::exchange(desktop_pointer_, std::nullopt)) return *desktop;
  Point origin;
  if (SDL_Window* window = SDL_GetWindowFromID(sdl_window)) {
    SDL_GetWindowPosition(window, &origin.x, &origin.y);
  }
  return origin + Point{x, y};
}

std::optional<InputKind> SdlScreen::TranslatePointer(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    return PointerMoved{ScreenPosition(event.motion.windowID, event.motion.x, event.motion.y)};
  }
  const SDL_MouseButtonEvent& b = event.button;
  const Point at = ScreenPosition(b.windowID, b.x, b.y);
  MouseButton button;
  if (b.button == SDL_BUTTON_LEFT) {
    button = MouseButton::kLeft;
  } else if (b.button == SDL_BUTTON_RIGHT) {
    button = MouseButton::kRight;
  } else {
    return std::nullopt;
  }
  if (event.type == SDL_MOUSEBUTTONDOWN) return ButtonPressed{button, at};
  return ButtonReleased{button, at};
}

std::optional<InputKind> SdlScreen::TranslateWindowEvent(const SDL_WindowEvent& event) {
  const ScreenWindowId id = IdOfSdlWindow(event.windowID);
  DesktopWindow* window = Find(id);
  if (window == nullptr) return std::nullopt;
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      window->Redraw();
      return std::nullopt;
    case SDL_WINDOWEVENT_MOVED: {
      const Point top_left{event.data1, event.data2};
      if (!window->TakeDesktopPlace(top_left)) return std::nullopt;
      return WindowMoved{id, top_left};
    }
    case SDL_WINDOWEVENT_CLOSE:
      return CloseRequested{id};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!window->TakesActivation()) return std::nullopt;
      focus_lost_ = false;
      return DesktopFocus{id};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focus_lost_ = true;
      return std::nullopt;
    case SDL_WINDOWEVENT_TAKE_FOCUS:
      if (window->TakesActivation()) window->Raise();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace evap::platform
