/*
 * Splits the command line into options and operands in one pass, then picks the command. Until
 * "--" is seen, each argument that LooksLikeOption accepts goes to TakeOption; everything else is
 * kept as an operand, a view into the caller's argument strings, which must outlive the Options.
 * Finish then chooses help before version before csv before calculate, and checks the operand
 * count only for csv and calculate, so "--help a b c d e" still succeeds.
 */
#include "cli/arguments.h"

#include <string>

namespace evap::cli {
namespace {

constexpr std::size_t kValueCount = 4;

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "-h", "--csv", "-x": a dash (or two) and a letter.  Numbers never look so.
bool LooksLikeOption(std::string_view argument) {
  // "--" alone has size 2 and is not an option here; ParseArguments has already taken it as the
  // end of options. "--5" and "-.5" fail the letter test and stay values.
  if (argument.starts_with("--")) return argument.size() > 2 && IsAsciiLetter(argument[2]);
  return argument.size() > 1 && argument[0] == '-' && IsAsciiLetter(argument[1]);
}

struct Flags {
  bool csv = false;
  bool gbk = false;
  bool help = false;
  bool version = false;
};

// Flags are only ever set, so repeating an option changes nothing, while the first unknown option
// ends parsing with its error.
Status TakeOption(std::string_view option, Flags& flags) {
  if (option == "--csv") {
    flags.csv = true;
  } else if (option == "--gbk") {
    flags.gbk = true;
  } else if (option == "--help" || option == "-h") {
    flags.help = true;
  } else if (option == "--version") {
    flags.version = true;
  } else {
    return Error{"unknown option '" + std::string(option) +
                 "' (a value that starts with a dash and a letter must follow '--')"};
  }
  return {};
}

Result<Options> Finish(const Flags& flags, std::vector<std::string_view> operands) {
  Options options;
  options.encoding = flags.gbk ? Encoding::kGbk : Encoding::kUtf8;
  options.operands = std::move(operands);
  if (flags.help) {
    options.command = Command::kHelp;
  } else if (flags.version) {
    options.command = Command::kVersion;
  } else if (flags.csv) {
    options.command = Command::kCsv;
    if (options.operands.size() > 1) {
      return Error{"--csv takes at most one file, got " + std::to_string(options.operands.size())};
    }
  } else if (options.operands.size() > kValueCount) {
    return Error{"too many values: expected at most four (O2 T10 T50 T90), got " +
                 std::to_string(options.operands.size())};
  }
  return options;
}

}  // namespace

Result<Options> ParseArguments(std::span<const char* const> arguments) {
  Flags flags;
  std::vector<std::string_view> operands;
  bool options_ended = false;
  for (const char* argument : arguments) {
    const std::string_view text(argument);
    if (!options_ended && text == "--") {
      options_ended = true;
    } else if (!options_ended && LooksLikeOption(text)) {
      if (Status taken = TakeOption(text, flags); !taken) return taken.error();
    } else {
      operands.push_back(text);
    }
  }
  return Finish(flags, std::move(operands));
}

}  // namespace evap::cli
