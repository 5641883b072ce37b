// The edit box's text model: typing, stepping, selecting, deleting and
// their limits, all on GBK text where a two-byte character counts once.
#include "platform/controls/edit_model.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/font/text_samples.h"

namespace evap::platform {
namespace {

// Builds a model from UTF-8 text converted to GBK and places the caret by stepping right one
// character at a time, so the count is in characters, not bytes: With("ab中", 3) puts the caret at
// byte 4, after the two-byte pair.
EditModel With(const std::string& utf8, std::size_t caret_char = 0) {
  EditModel model;
  model.SetText(Gbk(utf8));
  for (std::size_t i = 0; i < caret_char; ++i)
    model.MoveRight(Step::kCharacter, Selecting::kMove);
  return model;
}

// Each row starts from its own model, runs one edit, and then checks the change that edit
// reported, the text, the selection and the caret byte offset that result.
TEST(EditModelTest, EditsStepOverTwoByteCharacters) {
  struct Row {
    EditModel model;
    std::function<TextChange(EditModel&)> edit;
    std::string text;      // UTF-8
    std::string selected;  // UTF-8
    // Rows set the caret in characters, but this expects a byte offset: for "a中" at two characters
    // the caret starts at byte 3, and one step left lands at byte 1.
    std::size_t caret;     // bytes
    TextChange change;
    const char* why;
  };
  // Short names that keep the table rows on one line each.
  const auto none = TextChange::kNone;
  const auto changed = TextChange::kChanged;
  Row rows[] = {
      {With(""), [](EditModel& m) { return m.Insert(Gbk("ab中")); }, "ab中", "", 4, changed,
       "typing one- and two-byte characters"},
      {With("ab中", 3), [](EditModel& m) { return m.Backspace(); }, "ab", "", 2, changed,
       "Backspace takes both bytes"},
      {With("中b"), [](EditModel& m) { return m.Delete(); }, "b", "", 0, changed,
       "Delete takes both bytes"},
      {With("a中", 2),
       [](EditModel& m) {
         // Moving the caret is not an edit of the text, so lambdas that only move return none
         // themselves, and the row expects none.
         m.MoveLeft(Step::kCharacter, Selecting::kMove);
         return none;
       },
       "a中", "", 1, none, "Left steps over the pair"},
      {With("ab中", 3),
       [](EditModel& m) {
         // Starting at byte 4 in "ab中", extending to the start selects all four bytes and leaves
         // the caret at 0.
         m.MoveHome(Selecting::kExtend);
         return none;
       },
       "ab中", "ab中", 0, none, "Shift+Home selects back to the start"},
      {With("ab中", 1),
       [](EditModel& m) {
         m.MoveEnd(Selecting::kExtend);
         // The selection runs from byte 1 to the end, and a plain Left collapses it onto byte 1
         // without stepping one character further.
         m.MoveLeft(Step::kCharacter, Selecting::kMove);
         return none;
       },
       "ab中", "", 1, none, "Left collapses a selection to its start"},
      {With("abc"),
       [](EditModel& m) {
         m.SelectAll();
         // Replacing the whole selection with "x" leaves a one-byte text with the caret at 1.
         return m.Insert("x");
       },
       "x", "", 1, changed, "typing replaces the selection"},
      {With("abcd", 1),
       [](EditModel& m) {
         m.MoveRight(Step::kCharacter, Selecting::kExtend);
         m.MoveRight(Step::kCharacter, Selecting::kExtend);
         // From byte 1, two extending steps select "bc" (bytes 1 to 3), and Backspace removes only
         // those bytes, leaving "ad" with the caret at 1.
         return m.Backspace();
       },
       "ad", "", 1, changed, "Backspace takes the selection only"},
      {With(""), [](EditModel& m) { return m.Insert("a\r\nb"); }, "a", "", 1, changed,
       "pasted text ends at its first line break"},
      {With(""), [](EditModel& m) { return m.Insert("a\x01\tb"); }, "a\tb", "", 3, changed,
       "control characters go, tabs stay"},
      {With("b", 0), [](EditModel& m) { return m.Insert("a\xD6"); }, "ab", "", 1, changed,
       "half a character is not taken: it would pair with the b"},
      {With(""), [](EditModel& m) { return m.Backspace(); }, "", "", 0, none,
       "Backspace at the start changes nothing"},
      {With("a", 1), [](EditModel& m) { return m.Delete(); }, "a", "", 1, none,
       "Delete at the end changes nothing"},
      {With("中"),
       [](EditModel& m) {
         // Byte 1 is the second half of the pair, so the caret is expected at byte 0.
         m.MoveCaretTo(1, Selecting::kMove);
         return none;
       },
       "中", "", 0, none, "a position inside a pair moves to its start"},
      {With("ab"),
       [](EditModel& m) {
         (void)m.Insert("x");
         // Undo restores "ab" with the caret back at 0 and reports it as a change.
         return m.Undo();
       },
       "ab", "", 0, changed, "undo takes back the last change"},
      {With("ab"),
       [](EditModel& m) {
         (void)m.Insert("x");
         (void)m.Undo();
         // The second undo brings back the "x" and the caret after it at byte 1, so here undo
         // toggles the last step rather than going further back.
         return m.Undo();
       },
       "xab", "", 1, changed, "a second undo takes back the undo"},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.why);
    // The edit runs inside this check, so every check below sees the model after that edit.
    EXPECT_EQ(row.edit(row.model), row.change);
    EXPECT_EQ(GbkToUtf8(row.model.Text()), row.text);
    EXPECT_EQ(GbkToUtf8(row.model.SelectedText()), row.selected);
    EXPECT_EQ(row.model.Caret(), row.caret);
  }
}

// With a limit of 3, "中a" is three bytes but only two characters, so one of "bcd" still fits.
TEST(EditModelTest, MaximumLengthCountsCharacters) {
  struct Row {
    std::string text;
    bool select_all;
    std::string typed;
    std::string result;
    TextChange change;
    const char* why;
  };
  const Row rows[] = {
      {"中a", false, "bcd", "中ab", TextChange::kChanged, "room for one more of three"},
      {"中ab", false, "x", "中ab", TextChange::kNone, "full: nothing is added"},
      {"abc", true, "中文字x", "中文字", TextChange::kChanged, "a selection makes room"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Nine steps go past every row's text, leaving the caret at the end, where the typed text is
    // then appended.
    EditModel model = With(row.text, 9);
    model.SetMaxLength(3);
    // Selecting all makes the typed text replace the selection, so "中文字" fits the limit of three
    // characters although it is six bytes.
    if (row.select_all) model.SelectAll();
    EXPECT_EQ(model.Insert(Gbk(row.typed)), row.change);
    EXPECT_EQ(GbkToUtf8(model.Text()), row.result);
  }
  EditModel model;
  model.SetMaxLength(1);
  // SetText is not held to the limit.
  model.SetText("longer than the limit");
  EXPECT_EQ(model.Text(), "longer than the limit") << "the limit is for the user only";
  // A limit of zero stands for the platform maximum.
  model.SetMaxLength(0);
  EXPECT_EQ(model.MaxLength(), kPlatformMaxEditLength);
}

TEST(EditModelTest, CaseConversionTouchesOnlyLetters) {
  EditModel model;
  model.SetCaseConversion(CaseConversion::kUpper);
  // 0x81 0x61 is one character whose second byte looks like 'a'.
  EXPECT_EQ(model.Insert("ab\x81\x61z"), TextChange::kChanged);
  // Only the single-byte letters are upper-cased.
  EXPECT_EQ(model.Text(), "AB\x81\x61Z");
}

TEST(EditModelTest, WordsAreRunsOfOneKindOfCharacter) {
  struct Row {
    std::string text;
    std::size_t at_char;
    std::string word;
    const char* why;
  };
  const Row rows[] = {
      {"165.3 abc", 2, "165.3 ", "a number and the space after it"},
      {"165.3 abc", 7, "abc", "the last word"},
      {"165.3 abc", 9, "abc", "past the end: the last word"},
      {"数据，出现", 2, "，", "full-width punctuation is a word of its own"},
      {"ab中文cd", 3, "中文", "ideographs apart from Latin letters"},
      {"ａｂ１２ 中", 1, "ａｂ１２ ", "full-width letters and digits"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // at_char counts characters, so in "数据，出现" two steps land on byte 4, the start of the comma.
    EditModel model = With(row.text, row.at_char);
    model.SelectWordAt(model.Caret());
    EXPECT_EQ(GbkToUtf8(model.SelectedText()), row.word);
  }
  EditModel model = With("ab  cd中文");
  std::vector<std::size_t> stops;
  for (int i = 0; i < 4; ++i) {
    // In "ab  cd中文" the steps run 0→4 past "ab" and both spaces, then 4→6 where the ideographs
    // begin, then 6→10 at the end, where the caret stays.
    model.MoveRight(Step::kWord, Selecting::kMove);
    stops.push_back(model.Caret());
  }
  EXPECT_EQ(stops, (std::vector<std::size_t>{4, 6, 10, 10})) << "Ctrl+Right";
  stops.clear();
  for (int i = 0; i < 4; ++i) {
    model.MoveLeft(Step::kWord, Selecting::kMove);
    stops.push_back(model.Caret());
  }
  EXPECT_EQ(stops, (std::vector<std::size_t>{6, 4, 0, 0})) << "Ctrl+Left";
}

// Characters pair from the start of the text: the second byte of 0x81 0x62
// looks like "b", yet belongs to a word of two-byte characters.
TEST(EditModelTest, WordStepsPairCharactersFromTheStart) {
  // ab, two ideographs, space, cd, a full-width comma, 啊.
  const std::string text = "ab\x81\x61\x81\x62 cd\xA3\xAC\xB0\xA1";
  EditModel model;
  model.SetText(text);
  std::vector<std::size_t> stops;
  for (int i = 0; i < 6; ++i) {
    model.MoveRight(Step::kWord, Selecting::kMove);
    stops.push_back(model.Caret());
  }
  // From 0, the word after "ab" is the two ideographs with the space after them (bytes 2 to 7),
  // then "cd" up to 9, the comma up to 11 and 啊 up to 13, the end, where the caret stays.
  EXPECT_EQ(stops, (std::vector<std::size_t>{2, 7, 9, 11, 13, 13})) << "Ctrl+Right";
  stops.clear();
  for (int i = 0; i < 6; ++i) {
    model.MoveLeft(Step::kWord, Selecting::kMove);
    stops.push_back(model.Caret());
  }
  // Stepping left lands on the same word starts in reverse order and stays at 0.
  EXPECT_EQ(stops, (std::vector<std::size_t>{11, 9, 7, 2, 0, 0})) << "Ctrl+Left";

  struct Row {
    std::size_t at;
    std::size_t start;
    std::size_t end;
    const char* why;
  };
  const Row rows[] = {
      {5, 2, 7, "inside the second ideograph: both and the space"},
      {1, 0, 2, "the letters before them"},
      {6, 6, 7, "the space alone"},
      {10, 9, 11, "the comma alone"},
      {13, 11, 13, "past the end: the last word"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Byte 5 is the second half of the second ideograph; the word around it still covers bytes 2
    // to 7, the same span the word steps found.
    model.SelectWordAt(row.at);
    EXPECT_EQ(model.SelectionStart(), row.start);
    EXPECT_EQ(model.SelectionEnd(), row.end);
  }
}

}  // namespace
}  // namespace evap::platform
