/*
 * Checks ToInputText, which turns one CSV field into the GBK text the calculation reads. UTF-8
 * fields are converted and must be valid, while GBK fields pass unchanged. Only quoted fields have
 * their doubled quotes halved.
 */
#include "cli/input_text.h"

#include <gtest/gtest.h>

#include <string>

namespace evap::cli {
namespace {

TEST(InputTextTest, MakesTheGbkTextOfAnInput) {
  struct Row {
    std::string bytes;
    Quoting quoting;
    Encoding encoding;
    std::string text;
    const char* why;
  };
  const Row rows[] = {
      {"2.7", Quoting::kPlain, Encoding::kUtf8, "2.7", "ASCII as it is"},
      {"１．５", Quoting::kPlain, Encoding::kUtf8, "\xA3\xB1\xA3\xAE\xA3\xB5", "full-width forms"},
      {"\u3000２", Quoting::kPlain, Encoding::kUtf8, "\xA1\xA1\xA3\xB2", "ideographic space"},
      {"say \"\"5\"\"", Quoting::kQuoted, Encoding::kUtf8, "say \"5\"", "doubled quotes"},
      {"\"\"１\"\"", Quoting::kQuoted, Encoding::kUtf8, "\"\xA3\xB1\"", "quotes and UTF-8"},
      {"\"\"", Quoting::kPlain, Encoding::kUtf8, "\"\"", "a plain field is not unquoted"},
      {"\xA3\xB5\xFF", Quoting::kPlain, Encoding::kGbk, "\xA3\xB5\xFF", "GBK bytes as they are"},
      {"\xA3\"\"", Quoting::kQuoted, Encoding::kGbk, "\xA3\"", "GBK, quoted"},
      {"", Quoting::kQuoted, Encoding::kUtf8, "", "empty"},
  };
  // Starts non-empty and is reused, so each call must replace the text rather than append to it.
  std::string text = "left over from the last field";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    ASSERT_TRUE(ToInputText(row.bytes, row.quoting, row.encoding, text).ok());
    EXPECT_EQ(text, row.text);
  }
}

TEST(InputTextTest, RefusesInvalidUtf8) {
  std::string text;
  Status status = ToInputText("5\xA3\xB5", Quoting::kPlain, Encoding::kUtf8, text);
  ASSERT_FALSE(status.ok());
  // The offset counts from 0: the bad byte comes right after the ASCII "5".
  EXPECT_EQ(status.error().message, "not valid UTF-8 at byte 1");
}

}  // namespace
}  // namespace evap::cli
