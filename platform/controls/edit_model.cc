/*
 * Keeps the GBK text, caret and anchor, and carries out moves, word selection and edits on byte
 * offsets. Caller positions go through Snap, which walks from offset 0, the only place where the
 * pairing of bytes into characters is known. Word moves class each character as space, narrow,
 * wide punctuation or wide. Every edit goes through Replace, which saves the prior state as the
 * one step that Undo swaps back.
 */
#include "platform/controls/edit_model.h"

#include <algorithm>

#include "platform/text/gbk.h"

namespace evap::platform {
namespace {

enum class CharKind { kSpace, kNarrow, kWidePunctuation, kWide };

CharKind KindAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  // Tab and the ideographic space U+3000 count as spaces too.
  if (lead == ' ' || lead == '\t') return CharKind::kSpace;
  if (!IsGbkLeadByte(lead)) return CharKind::kNarrow;
  const GbkChar c = DecodeGbkChar(text, pos);
  if (c.code_point == U'\u3000') return CharKind::kSpace;
  // Rows A1 to A9 hold punctuation and symbols; full-width letters and
  // digits (row A3) belong with words.
  const bool full_width_alnum = (c.code_point >= U'０' && c.code_point <= U'９') ||
                                (c.code_point >= U'Ａ' && c.code_point <= U'Ｚ') ||
                                (c.code_point >= U'ａ' && c.code_point <= U'ｚ');
  // 中 (lead byte 0xD6) lies outside those rows and counts as kWide.
  if (lead >= 0xA1 && lead <= 0xA9 && !full_width_alnum) return CharKind::kWidePunctuation;
  return CharKind::kWide;
}

// ASCII letters only; Insert copies two-byte characters without converting them.
char Converted(char c, CaseConversion conversion) {
  if (conversion == CaseConversion::kLower && c >= 'A' && c <= 'Z') return char(c - 'A' + 'a');
  if (conversion == CaseConversion::kUpper && c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
  return c;
}

}  // namespace

std::string EditModel::SelectedText() const {
  return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditModel::SetText(std::string gbk) {
  text_ = std::move(gbk);
  caret_ = anchor_ = 0;
  undo_.reset();
}

void EditModel::SetMaxLength(std::size_t characters) {
  max_length_ = characters == 0 ? kPlatformMaxEditLength : characters;
}

// Example: in "ab中" (bytes 0 to 3), byte 3 lies inside 中; the walk visits 0, 1, 2 and stops at 4,
// so 2 is returned.
std::size_t EditModel::Snap(std::size_t byte) const {
  if (byte >= text_.size()) return text_.size();
  std::size_t start = 0;
  for (std::size_t next = 0; next <= byte; next = NextGbkChar(text_, next))
    start = next;
  return start;
}

void EditModel::MoveCaretTo(std::size_t byte, Selecting selecting) {
  caret_ = Snap(byte);
  if (selecting == Selecting::kMove) anchor_ = caret_;
}

void EditModel::Select(std::size_t anchor, std::size_t caret) {
  anchor_ = Snap(anchor);
  caret_ = Snap(caret);
}

// The end of the word at `byte` and of the spaces after it.
std::size_t EditModel::WordEnd(std::size_t byte) const {
  // Needs byte below the text's size, as KindAt reads text_[pos]; callers check. In "ab  cd",
  // WordEnd(0) skips "ab" and both spaces and gives 4.
  std::size_t pos = byte;
  const CharKind kind = KindAt(text_, pos);
  while (pos < text_.size() && KindAt(text_, pos) == kind)
    pos = NextGbkChar(text_, pos);
  while (pos < text_.size() && KindAt(text_, pos) == CharKind::kSpace) {
    pos = NextGbkChar(text_, pos);
  }
  return pos;
}

// One pass from the start of the text, where the pairing of bytes into
// characters is known, over the characters that start before `end`.
EditModel::Runs EditModel::RunsBefore(std::size_t end) const {
  Runs runs;
  std::optional<CharKind> previous;
  // For "ab  cd" and end 4, last becomes 2 at the spaces while last_word stays 0.
  for (std::size_t pos = 0; pos < end; pos = NextGbkChar(text_, pos)) {
    const CharKind kind = KindAt(text_, pos);
    if (kind != previous) runs.last = pos;
    if (kind != CharKind::kSpace) runs.last_word = runs.last;
    previous = kind;
  }
  return runs;
}

// The start of the word before `byte`, spaces between skipped.
std::size_t EditModel::WordStart(std::size_t byte) const {
  return RunsBefore(byte).last_word;
}

void EditModel::MoveLeft(Step step, Selecting selecting) {
  std::size_t to = caret_;
  if (step == Step::kWord) {
    to = WordStart(caret_);
  } else if (HasSelection() && selecting == Selecting::kMove) {
    to = SelectionStart();  // the selection collapses to its start
  } else if (caret_ > 0) {
    to = PreviousGbkChar(text_, caret_);
  }
  MoveCaretTo(to, selecting);
}

void EditModel::MoveRight(Step step, Selecting selecting) {
  std::size_t to = caret_;
  if (step == Step::kWord) {
    to = caret_ < text_.size() ? WordEnd(caret_) : caret_;
  } else if (HasSelection() && selecting == Selecting::kMove) {
    to = SelectionEnd();
  } else if (caret_ < text_.size()) {
    to = NextGbkChar(text_, caret_);
  }
  MoveCaretTo(to, selecting);
}

void EditModel::SelectWordAt(std::size_t byte) {
  if (text_.empty()) return;
  std::size_t at = Snap(byte);
  // A click past the end selects the last character's word.
  if (at == text_.size()) at = PreviousGbkChar(text_, at);
  // RunsBefore up to just past at gives the start of at's run: in "ab  cd" at 1 this selects 0 to
  // 4, "ab" and its spaces, with the caret at the end.
  Select(RunsBefore(NextGbkChar(text_, at)).last, WordEnd(at));
}

void EditModel::Replace(std::size_t from, std::size_t to, std::string_view with) {
  // One step of undo: each edit overwrites the saved state.
  undo_ = State{text_, caret_, anchor_};
  text_.replace(from, to - from, with);
  caret_ = anchor_ = from + with.size();
}

TextChange EditModel::Insert(std::string_view gbk) {
  // Room counts characters outside the selection: a maximum of 5 and four characters with two
  // selected gives 3; text set longer than the maximum gives 0.
  const std::size_t kept = CountGbkChars(text_) - CountGbkChars(SelectedText());
  std::size_t room = max_length_ > kept ? max_length_ - kept : 0;
  std::string cleaned;
  for (std::size_t pos = 0; pos < gbk.size() && room > 0;) {
    const std::size_t next = NextGbkChar(gbk, pos);
    const char first = gbk[pos];
    // Everything from the first line break on is dropped.
    if (first == '\r' || first == '\n') break;
    const bool control = static_cast<std::uint8_t>(first) < 0x20 || first == 0x7F;
    // Half a character at the end would pair with the text after it.
    if (next - pos == 1 && IsGbkLeadByte(static_cast<std::uint8_t>(first))) break;
    if (next - pos == 2) {
      cleaned.append(gbk.substr(pos, 2));
      --room;
    } else if (!control || first == '\t') {
      cleaned.push_back(Converted(first, conversion_));
      --room;
    }
    pos = next;
  }
  // With a selection, an empty insert still replaces it, which is how Backspace and Delete remove
  // a selection.
  if (cleaned.empty() && !HasSelection()) return TextChange::kNone;
  Replace(SelectionStart(), SelectionEnd(), cleaned);
  return TextChange::kChanged;
}

TextChange EditModel::Backspace() {
  if (HasSelection()) return Insert({});
  if (caret_ == 0) return TextChange::kNone;
  Replace(PreviousGbkChar(text_, caret_), caret_, {});
  return TextChange::kChanged;
}

TextChange EditModel::Delete() {
  if (HasSelection()) return Insert({});
  if (caret_ == text_.size()) return TextChange::kNone;
  const std::size_t at = caret_;
  Replace(at, NextGbkChar(text_, at), {});
  caret_ = anchor_ = at;
  return TextChange::kChanged;
}

TextChange EditModel::Undo() {
  if (!undo_) return TextChange::kNone;
  State now{text_, caret_, anchor_};
  text_ = std::move(undo_->text);
  caret_ = undo_->caret;
  anchor_ = undo_->anchor;
  // Undo swaps, so a second Undo redoes: typing "a" and then undoing twice gives "a" again.
  undo_ = std::move(now);
  return TextChange::kChanged;
}

}  // namespace evap::platform
