/*
 * Builds a command's argument list with the target inserted at its place, clamping that place so
 * the program stays first.
 */
#include "platform/shell/program_command.h"

#include <algorithm>
#include <iterator>

namespace evap::platform {

std::vector<std::string> ArgumentsWithTarget(const ProgramCommand& command,
                                             std::string_view target) {
  std::vector<std::string> arguments = command.arguments;
  if (target.empty()) return arguments;
  // Place 0 becomes 1; with three arguments, place 9 becomes 3, which puts the target last.
  const std::size_t place =
      std::min(std::max(command.target_place, std::size_t{1}), arguments.size());
  arguments.emplace(std::next(arguments.begin(), static_cast<std::ptrdiff_t>(place)), target);
  return arguments;
}

}  // namespace evap::platform
