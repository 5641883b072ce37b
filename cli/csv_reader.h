#pragma once

// CsvReader: the rows of a CSV input one at a time, read in big blocks and
// split by ScanCsvRow without copying a field.
//
//     CsvReader reader(input);
//     for (;;) {
//       Result<CsvRow> row = reader.Next();
//       if (!row) ...                      // the input could not be read
//       if (row->kind == CsvRowKind::kEnd) break;
//       ...                                // row->bytes, row->fields, row->line
//     }
//
// A leading UTF-8 byte-order mark is taken off the first row and remembered.
// A row longer than the limit is reported as malformed, and reading resumes on
// the line after its first one; so memory stays bounded whatever the input.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/byte_stream.h"
#include "cli/csv_scanner.h"

namespace evap::cli {

enum class CsvRowKind { kRow, kMalformed, kEnd };

// One row.  The views point into the reader and stay valid until its next
// Next().
struct CsvRow {
  CsvRowKind kind = CsvRowKind::kEnd;
  std::size_t line = 0;              // the line the row starts on, from 1
  std::string_view bytes;            // kRow: the row without its line break
  std::string_view line_break;       // kRow: "\n", "\r\n", or "" at the end of the input
  std::span<const CsvField> fields;  // kRow: offsets into `bytes`
  std::string_view problem;          // kMalformed: what is wrong with it

  // The bytes of a field as they stand between its quotes, if it has them.
  std::string_view FieldBytes(std::size_t index) const {
    return bytes.substr(fields[index].begin, fields[index].end - fields[index].begin);
  }
  // An empty line: no bytes at all before its line break.
  bool IsEmptyLine() const { return kind == CsvRowKind::kRow && bytes.empty(); }
};

struct CsvLimits {
  std::size_t block_size = std::size_t{1} << 20;      // bytes asked for per read
  std::size_t max_row_bytes = std::size_t{16} << 20;  // longer rows are malformed
};

class CsvReader {
 public:
  explicit CsvReader(ByteReader& input, CsvLimits limits = {});

  // The next row; an error only when the input cannot be read.
  [[nodiscard]] Result<CsvRow> Next();

  // True when the input began with the UTF-8 byte-order mark EF BB BF.  Known
  // once Next() has been called.
  bool had_byte_order_mark() const { return had_byte_order_mark_; }

 private:
  [[nodiscard]] Status Start();
  [[nodiscard]] Status Refill();
  CsvRow Take(const ScannedRow& scanned);
  CsvRow TooLong();
  void SkipRestOfLine();
  std::string_view Unread() const { return {buffer_.data() + begin_, end_ - begin_}; }

  ByteReader& input_;
  CsvLimits limits_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // end of the bytes read so far
  bool at_end_ = false;    // the input has no more bytes
  bool started_ = false;
  bool skipping_line_ = false;
  bool had_byte_order_mark_ = false;
  std::size_t line_ = 1;
  std::vector<CsvField> fields_;
  std::string too_long_;
};

}  // namespace evap::cli
