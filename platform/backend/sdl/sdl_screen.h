#pragma once

// SdlScreen: the desktop through SDL2.  Each of our top-level windows is one
// borderless SDL window (DesktopWindow); input comes from SDL's event queue,
// pointer positions in screen coordinates; the clipboard is SDL's; the
// pointer shows our own pictures.  Waiting blocks in SDL until an event, a
// Wake() from another thread (an SDL user event) or the deadline: an idle
// program uses no processor time.
//
// Only one SdlScreen exists at a time (SDL's video state is global).

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "base/result.h"
#include "platform/backend/screen.h"
#include "platform/backend/sdl/cursor_cache.h"
#include "platform/backend/sdl/desktop_window.h"

namespace evap::platform {

class SdlScreen final : public Screen {
 public:
  // Starts SDL's video on the desktop that DISPLAY (X11) or WAYLAND_DISPLAY
  // names; SDL_VIDEODRIVER, when set, chooses SDL's driver instead.  Fails
  // naming that desktop when it cannot be opened, when the driver chosen
  // shows a screen nobody sees (SDL's dummy or offscreen drivers), or when a
  // screen is already open.
  [[nodiscard]] static Result<std::unique_ptr<SdlScreen>> Open();

 private:
  struct OpenToken {};

 public:
  SdlScreen(OpenToken, std::uint32_t wake_event);
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;
  ~SdlScreen() override;

  Size ScreenSize() const override;
  Ticks Now() const override;
  [[nodiscard]] Status PresentWindow(ScreenWindowId id, const ScreenWindowState& state,
                                     const Surface& pixels, const Region& damage) override;
  void MoveWindow(ScreenWindowId id, Point top_left) override;
  void HideWindow(ScreenWindowId id) override;
  void MinimiseWindow(ScreenWindowId id) override;
  void DestroyWindow(ScreenWindowId id) override;
  void RaiseWindow(ScreenWindowId id) override;
  void SetCursor(std::shared_ptr<const Cursor> cursor) override;
  void SetPointerCapture(PointerCapture capture) override;
  void SetClipboardText(std::string_view utf8) override;
  std::string ClipboardText() const override;
  std::optional<InputEvent> PollInput() override;
  void WaitForInput(std::optional<Ticks> deadline) override;
  void Wake() override;

 private:
  DesktopWindow* Find(ScreenWindowId id);
  ScreenWindowId IdOfSdlWindow(std::uint32_t sdl_id) const;
  std::optional<InputKind> Translate(const SDL_Event& event);
  std::optional<InputKind> TranslatePointer(const SDL_Event& event);
  std::optional<InputKind> TranslateWindowEvent(const SDL_WindowEvent& event);
  Point ScreenPosition(std::uint32_t sdl_window, int x, int y);
  Ticks EventTime(std::uint32_t timestamp) const;

  std::map<ScreenWindowId, DesktopWindow> windows_;
  std::set<ScreenWindowId> raise_pending_;  // raised before they were first shown
  CursorCache cursors_;
  const std::thread::id owner_;  // the user-interface thread
  const std::uint32_t wake_event_;
  std::atomic<bool> woken_{false};
  // The screen position carried by the desktop event SDL is translating now.
  std::optional<Point> desktop_pointer_;
  // Our window lost the desktop's focus; reported once no other of our
  // windows gains it in the same batch of events.
  bool focus_lost_ = false;
};

}  // namespace evap::platform
