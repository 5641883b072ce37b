/*
 * Splits a command line into arguments at spaces and tabs outside double quotes, and joins
 * arguments back into a line that splits into the same list. The split walks the text once,
 * tracking whether a quoted stretch is open. It also keeps the index of the last quote seen, which
 * goes into the error message.
 */
#include "platform/shell/command_line.h"

namespace evap::platform {

Result<std::vector<std::string>> SplitCommandLine(std::string_view line) {
  std::vector<std::string> arguments;
  std::string current;
  bool in_argument = false;
  bool quoted = false;
  std::size_t quote_at = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
      // If the loop ends still quoted, the last quote is the one that opened the stretch, so
      // quote_at is the index of the unclosed quote.
      quote_at = i;
      // A quote starts an argument on its own, so "" splits into one empty argument.
      in_argument = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (in_argument) arguments.push_back(std::move(current));
      current.clear();
      in_argument = false;
    } else {
      current += c;
      in_argument = true;
    }
  }
  if (quoted) {
    return Error{"command line: quote at " + std::to_string(quote_at) + " is never closed"};
  }
  if (in_argument) arguments.push_back(std::move(current));
  return arguments;
}

Result<std::string> JoinCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (argument.find('"') != std::string::npos) {
      return Error{"command line: argument " + argument + " holds a double quote"};
    }
    if (!line.empty()) line += ' ';
    const bool needs_quotes =
        argument.empty() || argument.find_first_of(" \t") != std::string::npos;
    line += needs_quotes ? "\"" + argument + "\"" : argument;
  }
  return line;
}

}  // namespace evap::platform
