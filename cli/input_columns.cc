/*
 * Locates the four input columns in a CSV header. Each header field is trimmed of spaces and tabs
 * and compared, case-insensitively, with every name in InputColumns::kNames. A name found twice,
 * or any name not found, ends the search with an error. Otherwise the caller gets each column's
 * index and the field count that every row must match.
 */
#include "cli/input_columns.h"

#include <cstdint>
#include <string>

namespace evap::cli {
namespace {

// No real field index can equal SIZE_MAX, so it marks a name not yet found.
constexpr std::size_t kNotFound = SIZE_MAX;

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view field, std::string_view name) {
  if (field.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = field[i];
    // Only the field is upcased, since kNames is all uppercase; "o2" matches O2, and bytes outside
    // a–z are compared as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != name[i]) return false;
  }
  return true;
}

// Missing names are listed in kNames order, for example "T50, T90".
std::string MissingColumns(const std::array<std::size_t, 4>& index) {
  std::string missing;
  for (std::size_t i = 0; i < index.size(); ++i) {
    if (index[i] != kNotFound) continue;
    if (!missing.empty()) missing += ", ";
    missing += InputColumns::kNames[i];
  }
  return "the header has no column " + missing + " (it needs O2, T10, T50 and T90)";
}

}  // namespace

Result<InputColumns> FindInputColumns(const CsvRow& header) {
  InputColumns columns;
  columns.index.fill(kNotFound);
  columns.field_count = header.fields.size();
  for (std::size_t field = 0; field < header.fields.size(); ++field) {
    const std::string_view name = Trim(header.FieldBytes(field));
    for (std::size_t i = 0; i < InputColumns::kNames.size(); ++i) {
      if (!SameName(name, InputColumns::kNames[i])) continue;
      // Column numbers in the message count from 1.
      if (columns.index[i] != kNotFound) {
        return Error{"the header names column " + std::string(InputColumns::kNames[i]) +
                     " twice (columns " + std::to_string(columns.index[i] + 1) + " and " +
                     std::to_string(field + 1) + ")"};
      }
      columns.index[i] = field;
    }
  }
  for (const std::size_t index : columns.index) {
    if (index == kNotFound) return Error{MissingColumns(columns.index)};
  }
  return columns;
}

}  // namespace evap::cli
