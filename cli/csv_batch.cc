/*
 * Runs one CSV batch as an object holding the reader, the buffered output and the input column
 * positions found in the header. Run calls Start once, which consumes the empty lines and the
 * header and appends nothing until every header check has passed. Each later row goes to Process,
 * which either appends it with its index or leaves it out with a message. Every path after a
 * successful Start ends in Finish, so the output is flushed before the exit status is chosen.
 */
#include "cli/csv_batch.h"

#include <array>
#include <string>

#include "calc/compute_index.h"
#include "cli/input_columns.h"
#include "cli/output_buffer.h"

namespace evap::cli {
namespace {

class CsvBatch {
 public:
  CsvBatch(const CsvBatchStreams& streams, Encoding encoding, CsvLimits limits)
      : streams_(streams),
        encoding_(encoding),
        reader_(streams.input, limits),
        output_(streams.output) {}

  ExitStatus Run() {
    if (Status started = Start(); !started) {
      Report(started.error().message);
      return ExitStatus::kFailure;
    }
    for (;;) {
      Result<CsvRow> row = reader_.Next();
      if (!row) {
        Report(row.error().message);
        return Finish(ExitStatus::kFailure);
      }
      if (row->kind == CsvRowKind::kEnd) break;
      Process(*row);
      // Once the output has failed, reading stops; Finish then turns the failed flush into
      // kOutputFailed.
      if (output_.failed()) break;
    }
    if (rows_left_out_ > 0) {
      Report(Place() + std::to_string(rows_left_out_) + " malformed row" +
             (rows_left_out_ == 1 ? " was" : "s were") + " left out");
    }
    // kRowsLeftOut is returned only if the flush succeeds; a failed flush makes the status
    // kOutputFailed instead.
    return Finish(rows_left_out_ > 0 ? ExitStatus::kRowsLeftOut : ExitStatus::kSuccess);
  }

 private:
  // Reads the header, finds the input columns and writes the header out.
  Status Start() {
    // Held back rather than appended, so a rejected header leaves the output untouched; once
    // accepted they are written after the byte-order mark, in input order.
    std::string empty_lines;  // the line breaks of empty lines before the header
    Result<CsvRow> header = reader_.Next();
    for (; header && header->IsEmptyLine(); header = reader_.Next()) {
      empty_lines += header->line_break;
    }
    if (!header) return header.error();
    if (header->kind == CsvRowKind::kEnd) {
      return Error{Place() + "no header row (it needs the columns O2, T10, T50 and T90)"};
    }
    if (header->kind == CsvRowKind::kMalformed) {
      return Error{Place(header->line) + "malformed header row: " + std::string(header->problem)};
    }
    // Checked only after the header has been read, because the reader knows about the mark only
    // once Next has run.
    if (encoding_ == Encoding::kGbk && reader_.had_byte_order_mark()) {
      return Error{Place() + "starts with a UTF-8 byte-order mark; it is UTF-8, not GBK"};
    }
    Result<InputColumns> columns = FindInputColumns(*header);
    if (!columns) return Error{Place(header->line) + columns.error().message};
    columns_ = *columns;
    if (reader_.had_byte_order_mark()) output_.Append("\xEF\xBB\xBF");
    output_.Append(empty_lines);
    output_.Append(header->bytes);
    output_.Append(",DI");
    output_.Append(header->line_break);
    return {};
  }

  void Process(const CsvRow& row) {
    if (row.kind == CsvRowKind::kMalformed) return LeaveOut(row.line, row.problem);
    if (row.IsEmptyLine()) return output_.Append(row.line_break);
    if (row.fields.size() != columns_.field_count) {
      return LeaveOut(row.line, "the row has " + std::to_string(row.fields.size()) +
                                    " fields, the header has " +
                                    std::to_string(columns_.field_count));
    }
    // Each input column is looked up through columns_.index and converted into its reused string
    // in texts_; the first one that fails leaves out the whole row, so a row is written only when
    // all four convert.
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      const std::size_t field = columns_.index[i];
      const Quoting quoting = row.fields[field].quoted ? Quoting::kQuoted : Quoting::kPlain;
      Status text = ToInputText(row.FieldBytes(field), quoting, encoding_, texts_[i]);
      if (!text) {
        return LeaveOut(row.line, "field " + std::string(InputColumns::kNames[i]) + ": " +
                                      text.error().message);
      }
    }
    const calc::NumberText index = calc::ComputeIndexText(texts_[0].c_str(), texts_[1].c_str(),
                                                          texts_[2].c_str(), texts_[3].c_str());
    output_.Append(row.bytes);
    output_.Append(',');
    output_.Append(index.view());
    output_.Append(row.line_break);
  }

  void LeaveOut(std::size_t line, std::string_view problem) {
    ++rows_left_out_;
    Report(Place(line) + std::string(problem));
  }

  ExitStatus Finish(ExitStatus status) {
    Status flushed = output_.Flush();
    if (flushed) return status;
    // With the reader gone the failure stays silent, but the status is still kOutputFailed.
    if (!streams_.output.ReaderGone()) Report(flushed.error().message);
    return ExitStatus::kOutputFailed;
  }

  std::string Place() const { return std::string(streams_.input_name) + ": "; }
  std::string Place(std::size_t line) const {
    return Place() + "line " + std::to_string(line) + ": ";
  }

  void Report(const std::string& message) {
    static_cast<void>(streams_.messages.Write("evapindex: " + message + "\n"));
  }

  const CsvBatchStreams& streams_;
  Encoding encoding_;
  CsvReader reader_;
  OutputBuffer output_;
  InputColumns columns_;
  std::array<std::string, 4> texts_;
  std::size_t rows_left_out_ = 0;
};

}  // namespace

ExitStatus RunCsvBatch(const CsvBatchStreams& streams, Encoding encoding, CsvLimits limits) {
  return CsvBatch(streams, encoding, limits).Run();
}

}  // namespace evap::cli
