#pragma once

// RunCsvBatch: the index of every row of a CSV input, appended as a DI column.
//
//     O2,T10,T50,T90\r\n             ->   O2,T10,T50,T90,DI\r\n
//     2.7,53.5,98.7,165.3\r\n        ->   2.7,53.5,98.7,165.3,571.35\r\n
//     "2,7",53.5,,\n                 ->   "2,7",53.5,,,102.25\n
//
// The header is the first line that is not empty; its columns O2, T10, T50
// and T90 (see FindInputColumns) are the inputs.  Every row is written byte
// for byte as it was read, with "," and its DI put before its line break; a
// byte-order mark and empty lines are kept.  DI texts are ASCII, so the output
// keeps the input's encoding.
//
// A malformed row is reported on `messages` as "NAME: line 7: what is wrong"
// and left out; the batch then ends with kRowsLeftOut.  A header without the
// input columns, a malformed header, an input that cannot be read, or (with
// Encoding::kGbk) an input that starts with a UTF-8 byte-order mark end it
// with kFailure, nothing written when the header is at fault.  An output that
// cannot be written ends it with kOutputFailed, quietly when nobody reads it.

#include <string_view>

#include "cli/byte_stream.h"
#include "cli/csv_reader.h"
#include "cli/exit_status.h"
#include "cli/input_text.h"

namespace evap::cli {

struct CsvBatchStreams {
  ByteReader& input;
  std::string_view input_name;  // for messages: a file name or "standard input"
  ByteWriter& output;
  ByteWriter& messages;
};

[[nodiscard]] ExitStatus RunCsvBatch(const CsvBatchStreams& streams, Encoding encoding,
                                     CsvLimits limits = {});

}  // namespace evap::cli
