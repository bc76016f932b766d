// Comma-separated lines: a field holding a comma, a quote or a line break is quoted, with its
// quotes doubled.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace navdata {

using CsvRow = std::vector<std::string>;

std::string csvLine(const CsvRow& fields);

// Reads one logical row (a quoted field may span lines); nullopt at the end of the input.
// Throws std::runtime_error on an unterminated quoted field.
std::optional<CsvRow> readCsvRow(std::istream& in);

} // namespace navdata
