/*
 * A single-line text box. The model holds the GBK bytes, the caret and the selection. After each
 * text change, RefreshShownText rebuilds the character starts, the shown text (the mask once per
 * character in a password box) and the pixel edges. Changed then scrolls the caret into view,
 * repaints, restarts the blink and tells the owner. Mouse x positions map back to byte offsets
 * through edges_ and starts_, which index characters alike. Setters work before the window exists;
 * steps that need the window are skipped while Self() is null.
 */
#include "platform/controls/edit_control.h"

#include <algorithm>
#include <string_view>

#include "base/check.h"
#include "platform/text/gbk.h"

namespace evap::platform {
namespace {

// The character a password box shows: `wanted` when it is one whole,
// printable GBK character, else "*".  A lone lead byte would pair with its
// own repeat, and a control character shows nothing.
std::string PasswordMask(std::string_view wanted) {
  // An empty mask means no masking: the real text is shown.
  if (wanted.empty()) return {};
  const GbkChar c = DecodeGbkChar(wanted, 0);
  // U+FFFD from the decoder marks a byte sequence that is not a character; DEL and the controls
  // below 0x20 are refused too.
  const bool printable = c.code_point >= 0x20 && c.code_point != 0x7F && c.code_point != U'\uFFFD';
  // Exactly one character: a two-character mask gives "*".
  if (c.next == wanted.size() && printable) return std::string(wanted);
  return "*";
}

}  // namespace

int EditControl::MinimumHeight(const Font& font, int edge_height) {
  return font.Metrics().height + 2 * edge_height;
}

Result<WindowId> EditControl::Create(WindowSystem& windows, WindowParams params,
                                     EditOptions options) {
  // The class is registered on the first Create and reused after that.
  if (!windows.IsClassRegistered(kClassName)) {
    WindowClass edit;
    edit.name = kClassName;
    edit.style.double_clicks = true;
    edit.cursor = IBeamCursor();
    if (Status registered = windows.RegisterClass(std::move(edit)); !registered) {
      return registered.error();
    }
  }
  if (!options.font) options.font = DefaultFont();
  const int least = MinimumHeight(*options.font, windows.Values().edge_height);
  // A window that is too short grows downward to one font line plus both edges; a taller one is
  // kept.
  if (params.rect.Height() < least) params.rect.bottom = params.rect.top + least;
  params.class_name = kClassName;
  return windows.Create(std::move(params), std::make_unique<EditControl>(std::move(options)));
}

EditControl* EditControl::Find(const WindowSystem& windows, WindowId id) {
  return dynamic_cast<EditControl*>(windows.HandlerOf(id));
}

EditControl::EditControl(EditOptions options) : options_(std::move(options)) {
  if (!options_.font) options_.font = DefaultFont();
  options_.password_char = PasswordMask(options_.password_char);
  model_.SetMaxLength(options_.max_length);
  model_.SetCaseConversion(options_.case_conversion);
  // Fills starts_, shown_ and edges_ before there is a window, so the layout is ready for the
  // first paint.
  RefreshShownText();
}

// --- From code ------------------------------------------------------------------

void EditControl::SetText(std::string gbk) {
  model_.SetText(std::move(gbk));
  // New text is shown from its start.
  scroll_ = 0;
  Changed(TextChange::kChanged);
}

void EditControl::SetSelection(std::size_t start, std::size_t length) {
  // starts_ has one entry per character plus the end, so `last` is the character count. With
  // "abc", starts_ is {0,1,2,3}; SetSelection(1, 10) gives from 1 and to 1 + min(10, 2) = 3, so
  // bytes 1 to 3.
  const std::size_t last = starts_.size() - 1;
  const std::size_t from = std::min(start, last);
  const std::size_t to = from + std::min(length, last - from);
  model_.Select(starts_[from], starts_[to]);
  Changed(TextChange::kNone);
}

void EditControl::SetReadOnly(bool read_only) {
  options_.read_only = read_only;
}

void EditControl::SetColours(Colour text, Colour background) {
  options_.text_colour = text;
  options_.background = background;
  if (Self()) System().Invalidate(Self());
}

void EditControl::SetMaxLength(std::size_t characters) {
  options_.max_length = characters;
  // Keeps options_ and the model in step.
  model_.SetMaxLength(characters);
}

void EditControl::SetPasswordChar(std::string gbk) {
  options_.password_char = PasswordMask(gbk);
  Relayout();
}

void EditControl::SetAlignment(HorizontalAlignment alignment) {
  options_.alignment = alignment;
  if (Self()) System().Invalidate(Self());
}

void EditControl::SetCaseConversion(CaseConversion conversion) {
  options_.case_conversion = conversion;
  model_.SetCaseConversion(conversion);
}

void EditControl::SetHideSelection(bool hide) {
  options_.hide_selection = hide;
  if (Self()) System().Invalidate(Self());
}

void EditControl::SetFont(std::shared_ptr<const Font> font) {
  options_.font = font ? std::move(font) : DefaultFont();
  if (Self()) {
    Rect rect = System().WindowRect(Self());
    const int least = MinimumHeight(*options_.font, System().Values().edge_height);
    // The window only grows for a larger font; it never shrinks.
    if (rect.Height() < least) {
      rect.bottom = rect.top + least;
      System().SetWindowRect(Self(), rect);
    }
  }
  Relayout();
}

void EditControl::SetNotices(std::function<void()> on_change, std::function<void()> on_destroyed) {
  options_.on_change = std::move(on_change);
  options_.on_destroyed = std::move(on_destroyed);
}

// --- Keeping up with the model -----------------------------------------------------

bool EditControl::Focused() const {
  return System().Focus() == Self();
}

void EditControl::Changed(TextChange change) {
  // kNone (only the caret or the selection moved) keeps the layout.
  if (change == TextChange::kChanged) RefreshShownText();
  if (Self()) {  // else the window is yet to be made
    ScrollCaretIntoView();
    System().Invalidate(Self());
    RestartBlink();
  }
  if (change == TextChange::kChanged && options_.on_change) {
    // A copy: the owner may replace its notices while it is being told.
    const std::function<void()> notice = options_.on_change;
    notice();
  }
}

void EditControl::Relayout() {
  RefreshShownText();
  if (!Self()) return;
  ScrollCaretIntoView();
  System().Invalidate(Self());
}

void EditControl::RefreshShownText() {
  const std::string& text = model_.Text();
  starts_.clear();
  for (std::size_t pos = 0; pos < text.size(); pos = NextGbkChar(text, pos))
    starts_.push_back(pos);
  starts_.push_back(text.size());
  if (options_.password_char.empty()) {
    shown_ = text;
    shown_starts_ = starts_;
  } else {
    shown_.clear();
    shown_starts_.clear();
    for (std::size_t i = 0; i + 1 < starts_.size(); ++i) {
      shown_starts_.push_back(shown_.size());
      shown_.append(options_.password_char);
    }
    shown_starts_.push_back(shown_.size());
  }
  edges_ = CharacterEdges(*options_.font, shown_);
  // The caret, the selection and the mouse index both by character.
  EVAP_CHECK(edges_.size() == starts_.size());
}

// Keeps the caret inside the text area; a caret leaving it to the left
// brings a quarter of the area's width of text back into view with it.
void EditControl::ScrollCaretIntoView() {
  // The room is the client width less a margin on each side.
  const int room = System().ClientRect(Self()).Width() - 2 * kMargin;
  const int total = edges_.back();
  if (total < room) {
    scroll_ = 0;
    return;
  }
  const int caret = edges_[CharIndex(model_.Caret())];
  // With room 200 and scroll_ 100, a caret at 40 gives max(0, 40 - 50) = 0; with scroll_ 0, a
  // caret at 300 gives 300 - 200 + 1 = 101.
  if (caret < scroll_) scroll_ = std::max(0, caret - room / 4);
  if (caret >= scroll_ + room) scroll_ = caret - room + 1;
  // The upper bound leaves one pixel past the last character, so the caret at the end stays
  // visible.
  scroll_ = std::clamp(scroll_, 0, total - room + 1);
}

void EditControl::RestartBlink() {
  // An unfocused control gets no blink timer.
  if (!Focused()) return;
  caret_on_ = true;
  if (blink_ != TimerId::kNone) System().KillTimer(Self(), blink_);
  const SystemValues& values = System().Values();
  // An even number of changes, so that the caret rests shown.
  const auto pairs = (values.caret_blink_timeout + 2 * values.caret_blink_time - Ticks(1)) /
                     (2 * values.caret_blink_time);
  blinks_left_ = static_cast<int>(2 * pairs);
  blink_ = System().SetTimer(Self(), values.caret_blink_time, TimerKind::kSystem);
}

int EditControl::TextLeft() const {
  const int room = System().ClientRect(Self()).Width() - 2 * kMargin;
  const int total = edges_.back();
  // Alignment applies only while the text fits; longer text scrolls from the left.
  if (total < room && options_.alignment == HorizontalAlignment::kCentre) {
    // With room 100 and text width 60, the text starts 20 pixels past the margin.
    return kMargin + (room - total) / 2;
  }
  if (total < room && options_.alignment == HorizontalAlignment::kRight) {
    return kMargin + room - total - 1;  // the caret after the last character still shows
  }
  return kMargin - scroll_;
}

std::size_t EditControl::CharIndex(std::size_t byte) const {
  // A byte inside a character gives the index of the next character.
  return static_cast<std::size_t>(std::lower_bound(starts_.begin(), starts_.end(), byte) -
                                  starts_.begin());
}

std::size_t EditControl::ByteUnderX(int x) const {
  const int at = x - TextLeft();
  const auto after = std::upper_bound(edges_.begin(), edges_.end(), at);
  // The last edge at or left of x picks the character under it; x left of the text gives the first
  // character, and x past the text gives the end of the text.
  const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - edges_.begin() - 1, 0));
  return starts_[std::min(i, starts_.size() - 1)];
}

std::size_t EditControl::ByteAtX(int x) const {
  const int at = x - TextLeft();
  const auto next = std::lower_bound(edges_.begin(), edges_.end(), at);
  if (next == edges_.end()) return starts_.back();
  auto i = static_cast<std::size_t>(next - edges_.begin());
  // With edges {0, 10, 20} and at 14, lower_bound gives 2, but 14 - 10 = 4 is less than 20 - 14 =
  // 6, so the result is starts_[1]. Ties go right.
  if (i > 0 && at - edges_[i - 1] < edges_[i] - at) --i;  // the nearer boundary
  return starts_[i];
}

}  // namespace evap::platform
