#pragma once

// RunEvapIndex: the whole of the evapindex program behind main(), on streams
// that tests can replace.
//
//     evapindex 2.7 53.5 98.7 165.3    -> "571.35\n" on output, kSuccess
//     evapindex 1 2 3 4 5              -> usage message on messages, kFailure
//     evapindex --csv data.csv         -> see RunCsvBatch
//
// Values are UTF-8 unless --gbk says GBK; a value that is not valid UTF-8 is
// an error naming it (kFailure).  Missing values are empty texts.

#include <span>

#include "cli/byte_stream.h"
#include "cli/exit_status.h"

namespace evap::cli {

struct Console {
  ByteReader& input;
  ByteWriter& output;
  ByteWriter& messages;
};

// `arguments` are those after the program name.
[[nodiscard]] ExitStatus RunEvapIndex(std::span<const char* const> arguments, Console console);

}  // namespace evap::cli
