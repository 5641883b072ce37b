#pragma once

// FrameInteraction: what the pointer and the keys do to the frame of a
// top-level window, kept apart from the window system that routes them.
//
// It drags a window by its title bar; tracks a press on a caption button
// until the release, which carries out the button's command only over that
// same button; lights up the caption button under the pointer; runs the move
// mode that the system menu's Move starts (the pointer and the arrow keys
// move the window until a click or Enter, Esc puts it back); and opens the
// system menu, which takes every key while it is open.
//
// The window system hands it the frame's mouse input and the keys, and asks
// it how to draw each frame.  It reaches the windows only through FrameHost,
// which the window system implements:
//
//     frame.HandleMouse(top, {press, HitArea::kCaption});  // a drag starts
//     frame.TrackedWindow();                               // top: the frame holds the mouse
//     frame.HandleMouse(top, {move, HitArea::kCaption});   // top follows the pointer
//     frame.HandleMouse(top, {release, HitArea::kCaption});
//     frame.TrackedWindow();                               // none: the drag is over

#include <memory>

#include "base/result.h"
#include "platform/backend/input.h"
#include "platform/wm/frame.h"
#include "platform/wm/message.h"
#include "platform/wm/system_menu.h"
#include "platform/wm/window_handler.h"
#include "platform/wm/window_style.h"

namespace evap::platform {

struct WindowRecord;

// The window system as the frame's interaction sees it.
class FrameHost {
 public:
  virtual ~FrameHost() = default;

  // The window's record, or null when there is no such window.
  virtual const WindowRecord* FindWindow(WindowId id) const = 0;
  // The active top-level window, or none.
  virtual WindowId ActiveTopLevel() const = 0;
  // Activates `top` as a press on its frame does; nothing when it is active.
  virtual void ActivateOnPress(WindowId top) = 0;
  // The frame of `top` is drawn again before the next paint.
  virtual void RedrawFrame(WindowId top) = 0;
  // Whether the frame holds the mouse changed; the screen hears of it.
  virtual void PointerHoldChanged() = 0;
  // The pointer on the screen, and the screen's clock.
  virtual Point Pointer() const = 0;
  virtual Ticks Now() const = 0;
  // Puts the outer top-left corner of `top` at `origin`, keeping its size.
  virtual void MoveTo(WindowId top, Point origin) = 0;
  // Asks `top` to close, as its close button does.
  virtual void AskToClose(WindowId top) = 0;
  virtual void ChangeState(WindowId top, WindowState state) = 0;
  // Creates and destroys the system menu's window.
  [[nodiscard]] virtual Result<WindowId> AddWindow(WindowParams params,
                                                   std::unique_ptr<WindowHandler> handler) = 0;
  virtual void RemoveWindow(WindowId id) = 0;
  virtual const TitleTextPainter* TitlePainter() const = 0;
};

class FrameInteraction {
 public:
  explicit FrameInteraction(FrameHost& host) : host_(host) {}
  FrameInteraction(const FrameInteraction&) = delete;
  FrameInteraction& operator=(const FrameInteraction&) = delete;

  // The window whose frame tracks a drag, a caption button or a move; while
  // it exists all mouse input goes to its frame.  May name a window that is
  // gone; none when nothing is tracked.
  WindowId TrackedWindow() const { return track_.window; }
  // Ends what the frame tracks, as when its window goes away.
  void EndTracking();

  // The pointer is over `area` of `top` (or over no frame): a caption button
  // there lights up, and the one lit before goes out.
  void SetHot(WindowId top, HitArea area);
  // How the frame of `top` is drawn now: active, lit and pressed buttons.
  FrameLook LookOf(WindowId top) const;

  // Mouse input over the frame of `top`, or anywhere while it tracks.
  void HandleMouse(WindowId top, const FrameMouse& frame);

  // While the move mode runs, the moved window gets the keys, and they go
  // to MoveModeKey instead of any handler.
  bool InMoveMode() const;
  void MoveModeKey(const KeyEvent& key);
  // Where a key goes: to `usual`, unless the move mode or the open system
  // menu takes it.
  WindowId KeyTarget(WindowId usual) const;

  // Opens the system menu of `top` at `screen` (its top-left corner), or
  // below the icon; a menu already open closes first.
  void OpenSystemMenu(WindowId top, Point screen);
  void OpenSystemMenuAtIcon(WindowId top);
  void RunSystemCommand(WindowId top, SystemCommand command);

 private:
  // What the frame tracks between a press and a release.
  struct Track {
    WindowId window;
    HitArea area = HitArea::kNowhere;
    Point grab;               // the pointer's offset from the window origin
    bool over = false;        // a tracked button is under the pointer
    bool by_command = false;  // a move chosen from the system menu
    Point start;              // where such a move started
  };
  struct Hot {
    WindowId window;
    HitArea area = HitArea::kNowhere;
  };

  void Press(WindowId top, const FrameMouse& frame);
  void Release(WindowId top, const FrameMouse& frame);
  void EndMoveMode();
  bool Exists(WindowId id) const { return host_.FindWindow(id) != nullptr; }

  FrameHost& host_;
  Track track_;
  Hot hot_;
  WindowId menu_;  // the open system menu, which takes every key
};

}  // namespace evap::platform
