/*
 * Checks how ParseArguments splits a command line into a command, an encoding, operands and an
 * error. Parse turns each table row's result into one Parsed value that is compared whole, so a
 * refused line must also leave the command, encoding and operands at their defaults.
 */
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evap::cli {
namespace {

// Flattens a parse result into one comparable value; the defaults are what a line with no
// arguments gets.
struct Parsed {
  Command command = Command::kCalculate;
  Encoding encoding = Encoding::kUtf8;
  std::vector<std::string> operands;
  std::string error;  // empty when the arguments are accepted

  bool operator==(const Parsed&) const = default;
};

// A refusal carries only its message; the other fields keep their defaults so the value equals
// what Parse builds for an error.
Parsed Refused(std::string error) {
  Parsed parsed;
  parsed.error = std::move(error);
  return parsed;
}

Parsed Parse(const std::vector<const char*>& arguments) {
  Result<Options> options = ParseArguments(arguments);
  if (!options) return Refused(options.error().message);
  // Fields in declaration order: command, encoding, the operands copied into owned strings, and an
  // empty error for an accepted line.
  return {options->command, options->encoding,
          std::vector<std::string>(options->operands.begin(), options->operands.end()), ""};
}

TEST(ArgumentsTest, TellsOptionsFromValues) {
  constexpr auto kCalc = Command::kCalculate;
  constexpr auto kUtf8 = Encoding::kUtf8;
  struct Row {
    std::vector<const char*> arguments;
    Parsed expected;
    const char* why;
  };
  // The rows pin down these rules: a dash followed by a letter is an option, and any other text
  // with a dash is a value. Only the first "--" ends the options. --help and --version win over
  // count errors and over --csv, but an unknown option still refuses the line. At most four values
  // are taken, and --csv takes at most one file.
  const Row rows[] = {
      {{}, {kCalc, kUtf8, {}, ""}, "no values: all four empty"},
      {{"2.7", "53.5", "98.7", "165.3"},
       {kCalc, kUtf8, {"2.7", "53.5", "98.7", "165.3"}, ""},
       "four values"},
      {{"-1", "-0", "-.5", "-"},
       {kCalc, kUtf8, {"-1", "-0", "-.5", "-"}, ""},
       "negative numbers and a lone dash are values"},
      {{"－１", "--5", "-+1"},
       {kCalc, kUtf8, {"－１", "--5", "-+1"}, ""},
       "no letter after the dashes: values"},
      {{"1", "--gbk", "2"}, {kCalc, Encoding::kGbk, {"1", "2"}, ""}, "options among values"},
      {{"--", "-e5", "--csv"}, {kCalc, kUtf8, {"-e5", "--csv"}, ""}, "'--' ends the options"},
      {{"--", "--"}, {kCalc, kUtf8, {"--"}, ""}, "only the first '--' is special"},
      {{"--csv"}, {Command::kCsv, kUtf8, {}, ""}, "CSV from the standard input"},
      {{"--gbk", "--csv", "data.csv"},
       {Command::kCsv, Encoding::kGbk, {"data.csv"}, ""},
       "a GBK file"},
      {{"--csv", "--", "-odd.csv"},
       {Command::kCsv, kUtf8, {"-odd.csv"}, ""},
       "a file name that starts with a dash"},
      {{"1", "2", "--help", "--bogus"},
       Refused("unknown option '--bogus' (a value that starts with a dash and a letter must "
               "follow '--')"),
       "an unknown option is an error even beside --help"},
      {{"-e5"},
       Refused("unknown option '-e5' (a value that starts with a dash and a letter "
               "must follow '--')"),
       "a dash and a letter is an option"},
      {{"1", "2", "3", "4", "5", "--help"},
       {Command::kHelp, kUtf8, {"1", "2", "3", "4", "5"}, ""},
       "--help wins over wrong counts"},
      {{"-h"}, {Command::kHelp, kUtf8, {}, ""}, "short help"},
      {{"--version", "--csv"}, {Command::kVersion, kUtf8, {}, ""}, "--version wins over --csv"},
      {{"1", "2", "3", "4", "5"},
       Refused("too many values: expected at most four (O2 T10 T50 T90), got 5"),
       "five values"},
      {{"--csv", "a.csv", "b.csv"}, Refused("--csv takes at most one file, got 2"), "two files"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(Parse(row.arguments), row.expected);
  }
}

}  // namespace
}  // namespace evap::cli
