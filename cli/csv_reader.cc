/*
 * Keeps one growable buffer whose unread window is [begin_, end_) and hands out rows as views into
 * it. Next runs Start once, then asks ScanCsvRow to split a row from the unread bytes; when the
 * scan needs more, Refill moves the unread bytes to the front and reads another block, doubling
 * the buffer only when the window fills it. Because Refill moves bytes, the views of one row are
 * invalid after the next call.
 */
#include "cli/csv_reader.h"

#include <cstring>

#include "base/check.h"

namespace evap::cli {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

CsvReader::CsvReader(ByteReader& input, CsvLimits limits)
    : input_(input),
      limits_(limits),
      buffer_(limits.block_size),
      too_long_("the row is longer than " + std::to_string(limits.max_row_bytes) + " bytes") {
  EVAP_CHECK(limits.block_size > 0 && limits.max_row_bytes > 0);
  fields_.reserve(64);
}

Result<CsvRow> CsvReader::Next() {
  if (!started_) {
    if (Status started = Start(); !started) return started.error();
  }
  for (;;) {
    if (skipping_line_) SkipRestOfLine();
    if (begin_ == end_) {
      if (at_end_) return CsvRow{};
      if (Status read = Refill(); !read) return read.error();
      continue;
    }
    const InputEnd end = at_end_ ? InputEnd::kFinal : InputEnd::kMoreMayFollow;
    const ScannedRow scanned = ScanCsvRow(Unread(), end, fields_);
    if (scanned.outcome != ScanOutcome::kNeedMore) return Take(scanned);
    // The cap is checked only when the scan asks for more, so the buffer stops doubling once the
    // unread window reaches max_row_bytes, while a longer row that completes within one read is
    // still taken.
    if (end_ - begin_ >= limits_.max_row_bytes) return TooLong();
    if (Status read = Refill(); !read) return read.error();
  }
}

Status CsvReader::Start() {
  started_ = true;
  // A read may return fewer bytes than the mark has, so Start keeps reading until three bytes are
  // buffered or the input ends.
  while (end_ < kByteOrderMark.size() && !at_end_) {
    if (Status read = Refill(); !read) return read;
  }
  if (Unread().starts_with(kByteOrderMark)) {
    had_byte_order_mark_ = true;
    begin_ += kByteOrderMark.size();
  }
  return {};
}

// Moves the unread bytes to the front, makes room when they fill the buffer,
// and reads once.
Status CsvReader::Refill() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  Result<std::size_t> read = input_.Read(std::span(buffer_).subspan(end_));
  if (!read) return read.error();
  EVAP_CHECK(*read <= buffer_.size() - end_);
  if (*read == 0) at_end_ = true;
  end_ += *read;
  return {};
}

CsvRow CsvReader::Take(const ScannedRow& scanned) {
  CsvRow row;
  row.line = line_;
  const std::string_view unread = Unread();
  if (scanned.outcome == ScanOutcome::kRow) {
    row.kind = CsvRowKind::kRow;
    row.bytes = unread.substr(0, scanned.row_length);
    row.line_break = unread.substr(scanned.row_length, scanned.consumed - scanned.row_length);
    row.fields = fields_;
  } else {
    row.kind = CsvRowKind::kMalformed;
    row.problem = scanned.problem;
  }
  begin_ += scanned.consumed;
  line_ += scanned.line_breaks;
  return row;
}

// Gives up the row at the front and everything up to the end of its first line.
CsvRow CsvReader::TooLong() {
  CsvRow row;
  row.kind = CsvRowKind::kMalformed;
  row.line = line_;
  row.problem = too_long_;
  // The flag stays set until a newline is found, so later calls keep discarding refilled bytes of
  // the same line.
  skipping_line_ = true;
  SkipRestOfLine();
  return row;
}

void CsvReader::SkipRestOfLine() {
  const std::size_t newline = Unread().find('\n');
  if (newline == std::string_view::npos) {
    begin_ = end_;
    return;
  }
  begin_ += newline + 1;
  line_ += 1;
  skipping_line_ = false;
}

}  // namespace evap::cli
