// The built evapindex program, run as a process.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_run.h"
#include "tests/calc/worked_rows.h"

namespace evap::cli {
namespace {

// The four values as arguments, trailing empty ones left out (they count as
// empty texts).
std::vector<std::string> Arguments(std::vector<std::string> values) {
  // Only trailing empty values can go. An inner empty one must stay so that the next value keeps
  // its place, e.g. {"", "1e400", "", ""} becomes {"", "1e400"}.
  while (!values.empty() && values.back().empty())
    values.pop_back();
  return values;
}

TEST(EvapindexEndToEndTest, CalculatesEveryIndexOfTheTable) {
  // Each row of the shared table runs as its own process. The result must be the whole standard
  // output with one newline, with no messages and exit status 0.
  for (const evap::test::WorkedRow& row : evap::test::kWorkedRows) {
    const std::vector<std::string> arguments = Arguments({row.o2, row.t10, row.t50, row.t90});
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.output, std::string(row.result) + "\n");
    EXPECT_EQ(run.messages, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(EvapindexEndToEndTest, TakesGbkArgumentsAsTheyAre) {
  // "１．５" in GBK, then the ideographic space and "２".
  const ProgramRun run = RunProgram({"--gbk", "\xA3\xB1\xA3\xAE\xA3\xB5", "\xA1\xA1\xA3\xB2"});
  EXPECT_EQ(run.output, "19.5\n");  // 11 x 1.5 + 1.5 x 2
  EXPECT_EQ(run.status, 0);
}

TEST(EvapindexEndToEndTest, RefusesWhatItCannotUse) {
  struct Row {
    std::vector<std::string> arguments;
    std::string messages;
  };
  // Each refusal exits with status 2 and writes nothing to standard output. A value is named by
  // its 1-based position and its column. The count error adds a pointer to --help. A file that
  // cannot be opened or read is named as it was given.
  const Row rows[] = {
      {{"1", "\xA3\xB5"},
       "evapindex: value 2 (T10): not valid UTF-8 at byte 0 (use --gbk for GBK text)\n"},
      {{"1", "2", "3", "4", "5"},
       "evapindex: too many values: expected at most four (O2 T10 T50 T90), got 5\n"
       "Try 'evapindex --help' for more information.\n"},
      {{"--csv", "no such file.csv"},
       "evapindex: cannot open no such file.csv: No such file or directory\n"},
      {{"--csv", "."}, "evapindex: cannot read .: Is a directory\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.arguments));
    const ProgramRun run = RunProgram(row.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.messages, row.messages);
  }
}

TEST(EvapindexEndToEndTest, RunsACsvBatchFromAFileOrTheStandardInput) {
  const std::string csv = "O2,T10,T50,T90\r\n2.7,53.5,98.7,165.3\r\n1,2\r\n";
  const std::string expected = "O2,T10,T50,T90,DI\r\n2.7,53.5,98.7,165.3,571.35\r\n";
  const std::string path = WriteTempFile("batch.csv", csv);
  // The same CSV is sent on standard input each time, but it is read only when no file, or "-", is
  // given; messages then say "standard input". Exit status 1 marks a batch that left rows out.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--csv", path}, {"--csv"}, {"--csv", "-"}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ProgramRun run = RunProgram(arguments, csv);
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(run.status, 1);
    const std::string name = arguments.size() == 2 && arguments[1] != "-" ? path : "standard input";
    EXPECT_EQ(run.messages, "evapindex: " + name +
                                ": line 3: the row has 2 fields, the header has 4\n"
                                "evapindex: " +
                                name + ": 1 malformed row was left out\n");
  }
  std::remove(path.c_str());
}

TEST(EvapindexEndToEndTest, EndsQuietlyWhenNobodyReadsTheOutput) {
  std::string csv = "O2,T10,T50,T90\n";
  for (int i = 0; i < 1000; ++i)
    csv += "2.7,53.5,98.7,165.3\n";
  // Many rows give the batch output to write into a pipe whose reading end is closed.
  const ProgramRun batch = RunProgram({"--csv"}, csv, Stdout::kPipeNobodyReads);
  EXPECT_EQ(batch.status, 3);  // not ended by a signal
  EXPECT_EQ(batch.messages, "");
  // A single calculation meets the closed pipe the same way and ends with the same status and no
  // messages.
  const ProgramRun once = RunProgram({"1"}, "", Stdout::kPipeNobodyReads);
  EXPECT_EQ(once.status, 3);
  EXPECT_EQ(once.messages, "");
}

TEST(EvapindexEndToEndTest, AnswersHelpAndVersion) {
  const ProgramRun help = RunProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.output.starts_with("Usage: evapindex")) << help.output;
  const ProgramRun version = RunProgram({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version line is the program name and EVAP_VERSION, with nothing more.
  EXPECT_EQ(version.output, "evapindex " EVAP_VERSION "\n");
}

}  // namespace
}  // namespace evap::cli
