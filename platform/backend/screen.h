#pragma once

// Screen: the window system's only door to the outside world.  One screen
// serves one user-interface thread; everything but Wake() is called on it.
//
// The window system composes each top-level window itself, frame included,
// and hands the screen finished pixels; the screen shows them at the given
// place, stacks the windows, shows the pointer, keeps the clipboard and
// delivers input.  Implementations: the headless screen (in memory, driven
// by tests) and a desktop screen (one desktop window per top-level window).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/backend/input.h"
#include "platform/gfx/cursor.h"
#include "platform/gfx/icon.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"

namespace evap::platform {

// What a desktop needs to know about a top-level window besides its pixels.
struct ScreenWindowState {
  Rect bounds;  // outer rectangle in screen coordinates
  bool always_on_top = false;
  bool in_taskbar = true;
  // A pop-up such as a menu: the desktop never gives it its input focus.
  bool takes_activation = true;
  std::string title_utf8;
  std::shared_ptr<const Icon> icon;  // for the taskbar and the window switcher; may be null
  std::optional<Region> shape;       // window coordinates; none: the whole rectangle
};

enum class PointerCapture { kReleased, kHeld };

class Screen {
 public:
  virtual ~Screen() = default;

  virtual Size ScreenSize() const = 0;
  // The clock that stamps input and drives timers.
  virtual Ticks Now() const = 0;

  // Shows `id` (creating it on first use) with `pixels`, which are exactly
  // state.bounds in size, and brings it into the stacking order if it was not.
  // `damage` (window coordinates) holds every pixel that may differ from the
  // pixels presented last; the screen takes nothing from `pixels` outside it.
  // The first present of a window and one of another size take all of
  // `pixels`, whatever `damage` says.  A desktop sends on only the parts
  // inside `damage` that differ from the last pixels shown.
  //
  //     PresentWindow(id, state, pixels, Region(pixels.Bounds()))   all of it
  //     PresentWindow(id, state, pixels, Region())                  state only
  //
  // Fails, saying why, when the desktop cannot show the window (it refuses
  // to make it, or to take its pixels).  What the desktop showed of the
  // window before then stays as it was; the caller presents it whole again
  // later.
  [[nodiscard]] virtual Status PresentWindow(ScreenWindowId id, const ScreenWindowState& state,
                                             const Surface& pixels, const Region& damage) = 0;
  // Puts the window's top-left corner at `top_left`.  The screen moves a
  // window only when told to here or by PresentWindow; where the desktop
  // moves it instead, the screen reports WindowMoved and keeps it there.
  virtual void MoveWindow(ScreenWindowId id, Point top_left) = 0;
  // Takes the window off the screen; a later PresentWindow shows it again.
  virtual void HideWindow(ScreenWindowId id) = 0;
  // Puts the window away as the desktop does (to its taskbar); the desktop
  // reports its return with DesktopFocus, and a later PresentWindow shows it.
  virtual void MinimiseWindow(ScreenWindowId id) = 0;
  // Forgets the window for good.
  virtual void DestroyWindow(ScreenWindowId id) = 0;
  // Puts the window in front of the others (within its on-top band).
  virtual void RaiseWindow(ScreenWindowId id) = 0;

  virtual void SetCursor(std::shared_ptr<const Cursor> cursor) = 0;
  // While held, pointer events keep coming when the pointer leaves our windows.
  virtual void SetPointerCapture(PointerCapture capture) = 0;

  virtual void SetClipboardText(std::string_view utf8) = 0;
  virtual std::string ClipboardText() const = 0;

  // The next input event, if one is waiting.
  virtual std::optional<InputEvent> PollInput() = 0;
  // Blocks until input is waiting, Wake() has been called since the last
  // wait, or Now() reaches `deadline`.
  virtual void WaitForInput(std::optional<Ticks> deadline) = 0;
  // Ends a WaitForInput early; may be called from any thread.
  virtual void Wake() = 0;
};

}  // namespace evap::platform
