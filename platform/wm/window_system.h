#pragma once

// WindowSystem: our own small window system on top of a Screen.
//
// It owns every window (WindowTree) and each window's handler, the message
// queue of the user-interface thread, its timers, the mouse capture, the
// keyboard focus and the active top-level window.  Every window paints only
// itself into its own surface when asked; the window system composes each
// top-level window from its windows and hands the pixels to the screen once
// nothing else is waiting.
//
// All calls belong to the user-interface thread (the one that made the
// window system), except Post, PostClose, PostQuit and SendFromOtherThread.
// Calls with an id that finds no window do nothing and answer "nothing".
//
// The frame's own interaction (dragging by the title bar, the caption
// buttons, the move mode, the system menu) lives in FrameInteraction, which
// reaches the windows through the FrameHost side of the window system.
//
// A minimal program:
//
//     HeadlessScreen screen;
//     WindowSystem windows(screen);
//     WindowClass main_class;
//     main_class.name = "Main";
//     main_class.background = Colour::Rgb(255, 255, 255);
//     (void)windows.RegisterClass(main_class);
//     WindowParams params;
//     params.class_name = "Main";
//     params.rect = Rect::Sized(100, 100, 420, 374);   // frame and title bar included
//     params.style.visible = true;
//     WindowId main = *windows.Create(params, std::make_unique<MainHandler>());
//     windows.Activate(main);
//     int exit_code = windows.Run();   // until PostQuit

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/result.h"
#include "platform/backend/screen.h"
#include "platform/wm/frame_interaction.h"
#include "platform/wm/message.h"
#include "platform/wm/message_queue.h"
#include "platform/wm/system_menu.h"
#include "platform/wm/system_values.h"
#include "platform/wm/timers.h"
#include "platform/wm/window_tree.h"

namespace evap::platform {

enum class Wait { kNo, kBlock };

// The runtime's idle processing: called while the queue is empty with the
// number of calls since the last message; answers true while idle work
// remains.
class IdleHandler {
 public:
  virtual ~IdleHandler() = default;
  virtual bool OnIdle(int count) = 0;
};

class WindowSystem : private FrameHost {
 public:
  explicit WindowSystem(Screen& screen);
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;
  // Destroys every remaining window, with its notices.
  ~WindowSystem();

  SystemValues Values() const;
  Screen& GetScreen() const { return screen_; }

  // --- Classes --------------------------------------------------------------
  // Refuses an empty or already registered name.
  [[nodiscard]] Status RegisterClass(WindowClass window_class);
  bool IsClassRegistered(std::string_view name) const;

  // --- Creating and destroying ------------------------------------------------
  // Creates a window of a registered class, in front of its siblings, and
  // hands it the handler (which may be null).  The window starts hidden
  // unless style.visible is set, and never activates by being created.
  // Refuses a parent that does not exist or is being destroyed.
  [[nodiscard]] Result<WindowId> Create(WindowParams params,
                                        std::unique_ptr<WindowHandler> handler = nullptr);
  // Destroys the window and everything below it: each gets OnDestroyed once,
  // children before parents, then its handler is destroyed.  Focus, capture
  // and activation move away first.  A handler called meanwhile may destroy
  // any window, this one's parents included; windows already gone are
  // passed over.
  void Destroy(WindowId id);
  // Puts the child window `replacement` in the place of the child window
  // `old`, then destroys `old` (with its notices, as Destroy does):
  // `replacement` moves under old's parent, directly where `old` lies among
  // its siblings, takes its rectangle, visibility and enabled state, and
  // old's children move under it in their stacking order.  When the focus
  // was on `old` it goes to `replacement`.  A control built anew with other
  // settings takes its old control's place this way:
  //
  //     WindowId fresh = *EditControl::Create(windows, params, options);
  //     windows.TakePlace(fresh, old_box);   // old_box is gone now
  //
  // Nothing happens for top-level windows, for a window that does not exist
  // or is being destroyed, or when one of the two contains the other.
  void TakePlace(WindowId replacement, WindowId old);
  bool Exists(WindowId id) const;
  // The window's handler, for the code that made the window and knows its
  // type; null when there is no such window or it has no handler.
  WindowHandler* HandlerOf(WindowId id) const;

