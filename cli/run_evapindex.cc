/*
 * Runs the whole program behind main. RunEvapIndex parses the arguments and dispatches to help,
 * version, one calculation or a CSV batch, and each path returns an ExitStatus. Messages go to the
 * messages stream with an "evapindex:" prefix. Output failures become kOutputFailed and are silent
 * when the reader is gone. Input and file errors become kFailure.
 */
#include "cli/run_evapindex.h"

#include <array>
#include <string>

#include "calc/compute_index.h"
#include "cli/arguments.h"
#include "cli/csv_batch.h"
#include "cli/fd_stream.h"

namespace evap::cli {
namespace {

void Say(ByteWriter& writer, const std::string& message) {
  // The status of a message write is dropped, since there is nowhere left to report it.
  static_cast<void>(writer.Write(message));
}

ExitStatus Written(Status written, ByteWriter& output, ByteWriter& messages) {
  if (written) return ExitStatus::kSuccess;
  // Nothing is said when the reader has gone away, as with "| head".
  if (!output.ReaderGone()) Say(messages, "evapindex: " + written.error().message + "\n");
  return ExitStatus::kOutputFailed;
}

ExitStatus CalculateOnce(const Options& options, Console console) {
  std::array<std::string, 4> texts;
  // Fewer than four operands leave the remaining texts empty.
  for (std::size_t i = 0; i < options.operands.size(); ++i) {
    Status text = ToInputText(options.operands[i], Quoting::kPlain, options.encoding, texts[i]);
    if (!text) {
      static constexpr std::array<const char*, 4> kNames = {"O2", "T10", "T50", "T90"};
      Say(console.messages, "evapindex: value " + std::to_string(i + 1) + " (" + kNames[i] +
                                "): " + text.error().message + " (use --gbk for GBK text)\n");
      return ExitStatus::kFailure;
    }
  }
  const calc::NumberText index = calc::ComputeIndexText(texts[0].c_str(), texts[1].c_str(),
                                                        texts[2].c_str(), texts[3].c_str());
  return Written(console.output.Write(index.str() + "\n"), console.output, console.messages);
}

ExitStatus CsvBatch(const Options& options, Console console) {
  // No file operand, or "-", means the standard input.
  if (options.operands.empty() || options.operands[0] == "-") {
    return RunCsvBatch({console.input, "standard input", console.output, console.messages},
                       options.encoding);
  }
  const std::string path(options.operands[0]);
  Result<FdReader> file = FdReader::Open(path);
  if (!file) {
    Say(console.messages, "evapindex: " + file.error().message + "\n");
    return ExitStatus::kFailure;
  }
  return RunCsvBatch({*file, path, console.output, console.messages}, options.encoding);
}

}  // namespace

ExitStatus RunEvapIndex(std::span<const char* const> arguments, Console console) {
  Result<Options> options = ParseArguments(arguments);
  if (!options) {
    Say(console.messages, "evapindex: " + options.error().message +
                              "\nTry 'evapindex --help' for more information.\n");
    return ExitStatus::kFailure;
  }
  switch (options->command) {
    case Command::kHelp:
      return Written(console.output.Write(HelpText()), console.output, console.messages);
    case Command::kVersion:
      return Written(console.output.Write("evapindex " EVAP_VERSION "\n"), console.output,
                     console.messages);
    case Command::kCsv:
      return CsvBatch(*options, console);
    case Command::kCalculate:
      break;
  }
  return CalculateOnce(*options, console);
}

}  // namespace evap::cli
