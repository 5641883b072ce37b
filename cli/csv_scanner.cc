/*
 * Finds where the next CSV row at the start of a buffer ends and where its fields lie. The answer
 * is a whole row, a request for more bytes, or a malformed stretch to skip. ScanCsvRow builds a
 * one-shot RowScanner whose cursor pos_ only moves forward. Scan alternates PlainField and
 * QuotedField, which append offsets to the caller's vector and return nullopt while a consumed
 * comma says another field follows. RowEnd, NeedMore, Malformed and Unclosed build the final
 * answer.
 */
#include "cli/csv_scanner.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/check.h"

namespace evap::cli {
namespace {

// Walks one row field by field.  Each field step either consumes the comma
// after its field (nullopt: another field follows) or ends the scan.
class RowScanner {
 public:
  RowScanner(std::string_view data, InputEnd end, std::vector<CsvField>& fields)
      : data_(data), final_(end == InputEnd::kFinal), fields_(fields) {}

  ScannedRow Scan() {
    fields_.clear();
    for (;;) {
      // A quote counts only as a field's first byte. When pos_ is already at the end, the row
      // ended in a comma, and PlainField chooses between an empty last field and kNeedMore.
      bool quoted = pos_ < data_.size() && data_[pos_] == '"';
      std::optional<ScannedRow> done = quoted ? QuotedField() : PlainField();
      if (done) return *done;
    }
  }

 private:
  std::optional<ScannedRow> PlainField() {
    const std::size_t begin = pos_;
    for (; pos_ < data_.size(); ++pos_) {
      const char c = data_[pos_];
      if (c == ',') {
        fields_.push_back({begin, pos_, false});
        ++pos_;
        return std::nullopt;
      }
      if (c == '\n') {
        std::size_t end = pos_;
        // The CR of a CRLF belongs to neither the field nor the row: for "a\r\n" the field is
        // [0,1), row_length is 1 and consumed is 3.
        if (end > begin && data_[end - 1] == '\r') --end;
        fields_.push_back({begin, end, false});
        return RowEnd(end, pos_ + 1);
      }
      if (c == '"') return Malformed(pos_, "a quote inside a field that does not start with one");
    }
    // Without kFinal the field may go on in later bytes; the fields gathered so far are cleared by
    // the next call.
    if (!final_) return NeedMore();
    fields_.push_back({begin, pos_, false});
    return RowEnd(pos_, pos_);
  }

  std::optional<ScannedRow> QuotedField() {
    const std::size_t begin = ++pos_;
    for (;;) {
      const void* quote = std::memchr(data_.data() + pos_, '"', data_.size() - pos_);
      const std::size_t stop =
          quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - data_.data())
                : data_.size();
      // LF bytes inside quotes belong to the row, so they are added to its line count.
      line_breaks_ += static_cast<std::size_t>(
          std::count(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                     data_.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
      if (quote == nullptr) return final_ ? Unclosed() : NeedMore();
      // A quote at the very end may be the first half of a doubled one.
      if (stop + 1 == data_.size() && !final_) return NeedMore();
      // A doubled quote stays in the field: in "a""b" the pair is skipped, the next quote closes
      // the field, and its offsets cover a""b.
      if (stop + 1 < data_.size() && data_[stop + 1] == '"') {
        pos_ = stop + 2;
        continue;
      }
      fields_.push_back({begin, stop, true});
      pos_ = stop + 1;
      return AfterClosingQuote();
    }
  }

  std::optional<ScannedRow> AfterClosingQuote() {
    if (pos_ == data_.size()) return final_ ? RowEnd(pos_, pos_) : NeedMore();
    const char c = data_[pos_];
    if (c == ',') {
      ++pos_;
      return std::nullopt;
    }
    if (c == '\n') return RowEnd(pos_, pos_ + 1);
    // A CR as the last byte may be the first half of a CRLF still to come.
    if (c == '\r' && pos_ + 1 == data_.size() && !final_) return NeedMore();
    if (c == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') {
      return RowEnd(pos_, pos_ + 2);
    }
    return Malformed(pos_, "text after the closing quote of a field");
  }

  ScannedRow RowEnd(std::size_t row_length, std::size_t consumed) const {
    // A row ended by the end of final input consumes no line break, so it adds no LF.
    const bool line_break = consumed > row_length;
    return {ScanOutcome::kRow, row_length, consumed, line_breaks_ + (line_break ? 1 : 0), {}};
  }

  static ScannedRow NeedMore() { return {}; }

  // The fault at `at` spoils the rest of its line; the scan resumes after it.
  std::optional<ScannedRow> Malformed(std::size_t at, std::string_view problem) const {
    const std::size_t newline = data_.find('\n', at);
    // The skip runs to the end of the line, so that end must be seen first.
    if (newline == std::string_view::npos && !final_) return NeedMore();
    const std::size_t consumed = newline == std::string_view::npos ? data_.size() : newline + 1;
    const auto line_breaks = static_cast<std::size_t>(
        std::count(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(consumed), '\n'));
    return ScannedRow{ScanOutcome::kMalformed, 0, consumed, line_breaks, problem};
  }

  // A quote opened and never closed: only the row's first line is given up.
  ScannedRow Unclosed() const {
    // Searching from the row's start rather than from the quote gives up only the row's first line
    // and discards the LF count gathered inside the quotes.
    const std::size_t newline = data_.find('\n');
    const std::size_t consumed = newline == std::string_view::npos ? data_.size() : newline + 1;
    return {ScanOutcome::kMalformed, 0, consumed, newline == std::string_view::npos ? 0u : 1u,
            "a quoted field is not closed"};
  }

  std::string_view data_;
  bool final_;
  std::vector<CsvField>& fields_;
  std::size_t pos_ = 0;
  std::size_t line_breaks_ = 0;
};

}  // namespace

ScannedRow ScanCsvRow(std::string_view data, InputEnd end, std::vector<CsvField>& fields) {
  EVAP_CHECK(!data.empty());
  return RowScanner(data, end, fields).Scan();
}

}  // namespace evap::cli
