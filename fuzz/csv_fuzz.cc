// Arbitrary bytes through the CSV reader and the whole CSV batch: no crash, no
// read out of bounds, and the reader's rows put together give back the input.
//
// The first byte chooses the encoding and how small the reads are; the limits
// are small so that long rows and buffer growth are reached quickly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/check.h"
#include "cli/csv_batch.h"
#include "cli/csv_reader.h"
#include "cli/memory_stream.h"

namespace {

constexpr evap::cli::CsvLimits kLimits{.block_size = 16, .max_row_bytes = 300};

void CheckRows(std::string_view input, std::size_t chunk) {
  using evap::cli::CsvRowKind;
  evap::cli::MemoryReader bytes(input, chunk);
  evap::cli::CsvReader reader(bytes, kLimits);
  std::string joined;
  bool malformed = false;
  std::size_t line = 1;
  for (;;) {
    evap::Result<evap::cli::CsvRow> row = reader.Next();
    EVAP_CHECK(row.ok());
    if (row->kind == CsvRowKind::kEnd) break;
    EVAP_CHECK(row->line >= line);
    line = row->line;
    if (row->kind == CsvRowKind::kMalformed) {
      malformed = true;
      continue;
    }
    std::size_t previous_end = 0;
    for (const evap::cli::CsvField& field : row->fields) {
      EVAP_CHECK(previous_end <= field.begin && field.begin <= field.end);
      EVAP_CHECK(field.end <= row->bytes.size());
      previous_end = field.end;
    }
    joined.append(row->bytes);
    joined.append(row->line_break);
  }
  if (!malformed) {
    EVAP_CHECK((reader.had_byte_order_mark() ? "\xEF\xBB\xBF" + joined : joined) == input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t chunk = 1 + (control & 0x1F);
  CheckRows(input, chunk);

  const auto encoding = control & 0x80 ? evap::cli::Encoding::kGbk : evap::cli::Encoding::kUtf8;
  evap::cli::MemoryReader bytes(input, chunk);
  evap::cli::NullWriter output;
  evap::cli::NullWriter messages;
  static_cast<void>(
      evap::cli::RunCsvBatch({bytes, "fuzz.csv", output, messages}, encoding, kLimits));
  return 0;
}
