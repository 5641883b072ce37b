#include "platform/shell/command_line.h"

#include <gtest/gtest.h>

#include "platform/shell/desktop_entry.h"
#include "platform/shell/process.h"

namespace evap::platform {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, SplitsOnBlanksAndHonoursDoubleQuotes) {
  struct Row {
    std::string line;
    Args expected;
    const char* why;
  };
  const Row rows[] = {
      {"browser http://a.b/c", {"browser", "http://a.b/c"}, "plain"},
      {"  a \t b  ", {"a", "b"}, "runs of blanks"},
      {"", {}, "empty"},
      {"\"C:\\Program Files\\b.exe\" -x", {"C:\\Program Files\\b.exe", "-x"}, "quoted path"},
      {"a\"b c\"d", {"ab cd"}, "quotes inside an argument"},
      {"x \"\" y", {"x", "", "y"}, "an empty quoted argument"},
      {"echo `id`; rm $HOME|cat>f",
       {"echo", "`id`;", "rm", "$HOME|cat>f"},
       "nothing a shell would read is special"},
      {"a\\\"b c\"", {"a\\b c"}, "a backslash does not escape the quote after it"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    auto args = SplitCommandLine(row.line);
    ASSERT_TRUE(args.ok()) << args.error().message;
    EXPECT_EQ(*args, row.expected);
    if (row.line.find('\\') == std::string::npos) {
      auto joined = JoinCommandLine(*args);
      ASSERT_TRUE(joined.ok());
      EXPECT_EQ(*SplitCommandLine(*joined), row.expected) << "joining gives them back";
    }
  }
  auto open = SplitCommandLine("a \"b");
  ASSERT_FALSE(open.ok());
  EXPECT_EQ(open.error().message, "command line: quote at 2 is never closed");
  EXPECT_FALSE(JoinCommandLine({"say \"hi\""}).ok());
}

TEST(DesktopEntryTest, CommandWithoutFieldCodes) {
  struct Row {
    std::string entry;
    std::string expected;
    const char* why;
  };
  const Row rows[] = {
      {"[Desktop Entry]\nName=Web\nExec=firefox-esr %u\n", "firefox-esr", "the usual"},
      {"[Desktop Entry]\nExec=\"/x/My Browser/run\" --new %U\n", "\"/x/My Browser/run\" --new",
       "quoted program with a space"},
      {"[Desktop Entry]\nExec=mail --to=%u --x %% %i\n", "mail --to= --x %",
       "codes inside arguments and %%"},
      {"[Desktop Action New]\nExec=wrong\n[Desktop Entry]\nExec = right %f\n", "right",
       "only the main group counts"},
      {"[Desktop Entry]\nExec[de]=falsch\nExec=richtig\n", "richtig", "localised keys are others"},
      {"[Desktop Entry]\r\nExec=run\\s-x %u\r\n", "run -x", "string escapes and CR LF lines"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    auto command = CommandOfDesktopEntry(row.entry);
    ASSERT_TRUE(command.ok()) << command.error().message;
    EXPECT_EQ(*command, row.expected);
  }
  for (const char* bad : {"[Desktop Entry]\nName=x\n", "Exec=outside\n",
                          "[Desktop Entry]\nExec=\"open\n", "[Desktop Entry]\nExec=%u\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(CommandOfDesktopEntry(bad).ok());
  }
}

TEST(ProcessTest, ProgramPathSplitsAtTheLastSeparator) {
  const ProgramLocation nested = SplitProgramPath("/srv/a b/evapindex");
  EXPECT_EQ(nested.folder, "/srv/a b");
  EXPECT_EQ(nested.file_name, "evapindex");
  const ProgramLocation root = SplitProgramPath("/evapindex");
  EXPECT_EQ(root.folder, "");
  EXPECT_EQ(root.file_name, "evapindex");
}

}  // namespace
}  // namespace evap::platform