  // --- Tree and stacking --------------------------------------------------------
  WindowId Parent(WindowId id) const;
  WindowId TopLevelOf(WindowId id) const;
  std::vector<WindowId> Children(WindowId id) const;  // back to front
  std::vector<WindowId> TopLevelWindows() const;      // back to front
  // Moves a child window under another parent window, in front of its new
  // siblings; its rectangle stays as it was, now in the new parent's client
  // area.  Top-level windows stay top-level; nothing moves under a window
  // that is being destroyed.
  void SetParent(WindowId id, WindowId new_parent);
  void PlaceAtTop(WindowId id);
  void PlaceAtBottom(WindowId id);
  void PlaceBelow(WindowId id, WindowId sibling);

  // --- Text and style -------------------------------------------------------------
  void SetText(WindowId id, std::string gbk);
  std::string Text(WindowId id) const;
  WindowStyle Style(WindowId id) const;
  // Changes the frame (top-level windows) and the edges of a window after its
  // creation.  The outer rectangle stays as it is, so the client area may
  // change size: the window then hears OnResized and paints its whole client
  // area again.  A top-level window that comes on top of others, or leaves
  // them, moves into its new band in front of the windows there.
  //
  //     FrameStyle frame = windows.Frame(top);
  //     frame.close_button = false;
  //     windows.SetFrame(top, frame, windows.Edges(top));
  void SetFrame(WindowId id, const FrameStyle& frame, const EdgeStyle& edges);
  FrameStyle Frame(WindowId id) const;
  EdgeStyle Edges(WindowId id) const;
  std::string ClassName(WindowId id) const;

  // --- Geometry ---------------------------------------------------------------------
  // The outer rectangle, in the parent's client area (on the screen for a
  // top-level window).
  Rect WindowRect(WindowId id) const;
  // The client area in its own coordinates: (0, 0, width, height).
  Rect ClientRect(WindowId id) const;
  // The outer rectangle on the screen.
  Rect ScreenRect(WindowId id) const;
  // Moves and sizes the window; the size is exactly `rect`'s, frame included.
  // A resized window keeps the client pixels that its old and new client
  // areas share and is asked to paint only the rest, unless its class has
  // redraw_on_resize, in which case it paints its whole client area again.
  void SetWindowRect(WindowId id, const Rect& rect);
  Point ClientToScreen(WindowId id, Point client) const;
  Point ScreenToClient(WindowId id, Point screen) const;

  // --- State --------------------------------------------------------------------------
  // Minimises, maximises (to the whole screen) or restores a top-level
  // window; a minimised window is not shown and gives up the activation.
  void SetWindowState(WindowId top, WindowState state);
  WindowState GetWindowState(WindowId top) const;
  // Shows or hides without activating anything.
  void Show(WindowId id, Visibility visibility);
  bool IsVisible(WindowId id) const;  // its own flag
  bool IsShown(WindowId id) const;    // visible with every parent
  void Enable(WindowId id, Enablement enablement);
  bool IsEnabled(WindowId id) const;  // its own flag
  // The window's shape in window coordinates; nothing restores the full
  // rectangle.  What lies outside is neither seen nor hit by the mouse.
  void SetShape(WindowId id, std::optional<Region> shape);
  // The pointer over the window; null falls back on the class's pointer.
  void SetCursor(WindowId id, std::shared_ptr<const Cursor> cursor);
  void SetIcon(WindowId id, std::shared_ptr<const Icon> icon);
  void SetTitleTextPainter(std::shared_ptr<const TitleTextPainter> painter);

  // --- Painting -----------------------------------------------------------------------
  // Marks the whole client area, or `client_rect` of it, for painting; the
  // paint happens from the message loop once nothing else waits, once for
  // everything marked.
  void Invalidate(WindowId id);
  void Invalidate(WindowId id, const Rect& client_rect);
  // Paints the window now if anything of it is marked.
  void Update(WindowId id);
  // Paints what is marked in the top-level window `top` and puts it on the
  // screen now, instead of once the loop has nothing else to do.  Answers
  // the screen's refusal to show it; the loop then offers the window again,
  // whole, at its next present.  A window with nothing new to show, hidden
  // or minimised, is no failure.
  //
  //     windows.Show(main, Visibility::kShown);
  //     if (Status shown = windows.PresentNow(main); !shown) ...  // no desktop window
  [[nodiscard]] Status PresentNow(WindowId top);
  // The composed pixels of a top-level window as they are now.
  Surface Snapshot(WindowId top) const;
  // Every shown top-level window composed on a screen-sized picture.
  Surface ScreenSnapshot(Colour desktop) const;

