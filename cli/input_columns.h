#pragma once

// InputColumns: where the four inputs stand in the rows of a CSV batch, found
// from its header row.

#include <array>
#include <cstddef>

#include "base/result.h"
#include "cli/csv_reader.h"

namespace evap::cli {

struct InputColumns {
  // The column names, in the order the calculation takes its inputs.
  static constexpr std::array<std::string_view, 4> kNames = {"O2", "T10", "T50", "T90"};

  std::array<std::size_t, 4> index = {};  // field index of O2, T10, T50, T90
  std::size_t field_count = 0;            // fields of the header, so of every row
};

// Finds the columns named O2, T10, T50 and T90 in `header` (a kRow), letters in
// any case and spaces or tabs around the name ignored, quoted or not:
//
//     "Sample, o2 ,T10,T50,\"T90\"" -> index {1, 2, 3, 4}, field_count 5
//
// Errors: "the header has no column T50, T90 (it needs O2, T10, T50 and T90)";
// "the header names column O2 twice (columns 1 and 5)".
[[nodiscard]] Result<InputColumns> FindInputColumns(const CsvRow& header);

}  // namespace evap::cli
