#pragma once

// EditModel: the text of a single-line edit box and what editing does to it,
// without pixels.  The text is GBK; positions are byte offsets that always
// lie on character boundaries, so a two-byte character is stepped over,
// selected and deleted as one.  The selection runs between the anchor and
// the caret, in either order.
//
//     EditModel model;
//     model.Insert("ab\xD6\xD0");         // "ab中", caret 4
//     model.Backspace();                   // "ab", both bytes of 中 go
//     model.MoveHome(Selecting::kExtend);  // "ab" selected, caret 0
//
// The maximum length counts characters (a two-byte character once).  It
// limits what the user adds, not a text set from code.  Editing calls
// answer whether the text changed, so that the box can send exactly one
// change notice for each change.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace evap::platform {

// The most characters a box takes when its maximum length is 0.
inline constexpr std::size_t kPlatformMaxEditLength = 0x7FFFFFFE;

enum class Selecting { kMove, kExtend };  // Shift held: the anchor stays
enum class Step { kCharacter, kWord };    // Ctrl held: by words
enum class CaseConversion { kNone, kLower, kUpper };
enum class TextChange { kNone, kChanged };

class EditModel {
 public:
  const std::string& Text() const { return text_; }
  std::size_t Caret() const { return caret_; }
  std::size_t Anchor() const { return anchor_; }
  std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
  std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  bool HasSelection() const { return caret_ != anchor_; }
  std::string SelectedText() const;

  // From code: the whole text, the caret at its start, nothing selected,
  // nothing to undo.  Any length is taken.
  void SetText(std::string gbk);
  // 0: kPlatformMaxEditLength.
  void SetMaxLength(std::size_t characters);
  std::size_t MaxLength() const { return max_length_; }
  void SetCaseConversion(CaseConversion conversion) { conversion_ = conversion; }

  // --- Caret and selection --------------------------------------------------
  // `byte` is moved back to the start of the character it falls in, and
  // limited to the text.
  void MoveCaretTo(std::size_t byte, Selecting selecting);
  // The anchor at `anchor`, the caret at `caret` (both snapped as above).
  void Select(std::size_t anchor, std::size_t caret);
  void SelectAll() { Select(0, text_.size()); }
  void MoveLeft(Step step, Selecting selecting);
  void MoveRight(Step step, Selecting selecting);
  void MoveHome(Selecting selecting) { MoveCaretTo(0, selecting); }
  void MoveEnd(Selecting selecting) { MoveCaretTo(text_.size(), selecting); }
  // Selects the word the character at `byte` belongs to, and the spaces
  // after it (a double click).  Words are runs of one kind of character:
  // spaces; other one-byte characters; two-byte punctuation; other two-byte
  // characters.
  void SelectWordAt(std::size_t byte);

  // --- Editing by the user ------------------------------------------------------
  // Replaces the selection with `gbk`: the text up to its first CR or LF,
  // without control characters other than tab or a lead byte left alone at
  // its end, letters converted as set, and only as many characters as the
  // maximum length leaves room for.
  TextChange Insert(std::string_view gbk);
  // The selection, or else the character before (after) the caret.
  TextChange Backspace();
  TextChange Delete();
  // Takes back the last change, or the last undo.
  TextChange Undo();

 private:
  // Of the characters before a position: where the last run of one kind
  // starts, and the last such run that is not spaces (0 when none is).
  struct Runs {
    std::size_t last = 0;
    std::size_t last_word = 0;
  };
  Runs RunsBefore(std::size_t end) const;
  std::size_t Snap(std::size_t byte) const;
  std::size_t WordEnd(std::size_t byte) const;
  std::size_t WordStart(std::size_t byte) const;
  void Replace(std::size_t from, std::size_t to, std::string_view with);

  struct State {
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;
  };
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::size_t max_length_ = kPlatformMaxEditLength;
  CaseConversion conversion_ = CaseConversion::kNone;
  std::optional<State> undo_;
};

}  // namespace evap::platform