  // --- Mouse --------------------------------------------------------------------------
  // While a window holds the capture, all mouse input goes to it, in its
  // client coordinates, wherever the pointer is.  The window losing the
  // capture (to another window, by release, by being hidden, disabled or
  // destroyed) gets OnCaptureLost.  Once no window holds it, the window under
  // the pointer gets a move to where the pointer is before any further input.
  void SetCapture(WindowId id);
  void ReleaseCapture();
  WindowId Capture() const;
  WindowId WindowFromPoint(Point screen) const;
  Point PointerPosition() const { return pointer_; }
  MouseButtons ButtonsHeld() const { return held_; }

  // --- Clipboard (UTF-8, as the desktop keeps it) -----------------------------------------
  void SetClipboardText(std::string_view utf8) { screen_.SetClipboardText(utf8); }
  std::string ClipboardText() const { return screen_.ClipboardText(); }

  // --- Keyboard -----------------------------------------------------------------------
  // Gives the focus to a shown, enabled window (activating its top-level
  // window if needed) or to nothing; answers whether the focus is there now.
  bool SetFocus(WindowId id);
  WindowId Focus() const;
  // Makes a top-level window the active one (none: deactivates all).  The
  // old one gets OnActivation(kInactive) while the focus is still in it; the
  // new one is raised, gets OnActivation(kActive) and then the focus, unless
  // the focus is already inside it.
  void Activate(WindowId top);
  WindowId ActiveWindow() const;

  // --- Messages -----------------------------------------------------------------------
  // Any thread: queue a private message, a close request or the quit
  // request, and wake the loop.
  void Post(WindowId target, std::any payload);
  void PostClose(WindowId target);
  void PostQuit(int exit_code);
  // Hands a private message to the window's handler now; false when there
  // is no such window.
  bool Send(WindowId target, std::any payload);
  // From another thread: posts the message and waits until the loop has
  // handled it; false when the window was gone.  On the user-interface
  // thread this is Send.
  bool SendFromOtherThread(WindowId target, std::any payload);
  // Asks the window to close now, as its close button does.
  void RequestClose(WindowId id);
  // Opens the system menu of a top-level window with its top-left corner at
  // `screen` (the icon does this, as do Alt+Space and a right click on the
  // title bar).
  void OpenSystemMenu(WindowId top, Point screen);
  // Carries out a command of the system menu.  kClose asks the window to
  // close; kMove lets the pointer move the window (keeping the pointer's
  // offset) and the arrow keys move it by 8 pixels, until a click or Enter;
  // Esc puts it back.
  void RunSystemCommand(WindowId top, SystemCommand command);
  TimerId SetTimer(WindowId id, Ticks interval, TimerKind kind = TimerKind::kNormal);
  void KillTimer(WindowId id, TimerId timer);

  // --- The message loop ---------------------------------------------------------------
  // The next message, in this order: posted messages, input (routed to its
  // window), the quit request, due timers, paint.  When none is left the
  // changed windows go to the screen; then kNo answers nothing and kBlock
  // waits for input, a post or the next timer.
  std::optional<Message> Fetch(Wait wait);
  // Offers a key message to the target window and then to each parent up to
  // the top-level window; true when one of them took it.
  bool PreTranslate(const Message& message);
  void Dispatch(const Message& message);
  // True when Fetch(kNo) would answer a message.
  bool HasPending();
  // Fetches, pre-translates and dispatches until the quit request, running
  // `idle` while the queue is empty; answers the quit request's exit code.
  int Run(IdleHandler* idle = nullptr);
  // Handles everything waiting now, without blocking, and puts the result
  // on the screen.  A quit request met on the way stays queued.
  void ProcessPendingMessages();

