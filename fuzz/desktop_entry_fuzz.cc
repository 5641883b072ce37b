// Arbitrary bytes as a desktop entry and as an Exec-style command line: no
// crash, no read out of bounds; an accepted entry names a program; a split
// command line joined again splits into the same arguments, and so do
// arbitrary arguments once joined.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/check.h"
#include "platform/shell/command_line.h"
#include "platform/shell/desktop_entry.h"
#include "platform/shell/program_command.h"

namespace {

using namespace evap::platform;

void CheckEntry(std::string_view entry) {
  evap::Result<ProgramCommand> command = CommandOfDesktopEntry(entry);
  if (!command.ok()) {
    EVAP_CHECK(!command.error().message.empty());
    return;
  }
  EVAP_CHECK(!command->arguments.empty());
  EVAP_CHECK(!command->arguments.front().empty());
  EVAP_CHECK(command->target_place >= 1);
  const std::vector<std::string> with_target =
      ArgumentsWithTarget(*command, "https://example.org/");
  EVAP_CHECK(with_target.size() == command->arguments.size() + 1);
  EVAP_CHECK(with_target.front() == command->arguments.front());
}

void CheckRoundTrip(const std::vector<std::string>& arguments) {
  evap::Result<std::string> joined = JoinCommandLine(arguments);
  if (!joined.ok()) return;
  evap::Result<std::vector<std::string>> again = SplitCommandLine(*joined);
  EVAP_CHECK(again.ok());
  EVAP_CHECK(*again == arguments);
}

// The bytes as arguments, one per stretch between NUL bytes.
std::vector<std::string> ArgumentsOf(std::string_view bytes) {
  std::vector<std::string> arguments;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find('\0', start);
    arguments.emplace_back(bytes.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckEntry(bytes);
  evap::Result<std::vector<std::string>> split = SplitCommandLine(bytes);
  if (split.ok()) CheckRoundTrip(*split);
  CheckRoundTrip(ArgumentsOf(bytes));
  return 0;
}
