#pragma once

// HeadlessScreen: a screen that lives in memory.  Its clock stands still until
// a test advances it; its input is what tests inject; its display is a
// surface that tests read or save as PNG.
//
//     HeadlessScreen screen;                 // 1024 x 768, clock at 0 ms
//     WindowSystem windows(screen);
//     ... create and show windows ...
//     screen.Click({100, 80});               // press and release, left button
//     windows.ProcessPendingMessages();
//     EXPECT_EQ(screen.PixelAt({100, 80}), Colour::Rgb(...));
//
// Injected events queue up in order; pointer events move the pointer first
// when they happen elsewhere.  Input may be injected and the clock advanced
// from another thread (WaitForInput then wakes); everything else belongs to
// the user-interface thread.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "base/result.h"
#include "platform/backend/screen.h"

namespace evap::platform {

// The colour of the desktop behind the windows.
inline constexpr Colour kDesktopColour = Colour::Rgb(0, 99, 177);

class HeadlessScreen final : public Screen {
 public:
  explicit HeadlessScreen(Size size = {1024, 768});

  // Screen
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

  // Set-up and time.
  void SetScreenSize(Size size);
  // From now on every present fails with `reason` and changes nothing on
  // the screen, as a desktop that can make no more windows would; until
  // AcceptPresents.
  void RefusePresents(std::string reason);
  void AcceptPresents();
  void AdvanceClock(Ticks by);

  // Injected input.
  void MovePointer(Point to);
  void PressButton(Point at, MouseButton button = MouseButton::kLeft);
  void ReleaseButton(Point at, MouseButton button = MouseButton::kLeft);
  void Click(Point at, MouseButton button = MouseButton::kLeft);
  // Two clicks at the same moment; the window system's rule makes the second
  // press a double click.
  void DoubleClick(Point at, MouseButton button = MouseButton::kLeft);
  void PressKey(Key key, Modifiers modifiers = kNoModifiers);
  void ReleaseKey(Key key, Modifiers modifiers = kNoModifiers);
  void TypeKey(Key key, Modifiers modifiers = kNoModifiers);  // press and release
  void TypeText(std::string_view utf8);
  void RequestClose(ScreenWindowId id);        // the desktop's close for a window
  void FocusDesktopWindow(ScreenWindowId id);  // kNone: another program takes the focus
  // The desktop moves a window (a window manager, another program): it is
  // there at once, and WindowMoved reports it unless it was there already.
  void MoveByDesktop(ScreenWindowId id, Point top_left);

  // What is on show.
  Surface Screenshot() const;
  Colour PixelAt(Point p) const;
  [[nodiscard]] Status SaveScreenshot(const std::filesystem::path& path) const;
  // The window's last presented pixels and place; nullptr / empty when it is
  // not on show.
  const Surface* WindowPixels(ScreenWindowId id) const;
  Rect WindowBounds(ScreenWindowId id) const;
  // Everything else the desktop was told with the last pixels; nullptr when
  // the window is not on show.
  const ScreenWindowState* ShownState(ScreenWindowId id) const;
  // What the window's last present took from its pixels: its damage within
  // the window, or everything for a first present or a new size; empty
  // for a window never presented.
  Region LastDamage(ScreenWindowId id) const;
  bool IsMinimised(ScreenWindowId id) const;
  // Shown windows, back to front.
  std::vector<ScreenWindowId> Stacking() const;
  std::shared_ptr<const Cursor> CurrentCursor() const { return cursor_; }
  bool PointerCaptured() const { return capture_ == PointerCapture::kHeld; }
  Point PointerPosition() const;
  int PresentCount() const { return present_count_; }

 private:
  struct Shown {
    ScreenWindowState state;
    Surface pixels;
    Region damage;  // what the last present took
    bool visible = false;
    bool minimised = false;
  };

  void Inject(InputKind what);
  void InjectAt(Point at, InputKind what);

  Size size_;
  std::map<ScreenWindowId, Shown> windows_;
  std::vector<ScreenWindowId> stacking_;  // back to front
  std::shared_ptr<const Cursor> cursor_;
  PointerCapture capture_ = PointerCapture::kReleased;
  std::string clipboard_;
  int present_count_ = 0;
  std::optional<std::string> refusal_;

  mutable std::mutex mutex_;  // guards what follows
  std::condition_variable changed_;
  std::deque<InputEvent> input_;
  Point pointer_;  // where injected input left the pointer
  Ticks now_{0};
  bool woken_ = false;
};

}  // namespace evap::platform