 private:
  struct LastPress {
    WindowId window;
    MouseButton button = MouseButton::kLeft;
    Ticks time{0};
    Point position;
  };
  // window_system.cc
  WindowRecord* Find(WindowId id) { return tree_.Find(id); }
  const WindowRecord* Find(WindowId id) const { return tree_.Find(id); }
  // Calls `fn(handler)` for the window's handler, if it has one.  Records of
  // windows destroyed meanwhile are freed only once no handler call is
  // running, so a handler may destroy its own window.
  template <typename Fn>
  void Notify(WindowId id, Fn&& fn) {
    WindowRecord* w = Find(id);
    if (w == nullptr || !w->handler) return;
    WindowHandler& handler = *w->handler;
    ++handler_depth_;
    fn(handler);
    if (--handler_depth_ == 0) FreeRetired();
  }
  void MoveFocusAndCaptureOut(WindowId leaving);
  void Unlink(WindowId id);
  void FreeRetired();
  // window_system_paint.cc
  // Something about the window other than its painting changed (geometry,
  // stacking, showing, shape, state): its top-level window is presented
  // again, composed in full.
  void MarkChanged(WindowId id);
  // The window drew `area` (window coordinates) of its surface: that part, as
  // far as it is seen, is composed and presented again.
  void MarkPainted(WindowId id, const Region& area);
  void PaintWindow(WindowId id);
  void DrawNonClient(WindowId id, WindowRecord& w);
  // The next shown window with something marked; with `top`, only among
  // the windows of that top-level window.
  WindowId NextWindowToPaint(WindowId top = {}) const;
  void PresentChanges();
  [[nodiscard]] Status PresentTopLevel(WindowId top);
  void ResetSurface(WindowRecord& w);
  void Resize(WindowRecord& w, const Rect& rect);
  // window_system_focus.cc
  void ChangeFocus(WindowId next);
  void ChangeActive(WindowId top, WindowId focus_target);
  WindowId NextActiveCandidate(WindowId leaving) const;
  void UpdatePointerCapture();
  // window_system_input.cc
  void PullInput();
  std::optional<Message> Translate(const InputEvent& input);
  MouseEvent NoteMouse(const InputEvent& input);
  std::optional<Message> TranslateMouse(const InputEvent& input);
  std::optional<Message> TranslateKey(KeyAction action, Key key, Modifiers modifiers);
  std::optional<Message> TranslateText(const std::string& utf8);
  enum class DoubleClicks { kReported, kIgnored };
  MouseAction ClassifyPress(WindowId target, const MouseEvent& press, Ticks time,
                            DoubleClicks double_clicks);
  void ShowCursorOf(WindowId id);
  WindowId TopLevelOfScreenWindow(ScreenWindowId id) const;
  // window_system_dispatch.cc
  void DeliverMouse(WindowId target, const MouseEvent& event);
  void DeliverKey(WindowId target, const KeyEvent& key);
  // FrameHost, what the frame's interaction may ask (window_system_frame.cc)
  const WindowRecord* FindWindow(WindowId id) const override { return Find(id); }
  WindowId ActiveTopLevel() const override { return ActiveWindow(); }
  void ActivateOnPress(WindowId top) override;
  void RedrawFrame(WindowId top) override;
  void PointerHoldChanged() override { UpdatePointerCapture(); }
  Point Pointer() const override { return pointer_; }
  Ticks Now() const override { return screen_.Now(); }
  void MoveTo(WindowId top, Point origin) override;
  void AskToClose(WindowId top) override { RequestClose(top); }
  void ChangeState(WindowId top, WindowState state) override { SetWindowState(top, state); }
  [[nodiscard]] Result<WindowId> AddWindow(WindowParams params,
                                           std::unique_ptr<WindowHandler> handler) override {
    return Create(std::move(params), std::move(handler));
  }
  void RemoveWindow(WindowId id) override { Destroy(id); }
  const TitleTextPainter* TitlePainter() const override { return title_painter_.get(); }

  Screen& screen_;
  std::thread::id ui_thread_;
  WindowTree tree_;
  std::map<std::string, std::shared_ptr<const WindowClass>, std::less<>> classes_;
  MessageQueue queue_;
  Timers timers_;
  std::deque<InputEvent> pending_input_;
  std::shared_ptr<const TitleTextPainter> title_painter_;
  std::shared_ptr<const Cursor> shown_cursor_;

  WindowId focus_;
  WindowId active_;
  WindowId capture_;
  Point pointer_;
  MouseButtons held_;
  Modifiers modifiers_;
  std::optional<LastPress> last_press_;
  FrameInteraction frame_;

  int handler_depth_ = 0;
  std::vector<std::unique_ptr<WindowRecord>> retired_;
  std::uint32_t next_screen_id_ = 1;
};

}  // namespace evap::platform
