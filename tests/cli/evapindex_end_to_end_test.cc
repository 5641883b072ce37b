// The built evapindex program, run as a process.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_run.h"

namespace evap::cli {
namespace {

std::string U8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// The four values as arguments, trailing empty ones left out (they count as
// empty texts).
std::vector<std::string> Arguments(std::vector<std::string> values) {
  while (!values.empty() && values.back().empty())
    values.pop_back();
  return values;
}

TEST(EvapindexEndToEndTest, CalculatesEveryIndexOfTheTable) {
  struct Row {
    std::vector<std::string> values;  // O2, T10, T50, T90
    std::string result;
  };
  const Row rows[] = {
      {{"", "", "", ""}, "0"},
      {{"2.5", "55", "100", "170"}, "580"},
      {{"2.7", "53.5", "98.7", "165.3"}, "571.35"},
      {{"0.1", "0.1", "0.1", "0.1"}, "1.65"},
      {{U8(u8"１．５"), U8(u8"５０"), U8(u8"１００"), U8(u8"１６０")}, "551.5"},
      {{U8(u8"\u3000２"), "", "", ""}, "22"},
      {{"12abc", "", "", ""}, "132"},
      {{"1,5", "", "", ""}, "11"},
      {{"3.5e1", "", "", ""}, "385"},
      {{"1d2", "", "", ""}, "1100"},
      {{"-1", "", "", ""}, "-11"},
      {{".5", "5.", "", ""}, "13"},
      {{"abc", "-", "+.", "e5"}, "0"},
      {{"-0", "-0", "-0", "-0"}, "0"},
      {{"1e-400", "", "", ""}, "0"},
      {{"", "1e400", "", ""}, "1.#INF"},
      {{"", "-1e400", "", ""}, "-1.#INF"},
      {{"", "1e400", "-1e400", ""}, "-1.#IND"},
      {{"", "", "1e308", ""}, "1.#INF"},
      {{"", "1e308", "5e307", "-1.7e308"}, "1.3e+308"},
      {{"", "", "1e-310", ""}, "3e-310"},
      {{"", "", "", "1234567890123"}, "1234567890123"},
      {{"", "", "", "12345678901234"}, "1.234567890123e+013"},
      {{"", "", "", "0.0001"}, "0.0001"},
      {{"", "", "", "0.00001"}, "1e-005"},
      {{"", "", "", "-0.000012345"}, "-1.2345e-005"},
      {{"", "", "", "1234567890122.5"}, "1234567890123"},
      {{"", "", "", "9999999999999.5"}, "1e+013"},
      {{"", "", "", "1.0719998637485"}, "1.071999863749"},
      {{"0.8813810146971024", "40.611353348063417", "106.97365599057437", "174.43949557296361"},
       "565.9726847284"},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> arguments = Arguments(row.values);
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.output, row.result + "\n");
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
  const ProgramRun batch = RunProgram({"--csv"}, csv, Stdout::kPipeNobodyReads);
  EXPECT_EQ(batch.status, 3);  // not ended by a signal
  EXPECT_EQ(batch.messages, "");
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
  EXPECT_EQ(version.output, "evapindex " EVAP_VERSION "\n");
}

}  // namespace
}  // namespace evap::cli
