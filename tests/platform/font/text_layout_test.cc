// Line breaking, access keys and character positions.
#include "platform/font/text_layout.h"

#include <gtest/gtest.h>

#include "tests/platform/font/text_samples.h"

namespace evap::platform {
namespace {

// The lines as UTF-8, joined by '|', each character taken from the text at
// the byte its shown character points to.
std::string Lines(const TextLayout& layout, const std::string& gbk) {
  std::string out;
  for (const TextLine& line : layout.lines) {
    if (&line != &layout.lines.front()) out += "|";
    // first and last index chars, not bytes; byte maps each shown character back to where it
    // begins in the GBK text, and NextGbkChar gives its end, one or two bytes on.
    for (std::size_t i = line.first; i < line.last; ++i) {
      const std::size_t at = layout.chars[i].byte;
      out += GbkToUtf8(gbk.substr(at, NextGbkChar(gbk, at) - at));
    }
  }
  return out;
}

std::vector<int> Widths(const TextLayout& layout) {
  std::vector<int> widths;
  for (const TextLine& line : layout.lines)
    widths.push_back(line.width);
  return widths;
}

TEST(TextLayoutTest, WrapsTheDescriptionAtItsLabelWidth) {
  const std::string text = DescriptionText();
  // 423 bytes, CR LF pairs included, so the wrap below runs over the text exactly as the form
  // holds it.
  ASSERT_EQ(text.size(), 423u);
  const auto font = OpenFont([] {
    FontDescription d = DefaultFontDescription();
    d.pixel_height = 16;
    return d;
  }());
  // At 16 pixels an ideograph is 16 wide and a space 8, so 25 ideographs make 400, the widest a
  // line gets within 410.
  const TextLayout layout = LayOutText(*font, text, LineMode::kWordWrap, AccessKeys::kMarked, 410);
  // Four spaces and 23 ideographs fill 400 pixels; then 25 to a line.  The
  // formula's line is 416 pixels wide, so its full stop goes on alone.
  EXPECT_EQ(Lines(layout, text),
            "    |"
            "    “蒸发指数”用来评价油品的蒸发性能。|"
            "|"
            "    它主要是综合考虑了油品的各个馏分的组成及对蒸气|"
            "压的贡献，利用一个经验公式进行计算而得的结果，可以|"
            "适用于更进一步的评价。|"
            "|"
            "    公式如下：   |"
            "    DI=1.5×T10+3×T50+T90+11×氧含量%（质量分数）|"
            "。|"
            "|"
            "    从这个公式来看，它主要是控制油品馏程分布必须均|"
            "匀，在一个正常合理的范围内方能达到使用的需求。当该|"
            "数据出现异常时，可能会对发动机的启动、燃烧以及在燃|"
            "烧室内的结焦产生影响。");
  // Widths include leading spaces: 4 × 8 = 32 for the first line. The 136 line is 4 spaces, five
  // full-width characters and 3 trailing spaces before its line break: 32 + 80 + 24. Empty lines
  // are 0.
  EXPECT_EQ(Widths(layout),
            (std::vector<int>{32, 320, 0, 400, 400, 176, 0, 136, 400, 16, 0, 400, 400, 400, 176}));
  // The widest line, by 15 lines of 16 pixels.
  EXPECT_EQ(layout.size, (Size{400, 15 * 16}));
}

TEST(TextLayoutTest, BreaksWhereTheRulesAllow) {
  struct Row {
    std::string text_utf8;
    LineMode mode;
    int width;
    std::string lines;
    const char* why;
  };
  // At the default font a Latin letter is 6 pixels and an ideograph 12. So "abc def" needs 42 and
  // cannot fit in 30; "abcdefgh" fits five letters, 30 pixels, before it must cut; "ab 蒸发" is 42,
  // and a third ideograph would bring it to 54, past 48.
  const Row rows[] = {
      {"abc def", LineMode::kWordWrap, 30, "abc|def", "at a space, which is not shown"},
      {"abc   def", LineMode::kWordWrap, 36, "abc|def", "spaces hang past the end"},
      {"abcdefgh", LineMode::kWordWrap, 30, "abcde|fgh", "a word longer than the line"},
      {"ab 蒸发指数", LineMode::kWordWrap, 48, "ab 蒸发|指数", "between ideographs"},
      {"ab蒸", LineMode::kWordWrap, 15, "ab|蒸", "between a word and an ideograph"},
      {"蒸", LineMode::kWordWrap, 5, "蒸", "a line holds one character at least"},
      {"a\r\nb\nc\rd", LineMode::kWordWrap, 100, "a|b|c|d", "CR LF, LF and CR"},
      {"a\r\n\r\nb", LineMode::kLineBreaks, 1, "a||b", "no wrapping, an empty line kept"},
      {"a\r\n", LineMode::kLineBreaks, 1, "a", "a break at the end starts no line"},
      {"\r\n\r\n", LineMode::kLineBreaks, 1, "|", "two breaks: two empty lines"},
      {"a\r\nb", LineMode::kSingleLine, 1, "a\r\nb", "one line: CR and LF are invisible"},
      {"", LineMode::kWordWrap, 10, "", "no text is one empty line"},
  };
  const Font& font = *DefaultFont();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const std::string text = Gbk(row.text_utf8);
    const TextLayout layout = LayOutText(font, text, row.mode, AccessKeys::kMarked, row.width);
    EXPECT_EQ(Lines(layout, text), row.lines);
  }
  const TextLayout one =
      LayOutText(font, Gbk("a\r\nb"), LineMode::kSingleLine, AccessKeys::kMarked, 0);
  // CR and LF take no room, so "ab" gives 12 wide by one 12-pixel line.
  EXPECT_EQ(one.size, (Size{12, 12}));
}

TEST(TextLayoutTest, AmpersandMarksTheNextCharacter) {
  struct Row {
    std::string text;
    AccessKeys keys;
    std::string shown;
    std::string marked;  // the marked characters
    const char* why;
  };
  // In "&&&x" the first pair shows one ampersand and the third marks x.
  const Row rows[] = {
      {"&Open", AccessKeys::kMarked, "Open", "O", "marks and hides"},
      {"a&&b", AccessKeys::kMarked, "a&b", "", "a doubled ampersand shows one"},
      {"&&&x", AccessKeys::kMarked, "&x", "x", "one shown, then a mark"},
      {"ab&", AccessKeys::kMarked, "ab", "", "a mark at the end marks nothing"},
      {"&\xD6\xD0", AccessKeys::kMarked, "中", "中", "a two-byte character can be marked"},
      {"&Open", AccessKeys::kLiteral, "&Open", "", "no prefix processing"},
  };
  const Font& font = *DefaultFont();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const TextLayout layout = LayOutText(font, row.text, LineMode::kSingleLine, row.keys, 0);
    std::string marked;
    for (const ShownChar& c : layout.chars) {
      if (c.access_key) {
        marked += GbkToUtf8(row.text.substr(c.byte, NextGbkChar(row.text, c.byte) - c.byte));
      }
    }
    EXPECT_EQ(Lines(layout, row.text), row.shown);
    EXPECT_EQ(marked, row.marked);
    // The width leaves out ampersands that are not shown.
    EXPECT_EQ(layout.size.width, TextWidth(font, Gbk(row.shown)));
  }
}

TEST(TextLayoutTest, CharacterEdgesStepOverTwoByteCharacters) {
  const Font& font = *DefaultFont();
  // Edges are cumulative x positions, one more than the characters: 0, then 6 after 'a', 18 after
  // the 12-pixel two-byte character, 24 after 'b'.
  EXPECT_EQ(CharacterEdges(font,
                           "a\xD6\xD0"
                           "b"),
            (std::vector<int>{0, 6, 18, 24}));
  EXPECT_EQ(CharacterEdges(font, "a\xD6"), (std::vector<int>{0, 6, 18}))
      << "a lead byte at the end is one character, shown as a box";
  // An empty text still has its starting edge.
  EXPECT_EQ(CharacterEdges(font, ""), (std::vector<int>{0}));
}

}  // namespace
}  // namespace evap::platform
