#include "platform/text/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace evap::platform {
namespace {

TEST(GbkTest, Utf8ToGbkConvertsWhatTheProgramShows) {
  struct Row {
    std::string utf8;
    std::string gbk;
    const char* why;
  };
  const Row rows[] = {
      {"", "", "empty"},
      {"12.5 abc", "12.5 abc", "ASCII is the same in both"},
      {"５０", "\xA3\xB5\xA3\xB0", "full-width digits"},
      {"\u3000", "\xA1\xA1", "ideographic space"},
      {"中文", "\xD6\xD0\xCE\xC4", "ideographs"},
      {"℃", "\xA1\xE6", "degree Celsius"},
      {"€", "?", "the euro sign is a lone 0x80 in code page 936, which pairs with what follows"},
      {"a😀b", "a?b", "beyond GBK becomes a question mark"},
      {"\uE000", "?", "private use: the user-defined codes are no characters here"},
      {"é", "\xA8\xA6", "Latin letters that GBK holds"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    auto gbk = Utf8ToGbk(row.utf8);
    ASSERT_TRUE(gbk.ok()) << gbk.error().message;
    EXPECT_EQ(*gbk, row.gbk);
  }
}

TEST(GbkTest, Utf8ToGbkRefusesMalformedUtf8) {
  struct Row {
    std::string utf8;
    std::string message;
  };
  const Row rows[] = {
      {"\xFF", "not valid UTF-8 at byte 0"},
      {"ab\xC3", "not valid UTF-8 at byte 2"},            // cut short
      {"\xC0\xAF", "not valid UTF-8 at byte 0"},          // overlong "/"
      {"x\xED\xA0\x80", "not valid UTF-8 at byte 1"},     // a surrogate
      {"\xF4\x90\x80\x80", "not valid UTF-8 at byte 0"},  // beyond U+10FFFF
      {"\xE4\xB8", "not valid UTF-8 at byte 0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    auto gbk = Utf8ToGbk(row.utf8);
    ASSERT_FALSE(gbk.ok());
    EXPECT_EQ(gbk.error().message, row.message);
  }
}

TEST(GbkTest, GbkToUtf8ReplacesWhatIsNoCharacter) {
  EXPECT_EQ(GbkToUtf8("\xD6\xD0\xCE\xC4"), "中文");
  EXPECT_EQ(GbkToUtf8("5\xA3"), "5\uFFFD");  // lead byte at the very end
  EXPECT_EQ(GbkToUtf8("\xA3"
                      "5x"),
            "\uFFFDx");  // 0xA3 0x35 is a pair, but no character
  EXPECT_EQ(GbkToUtf8("\xFF\xFF"), "\uFFFD");
  // The user-defined codes, which Windows maps into the private use area,
  // mean nothing the fonts can show: no character on either system.
  for (const char* user_defined : {"\xAA\xA1", "\xF8\xA1", "\xA1\x40"}) {
    EXPECT_EQ(GbkToUtf8(user_defined), "\uFFFD");
  }
}

TEST(GbkTest, RoundTripKeepsEveryGbkCharacter) {
  // Every pair that decodes to a character encodes back to the same bytes.
  int characters = 0;
  for (unsigned code = 0x8140; code <= 0xFEFE; ++code) {
    std::string gbk{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    std::string utf8 = GbkToUtf8(gbk);
    if (utf8 == "\uFFFD") continue;
    ++characters;
    auto back = Utf8ToGbk(utf8);
    ASSERT_TRUE(back.ok());
    // A few Unicode characters have two GBK codes; the first one wins.
    if (*back != gbk) {
      EXPECT_EQ(GbkToUtf8(*back), utf8) << std::hex << code;
    }
  }
  EXPECT_GT(characters, 21000);  // GBK holds 21,886 characters
}

TEST(GbkTest, SteppingPairsFromTheStart) {
  // "5", then a pair whose second byte is an ASCII digit, then "6".
  const std::string text =
      "5\xA3"
      "16";
  EXPECT_EQ(NextGbkChar(text, 0), 1u);
  EXPECT_EQ(NextGbkChar(text, 1), 3u);
  EXPECT_EQ(NextGbkChar(text, 3), 4u);
  EXPECT_EQ(PreviousGbkChar(text, 4), 3u);
  EXPECT_EQ(PreviousGbkChar(text, 3), 1u);
  EXPECT_EQ(PreviousGbkChar(text, 1), 0u);
  const std::string cut = "ab\xA3";
  EXPECT_EQ(NextGbkChar(cut, 2), 3u);  // a lead byte at the end stands alone
}

TEST(GbkTest, DecodesOneCharacterForItsGlyph) {
  struct Row {
    std::string text;
    std::size_t pos;
    char32_t code_point;
    std::size_t next;
    const char* why;
  };
  const Row rows[] = {
      {"a\xD6\xD0", 0, U'a', 1, "ASCII"},
      {"a\xD6\xD0", 1, U'中', 3, "a pair"},
      {"\xA3"
       "1",
       0, 0xFFFD, 2, "a pair that is no character"},
      {"x\xD6", 1, 0xFFFD, 2, "a lead byte at the end"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const GbkChar c = DecodeGbkChar(row.text, row.pos);
    EXPECT_EQ(c.code_point, row.code_point);
    EXPECT_EQ(c.next, row.next);
  }
  EXPECT_EQ(CountGbkChars("a\xD6\xD0"
                          "b\xD6"),
            4u);
  EXPECT_EQ(CountGbkChars(""), 0u);
}

}  // namespace
}  // namespace evap::platform
