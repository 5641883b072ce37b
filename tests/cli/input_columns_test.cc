/*
 * Checks FindInputColumns, which finds the O2, T10, T50 and T90 columns in a CSV header row read
 * by CsvReader. Names match regardless of case, quotes, or spaces and tabs around them. A missing
 * or repeated name is an error that names every such column.
 */
#include "cli/input_columns.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/memory_stream.h"

namespace evap::cli {
namespace {

// The index of the four columns as "O2 T10 T50 T90 / fields", or the error.
std::string Find(std::string_view header) {
  MemoryReader input(header);
  CsvReader reader(input);
  Result<CsvRow> row = reader.Next();
  EXPECT_TRUE(row.ok() && row->kind == CsvRowKind::kRow);
  Result<InputColumns> columns = FindInputColumns(*row);
  if (!columns) return columns.error().message;
  std::string text;
  // Zero-based field positions in the fixed order O2, T10, T50, T90, then the number of fields in
  // the header.
  for (std::size_t index : columns->index)
    text += std::to_string(index) + " ";
  return text + "/ " + std::to_string(columns->field_count);
}

TEST(InputColumnsTest, FindsTheFourInputs) {
  struct Row {
    std::string header;
    std::string expected;
    const char* why;
  };
  // Error messages count columns from 1, while found positions count from 0: O2 at positions 0 and
  // 4 is reported as columns 1 and 5.
  const Row rows[] = {
      {"O2,T10,T50,T90\n", "0 1 2 3 / 4", "in order"},
      {"Sample, o2 ,t10,\"T50\",\t T90\t,Note\r\n", "1 2 3 4 / 6",
       "any case, spaces and tabs around, quoted, other columns"},
      {"T90,T50,T10,O2", "3 2 1 0 / 4", "any order"},
      {"\xD1\xF9\xC6\xB7,O2,T10,T50,T90\n", "1 2 3 4 / 5", "a GBK column name beside them"},
      {"O 2,T10,T50,T90,O2x\n", "the header has no column O2 (it needs O2, T10, T50 and T90)",
       "not the same name"},
      {"Sample,T10\n", "the header has no column O2, T50, T90 (it needs O2, T10, T50 and T90)",
       "every missing one named"},
      {"O2,T10,T50,T90,o2\n", "the header names column O2 twice (columns 1 and 5)",
       "a name twice is ambiguous"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(Find(row.header), row.expected);
  }
}

}  // namespace
}  // namespace evap::cli
