// Arbitrary bytes as the command line of evapindex (arguments between NUL
// bytes): no crash, no read out of bounds; the options read agree with the
// arguments; the whole program on them ends with one of its statuses and
// says something, reading its standard input from the fuzzer's bytes, never
// a file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/check.h"
#include "cli/arguments.h"
#include "cli/memory_stream.h"
#include "cli/run_evapindex.h"

namespace {

using namespace evap::cli;

// The options name only the values and the file that were given, no more
// than a calculation or a batch takes (help and version look at none).
void CheckOptions(const Options& options, const std::vector<std::string>& arguments) {
  if (options.command == Command::kCalculate) EVAP_CHECK(options.operands.size() <= 4);
  if (options.command == Command::kCsv) EVAP_CHECK(options.operands.size() <= 1);
  for (const std::string_view operand : options.operands) {
    bool found = false;
    for (const std::string& argument : arguments)
      found = found || argument == operand;
    EVAP_CHECK(found);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first stretch is standard input, the others the arguments.
  std::vector<std::string> stretches;
  for (std::size_t start = 0;;) {
    const std::size_t end = bytes.find('\0', start);
    stretches.emplace_back(bytes.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::string input = stretches.front();
  const std::vector<std::string> arguments(stretches.begin() + 1, stretches.end());
  std::vector<const char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(argument.c_str());

  evap::Result<Options> options = ParseArguments(argv);
  if (!options.ok()) {
    EVAP_CHECK(!options.error().message.empty());
  } else {
    CheckOptions(*options, arguments);
    // A named file would be opened: only the standard input is read here.
    const bool names_a_file = options->command == Command::kCsv && !options->operands.empty() &&
                              options->operands.front() != "-";
    if (names_a_file) return 0;
  }

  MemoryReader in(input, 7);
  StringWriter out;
  StringWriter messages;
  const ExitStatus status = RunEvapIndex(argv, {in, out, messages});
  EVAP_CHECK(status == ExitStatus::kSuccess || status == ExitStatus::kRowsLeftOut ||
             status == ExitStatus::kFailure);
  EVAP_CHECK(!out.text().empty() || !messages.text().empty() ||
             (options.ok() && options->command == Command::kCsv));
  return 0;
}
