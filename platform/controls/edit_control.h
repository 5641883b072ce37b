#pragma once

// EditControl: the standard single-line edit box.  A window that shows an
// EditModel in a font, with a caret that blinks while it has the focus and
// inverts the pixels under it, a selection made with the keys or the mouse,
// sideways scrolling that keeps the caret in view, and the clipboard.
//
// Keys: Left, Right, Home, End (with Shift to select, Ctrl for words),
// Backspace, Delete; Ctrl+C and Ctrl+Insert copy, Ctrl+X and Shift+Delete
// cut, Ctrl+V and Shift+Insert paste, Ctrl+A selects all, Ctrl+Z undoes.
// Tab, Esc, Enter and every other key are left to the window.  Mouse: a
// press places the caret (with Shift it extends the selection), dragging
// selects, a double click selects a word.
//
// A read-only box takes no typing, cutting or pasting, but its text can be
// selected and copied.  A password box shows the password character for
// each character and copies nothing.  The clipboard holds UTF-8; a pasted
// character that GBK cannot hold becomes "?".
//
// The owner learns of every change of the text (typing, deleting, cutting,
// pasting, undoing, and SetText) through `on_change`, exactly once per
// change, after the box is up to date, and of the box's destruction, by
// whomever, through `on_destroyed`.  An owner that goes before its box takes
// its notices back with SetNotices({}, {}).
//
// What the owner sets after creation (colours, read-only, password
// character, alignment, case conversion, font, maximum length, hide
// selection) shows at once; only the edges around the box are fixed at
// creation (a box with other edges is made anew and put in the old one's
// place with WindowSystem::TakePlace).
//
//     EditOptions options;
//     options.font = OpenFont(font_a);
//     options.on_change = [&] { RaiseChangeEvent(); };
//     WindowId box = *EditControl::Create(windows, params, std::move(options));
//     EditControl::Find(windows, box)->Text();

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/controls/edit_model.h"
#include "platform/font/draw_text.h"
#include "platform/wm/window_system.h"

namespace evap::platform {

struct EditOptions {
  std::shared_ptr<const Font> font{};  // null: the default user-interface font
  bool read_only = false;
  // One GBK character shown for each character; empty: the text is shown.
  // Anything but one whole printable character (a lone lead byte, 0, two
  // characters) shows "*", as Options() then tells.
  std::string password_char{};
  std::size_t max_length = 0;  // characters; 0: the platform's maximum
  HorizontalAlignment alignment = HorizontalAlignment::kLeft;
  bool hide_selection = true;  // the selection is not shown without the focus
  CaseConversion case_conversion = CaseConversion::kNone;
  Colour text_colour = Colour::Rgb(0, 0, 0);
  Colour background = Colour::Rgb(255, 255, 255);
  std::function<void()> on_change{};
  // Once, while the box's window is being destroyed.
  std::function<void()> on_destroyed{};
};

class EditControl final : public WindowHandler {
 public:
  static constexpr const char* kClassName = "#Edit";
  // Space between the client area's sides and the text.
  static constexpr int kMargin = 2;

  // The least height of a single-line box: one full-width character of its
  // font and twice the 3-D edge height (16 + 2 x 2 = 20 for a 16-pixel font).
  static int MinimumHeight(const Font& font, int edge_height);

  // Registers the class once and creates the box; a rectangle lower than
  // MinimumHeight is made that tall, never lower.  The class name in
  // `params` is replaced.
  [[nodiscard]] static Result<WindowId> Create(WindowSystem& windows, WindowParams params,
                                               EditOptions options);
  // The box of window `id`; null when `id` is no edit box.
  static EditControl* Find(const WindowSystem& windows, WindowId id);

  explicit EditControl(EditOptions options);

  const std::string& Text() const { return model_.Text(); }
  // Replaces the text (caret at the start) and gives one change notice.
  void SetText(std::string gbk);
  const EditModel& Model() const { return model_; }
  std::string SelectedText() const { return model_.SelectedText(); }
  // Selects `length` characters from character `start` (the caret at the
  // end of them), limited to the text, and scrolls the caret into view.
  void SetSelection(std::size_t start, std::size_t length);

  void SetReadOnly(bool read_only);
  void SetColours(Colour text, Colour background);
  void SetMaxLength(std::size_t characters);
  // As EditOptions::password_char: empty shows the text again.
  void SetPasswordChar(std::string gbk);
  void SetAlignment(HorizontalAlignment alignment);
  // Converts what is typed from now on; the text the box holds stays.
  void SetCaseConversion(CaseConversion conversion);
  void SetHideSelection(bool hide);
  // Measures and lays out the text again in `font` (null: the default
  // user-interface font) and repaints; a box now lower than MinimumHeight
  // is made that tall, never lower.
  void SetFont(std::shared_ptr<const Font> font);
  // Replaces the owner's notices (empty ones: none from now on).
  void SetNotices(std::function<void()> on_change, std::function<void()> on_destroyed);
  const EditOptions& Options() const { return options_; }
  // How far the text is scrolled to the left, in pixels.
  int ScrollOffset() const { return scroll_; }

  // WindowHandler
  void OnCreate() override;
  void OnPaint(Canvas& canvas) override;
  void OnMouse(const MouseEvent& event) override;
  KeyResult OnKey(const KeyEvent& key) override;
  void OnChar(const CharEvent& typed) override;
  void OnFocusGained(WindowId previous) override;
  void OnFocusLost(WindowId next) override;
  void OnTimer(TimerId timer) override;
  void OnCaptureLost() override;
  void OnResized(Size client) override;
  void OnEnabledChanged(Enablement state) override;
  void OnDestroyed() override;

 private:
  enum class Notice { kNone, kSend };
  bool Focused() const;
  KeyResult EditKey(const KeyEvent& key);
  void CopySelection();
  void Paste();
  // After the model changed: the shown text, the scroll, a repaint, a solid
  // caret and, for a change of the text, the notice.
  void Changed(TextChange change);
  void RefreshShownText();
  // After a change of how the text is shown: measure, scroll, repaint.
  void Relayout();
  void ScrollCaretIntoView();
  void RestartBlink();
  int TextLeft() const;  // where the shown text starts, in client coordinates
  std::size_t CharIndex(std::size_t byte) const;
  std::size_t ByteAtX(int x) const;     // the character boundary nearest to client x
  std::size_t ByteUnderX(int x) const;  // the start of the character under client x
  struct LineLook;
  // The selection and the text, the line's left end at `origin`; the
  // background is the caller's.
  void PaintLine(Canvas& canvas, Point origin, const LineLook& look) const;
  void DrawRun(Canvas& canvas, std::size_t first, std::size_t last, Point at, Colour colour) const;

  EditOptions options_;
  EditModel model_;
  std::string shown_;                // the text, or the password characters
  std::vector<std::size_t> starts_;  // model byte offset of each character, and the end
  std::vector<std::size_t> shown_starts_;
  std::vector<int> edges_;  // x of each character boundary in the shown text
  int scroll_ = 0;
  bool caret_on_ = false;
  bool dragging_ = false;
  TimerId blink_ = TimerId::kNone;
  int blinks_left_ = 0;  // changes of the caret before it rests, shown
};

}  // namespace evap::platform
