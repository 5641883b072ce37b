/*
 * Tests the Windows command-line helpers against the system's own rules. WindowsCommandLine must
 * quote each argument so that CommandLineToArgvW gives it back unchanged. RegisteredCommand must
 * split a registered open command into the program's arguments and the index where the target
 * goes. WindowsShell must refuse targets that would read as options. SystemParse is the reference
 * parser: it adds a program name in front and drops it again from the result.
 */
#include "platform/shell/windows_shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text/wide_text.h"

namespace evap::platform {
namespace {

// The arguments the system's own parser finds in a command line.
std::vector<std::string> SystemParse(const std::string& line) {
  int count = 0;
  // A program name goes first because CommandLineToArgvW reads the first word by its own rules,
  // with no backslash escapes. The arguments under test then sit at index 1 and after.
  const std::wstring wide = WideFromUtf8("program.exe " + line);
  // The array comes back as one block that must be released with LocalFree. The unique_ptr does
  // this on return and does nothing if the call returned null.
  std::unique_ptr<LPWSTR, decltype(&LocalFree)> words(CommandLineToArgvW(wide.c_str(), &count),
                                                      &LocalFree);
  std::vector<std::string> out;
  // Starting at 1 skips the program name. If parsing fails, count stays 0 and the result is empty,
  // which ElementsAre then rejects.
  for (int i = 1; i < count; ++i)
    out.push_back(Utf8FromWide(words.get()[i]));
  return out;
}

TEST(WindowsShellTest, EachArgumentComesBackWholeFromTheSystemsParser) {
  // Each row is a hard case for quoting: spaces with & and ?, embedded quotes, and a trailing
  // backslash that must not escape the closing quote. There are also runs of backslashes before
  // quotes, an empty argument that must still take a slot, a tab, shell characters that must pass
  // literally, and non-ASCII text that must survive the wide round trip.
  const std::vector<std::string> rows = {
      "plain",
      "http://shop.example/?q=a b&x=1",
      "say \"hi\"",
      "C:\\dir\\",
      "C:\\my dir\\",
      "\\\\server\\share\\\"quoted\\\\\"",
      "",
      "tab\there",
      "%1 ^ & | < > ;$(id)`id`",
      "\xE6\xB7\x98\xE5\xAE\x9D",  // 淘宝
  };
  for (const std::string& argument : rows) {
    SCOPED_TRACE(argument);
    // The trailing "next" shows that the argument neither swallowed nor leaked into its neighbour.
    // For example, "C:\\dir\\" would otherwise eat the quote that follows.
    EXPECT_THAT(SystemParse(WindowsCommandLine({argument, "next"})),
                testing::ElementsAre(argument, "next"));
  }
}

TEST(WindowsShellTest, ARegisteredCommandMarksTheTargetsPlace) {
  struct Row {
    std::string line;
    ProgramCommand expected;
    const char* why;
  };
  // The number is the index where the target is inserted. In the first row, the program, "-osint"
  // and "-url" come before "%1", so the target goes at 3.
  const std::vector<Row> rows = {
      {"\"C:\\b\\browser.exe\" -osint -url \"%1\"",
       {{"C:\\b\\browser.exe", "-osint", "-url"}, 3},
       "the target where %1 stands"},
      {"\"C:\\b\\browser.exe\" \"%1\" --new",
       {{"C:\\b\\browser.exe", "--new"}, 1},
       "the target before later arguments"},
      {"C:\\b\\browser.exe", {{"C:\\b\\browser.exe"}, 1}, "no %1: the target goes last"},
      {"browser.exe %L %*", {{"browser.exe"}, 1}, "%L is the target too; %* is dropped"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Result<ProgramCommand> command = RegisteredCommand(row.line);
    // ASSERT stops this row before an error result is dereferenced.
    ASSERT_TRUE(command.ok()) << command.error().message;
    EXPECT_EQ(*command, row.expected);
  }
  EXPECT_FALSE(RegisteredCommand("\"%1\"").ok()) << "a command naming no program";
  EXPECT_FALSE(RegisteredCommand("\"C:\\b.exe").ok()) << "a quote never closed";
}

TEST(WindowsShellTest, RefusesTargetsThatLookLikeOptions) {
  WindowsShell shell;
  EXPECT_FALSE(shell.OpenTarget("").ok());
  EXPECT_FALSE(shell.OpenTarget("-evil").ok());
  // The same refusal holds in StartProgram, whatever the program.
  EXPECT_FALSE(shell.StartProgram({{"cmd.exe"}, 1}, "-evil").ok());
}

}  // namespace
}  // namespace evap::platform
