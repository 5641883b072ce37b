#pragma once

// The command line of evapindex.
//
// Options are the long names --csv, --gbk, --help and --version (and -h).  An
// argument is taken for an option only when it starts with "--" or "-" and a
// letter; every other argument is a value, so "-1", "-.5", "-0", "-" and
// "－１" are values.  "--" ends the options: everything after it is a value.
// Options may stand anywhere before "--":
//
//     evapindex 2.7 53.5 98.7 165.3       calculate once
//     evapindex -1 -- -e5                 O2 "-1", T10 "-e5"
//     evapindex --gbk --csv data.csv      a CSV batch on a GBK file

#include <span>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "cli/input_text.h"

namespace evap::cli {

enum class Command { kCalculate, kCsv, kHelp, kVersion };

struct Options {
  Command command = Command::kCalculate;
  Encoding encoding = Encoding::kUtf8;
  // kCalculate: up to four values (O2, T10, T50, T90); missing ones are empty.
  // kCsv: at most one file name; none, or "-", is the standard input.
  std::vector<std::string_view> operands;
};

// Reads the arguments after the program name.  Errors (for the usage message):
// "unknown option '--cvs'", "too many values: ...", "--csv takes one file ...".
[[nodiscard]] Result<Options> ParseArguments(std::span<const char* const> arguments);

// The text of --help.
std::string_view HelpText();

}  // namespace evap::cli
