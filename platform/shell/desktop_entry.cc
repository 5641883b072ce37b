#include "platform/shell/desktop_entry.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace evap::platform {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The value of `key` in the [Desktop Entry] group, with the format's string
// escapes (\s \n \t \r \\) undone.
Result<std::string> ReadKey(std::string_view entry, std::string_view key) {
  bool in_group = false;
  while (!entry.empty()) {
    const std::size_t end = std::min(entry.find('\n'), entry.size());
    const std::string_view line = Trim(entry.substr(0, end));
    entry.remove_prefix(std::min(end + 1, entry.size()));
    if (!line.empty() && line.front() == '[') {
      in_group = line == "[Desktop Entry]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!in_group || equals == std::string_view::npos || Trim(line.substr(0, equals)) != key) {
      continue;
    }
    std::string value;
    const std::string_view raw = Trim(line.substr(equals + 1));
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '\\' || i + 1 == raw.size()) {
        value += raw[i];
        continue;
      }
      const char next = raw[++i];
      value += next == 's'   ? ' '
               : next == 'n' ? '\n'
               : next == 't' ? '\t'
               : next == 'r' ? '\r'
                             : next;
    }
    return value;
  }
  return Error{"desktop entry: no " + std::string(key) + " key in [Desktop Entry]"};
}

// Splits an Exec value: spaces separate; double quotes group, and inside them
// a backslash takes the next character literally.
Result<std::vector<std::string>> SplitExec(std::string_view exec) {
  std::vector<std::string> arguments;
  std::string current;
  bool in_argument = false;
  bool quoted = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted && c == '\\' && i + 1 < exec.size()) {
      current += exec[++i];
    } else if (c == '"') {
      quoted = !quoted;
      in_argument = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (in_argument) arguments.push_back(std::move(current));
      current.clear();
      in_argument = false;
    } else {
      current += c;
      in_argument = true;
    }
  }
  if (quoted) return Error{"desktop entry: Exec has an unclosed quote"};
  if (in_argument) arguments.push_back(std::move(current));
  return arguments;
}

// Drops field codes standing alone and turns "%%" into "%"; a field code
// inside a longer argument is dropped from it.
std::string WithoutFieldCodes(const std::string& argument) {
  std::string out;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    if (argument[i] != '%' || i + 1 == argument.size()) {
      out += argument[i];
    } else if (argument[++i] == '%') {
      out += '%';
    }
  }
  return out;
}

// A field code standing alone as an argument ("%u"; "%%" is none).
bool IsFieldCode(const std::string& argument) {
  return argument.size() == 2 && argument[0] == '%' && argument[1] != '%';
}

// The field codes that stand for the files or addresses to open.
bool IsTargetCode(const std::string& argument) {
  return argument == "%u" || argument == "%U" || argument == "%f" || argument == "%F";
}

}  // namespace

Result<ProgramCommand> CommandOfDesktopEntry(std::string_view entry) {
  auto exec = ReadKey(entry, "Exec");
  if (!exec) return exec.error();
  auto arguments = SplitExec(*exec);
  if (!arguments) return arguments.error();
  if (!arguments->empty() && IsFieldCode(arguments->front())) {
    return Error{"desktop entry: Exec starts with a field code"};
  }
  ProgramCommand command;
  std::optional<std::size_t> place;
  for (const std::string& argument : *arguments) {
    if (!IsFieldCode(argument)) {
      command.arguments.push_back(WithoutFieldCodes(argument));
    } else if (!place && IsTargetCode(argument)) {
      place = command.arguments.size();
    }
  }
  if (command.arguments.empty() || command.arguments.front().empty()) {
    return Error{"desktop entry: Exec names no program"};
  }
  command.target_place = place.value_or(command.arguments.size());
  return command;
}

}  // namespace evap::platform
