#pragma once

// ScanCsvRow: finds the fields and the end of the next row of RFC 4180 CSV.
//
// A row is fields separated by commas and ended by a line break (LF or CRLF)
// or by the end of the input.  A field is either plain bytes without quotes,
// commas or line breaks, or enclosed in double quotes, where it may hold
// commas, line breaks and doubled quotes:
//
//     2.7,"53,5","say ""hi""",x\r\n   four fields; the row is 29 bytes, then CRLF
//
// A CR that is not followed by LF is an ordinary byte.  Bytes of 0x80 and above
// are never special, so UTF-8 and GBK text scan alike (no GBK trail byte is a
// quote, comma, CR or LF).
//
// What makes a row malformed: a quote inside a plain field, anything but a
// comma or line break after a closing quote, and a quoted field that is not
// closed before the end of the input.  A malformed row is skipped up to the end
// of the line on which the fault was found; an unclosed quote instead skips
// only the row's first line, so that one stray quote costs one row, not the
// rest of the file.

#include <cstddef>
#include <string_view>
#include <vector>

namespace evap::cli {

// One field of a row, as offsets into the row's bytes.  For a quoted field the
// offsets are those of the bytes between the quotes, doubled quotes still
// doubled.
struct CsvField {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool quoted = false;
};

// Whether more bytes may follow the ones handed to the scanner.
enum class InputEnd { kMoreMayFollow, kFinal };

enum class ScanOutcome {
  kRow,        // a whole row: `row_length` bytes, then its line break
  kNeedMore,   // the row may go on beyond the bytes given; call again with more
  kMalformed,  // a broken row; skip `consumed` bytes
};

struct ScannedRow {
  ScanOutcome outcome = ScanOutcome::kNeedMore;
  std::size_t row_length = 0;   // kRow: bytes of the row without its line break
  std::size_t consumed = 0;     // bytes taken, line break included
  std::size_t line_breaks = 0;  // LF bytes among the consumed ones
  std::string_view problem;     // kMalformed: what is wrong, for a message
};

// Scans the row at the start of `data` (which must not be empty) and fills
// `fields` (cleared first).  With InputEnd::kFinal the end of `data` ends the
// row and the input; otherwise a row that reaches the end of `data` gives
// kNeedMore.
ScannedRow ScanCsvRow(std::string_view data, InputEnd end, std::vector<CsvField>& fields);

}  // namespace evap::cli
