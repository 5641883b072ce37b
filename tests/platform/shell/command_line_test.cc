/*
 * Checks four things: splitting a command line into arguments and joining them back, reading a
 * desktop entry's Exec line into a ProgramCommand, putting a target into that command, and
 * splitting a program path. Splitting treats only blanks and double quotes as special. A
 * ProgramCommand keeps the arguments without field codes plus target_place, the index at which
 * ArgumentsWithTarget later inserts the target as a single argument. Refused input must give the
 * exact message shown.
 */
#include "platform/shell/command_line.h"

#include <gtest/gtest.h>

#include "platform/shell/desktop_entry.h"
#include "platform/shell/process.h"
#include "platform/shell/program_command.h"

namespace evap::platform {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, SplitsOnBlanksAndHonoursDoubleQuotes) {
  struct Row {
    std::string line;
    Args expected;
    const char* why;
  };
  // Quotes switch quoting on and off inside an argument, so a"b c"d joins into "ab cd". A
  // backslash stays as it is, so in the last row the quote after it opens "b c" and closes at the
  // end.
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
    // Rows whose line contains a backslash skip the check that joining and splitting again gives
    // the same arguments.
    if (row.line.find('\\') == std::string::npos) {
      auto joined = JoinCommandLine(*args);
      ASSERT_TRUE(joined.ok());
      EXPECT_EQ(*SplitCommandLine(*joined), row.expected) << "joining gives them back";
    }
  }
  auto open = SplitCommandLine("a \"b");
  ASSERT_FALSE(open.ok());
  // The position is the zero-based index of the unclosed quote in a "b.
  EXPECT_EQ(open.error().message, "command line: quote at 2 is never closed");
  // Joining refuses an argument that contains a double quote, since splitting gives a quote no
  // escape.
  EXPECT_FALSE(JoinCommandLine({"say \"hi\""}).ok());
}

TEST(DesktopEntryTest, CommandWithTheTargetsPlace) {
  struct Row {
    std::string entry;
    ProgramCommand expected;
    const char* why;
  };
  // target_place counts the program as 0. For example, browser --new-window %u --private keeps
  // three arguments with the place at 2. In the mail row, codes inside arguments vanish and %%
  // becomes %; since no code stands alone, the place falls at the end, 4.
  const Row rows[] = {
      {"[Desktop Entry]\nName=Web\nExec=firefox-esr %u\n", {{"firefox-esr"}, 1}, "the usual"},
      {"[Desktop Entry]\nExec=\"/x/My Browser/run\" --new %U\n",
       {{"/x/My Browser/run", "--new"}, 2},
       "quoted program with a space, %U"},
      {"[Desktop Entry]\nExec=browser\n", {{"browser"}, 1}, "no field code: the target goes last"},
      {"[Desktop Entry]\nExec=browser --new-window %u --private\n",
       {{"browser", "--new-window", "--private"}, 2},
       "arguments after the field code stay after the target"},
      {"[Desktop Entry]\nExec=viewer %f %u\n", {{"viewer"}, 1}, "only the first one takes it"},
      {"[Desktop Entry]\nExec=view %i %F %c\n", {{"view"}, 1}, "other field codes dropped"},
      {"[Desktop Entry]\nExec=mail --to=%u --x %% %i\n",
       {{"mail", "--to=", "--x", "%"}, 4},
       "codes inside arguments are dropped and take no target; %% is a %"},
      {"[Desktop Action New]\nExec=wrong\n[Desktop Entry]\nExec = right %f\n",
       {{"right"}, 1},
       "only the main group counts"},
      {"[Desktop Entry]\nExec[de]=falsch\nExec=richtig\n",
       {{"richtig"}, 1},
       "localised keys are others"},
      {"[Desktop Entry]\r\nExec=run\\s-x %u\r\n",
       {{"run", "-x"}, 2},
       "string escapes and CR LF lines"},
      {"[Desktop Entry]\nExec=\"my browser\" \"%u\"\n",
       {{"my browser"}, 1},
       "a quoted field code still marks the place"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    auto command = CommandOfDesktopEntry(row.entry);
    ASSERT_TRUE(command.ok()) << command.error().message;
    EXPECT_EQ(command->arguments, row.expected.arguments);
    EXPECT_EQ(command->target_place, row.expected.target_place);
  }
  struct Refused {
    const char* entry;
    const char* message;
  };
  // A field code as the program, an Exec outside [Desktop Entry], an unclosed quote and an empty
  // Exec are each refused with their own message.
  const Refused refused[] = {
      {"[Desktop Entry]\nName=x\n", "desktop entry: no Exec key in [Desktop Entry]"},
      {"Exec=outside\n", "desktop entry: no Exec key in [Desktop Entry]"},
      {"[Desktop Entry]\nExec=\"open\n", "desktop entry: Exec has an unclosed quote"},
      {"[Desktop Entry]\nExec=%u\n", "desktop entry: Exec starts with a field code"},
      {"[Desktop Entry]\nExec=%u browser\n", "desktop entry: Exec starts with a field code"},
      {"[Desktop Entry]\nExec=\n", "desktop entry: Exec names no program"},
  };
  for (const Refused& row : refused) {
    SCOPED_TRACE(row.entry);
    auto command = CommandOfDesktopEntry(row.entry);
    ASSERT_FALSE(command.ok());
    EXPECT_EQ(command.error().message, row.message);
  }
}

TEST(ProgramCommandTest, TheTargetIsOneArgumentAtItsPlace) {
  const std::string nasty = "http://a.example/?q=\"a b\";rm -rf ~ $(id) `id`";
  struct Row {
    ProgramCommand command;
    std::string target;
    Args expected;
    const char* why;
  };
  // The place is clamped on both sides: 99 becomes the end, and 0 goes after the program, never
  // before it. An empty target leaves the arguments as they are.
  const Row rows[] = {
      {{{"b", "-x", "-y"}, 2}, nasty, {"b", "-x", nasty, "-y"}, "in the middle, untouched"},
      {{{"b"}, 1}, "t", {"b", "t"}, "last"},
      {{{"b", "-x"}, 99}, "t", {"b", "-x", "t"}, "a place past the end is the end"},
      {{{"b", "-x"}, 0}, "t", {"b", "t", "-x"}, "never in the program's place"},
      {{{"b", "-x"}, 1}, "", {"b", "-x"}, "an empty target adds nothing"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(ArgumentsWithTarget(row.command, row.target), row.expected);
  }
}

TEST(ProcessTest, ProgramPathSplitsAtTheLastSeparator) {
  // The path is split at the last '/'. For a file in the root, the folder is the empty string.
  const ProgramLocation nested = SplitProgramPath("/srv/a b/evapindex");
  EXPECT_EQ(nested.folder, "/srv/a b");
  EXPECT_EQ(nested.file_name, "evapindex");
  const ProgramLocation root = SplitProgramPath("/evapindex");
  EXPECT_EQ(root.folder, "");
  EXPECT_EQ(root.file_name, "evapindex");
}

}  // namespace
}  // namespace evap::platform
