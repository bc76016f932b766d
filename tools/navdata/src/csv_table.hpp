// A downloaded CSV file read by the names of its header's columns (their order may change
// between editions). Values may be quoted or bare; blanks around them are dropped. A row that
// cannot be read is reported on the report stream (the first ones with their line) and left
// out, and counted; a file that is cut short, or mostly unreadable, is refused whole.
#pragma once

#include "progress.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace navdata {

class CsvTable {
  public:
    struct Row {
        int line = 0; // where the row starts, counted from 1 (the header)
        std::vector<std::string> fields;
        const std::string& operator[](std::size_t column) const { return fields[column]; }
    };

    // Reads the header; throws std::runtime_error naming the file when it is empty or lacks
    // one of the required columns.
    CsvTable(std::string label, std::string_view text,
             const std::vector<std::string_view>& required, Progress& progress,
             std::ostream& report);

    const std::string& label() const { return label_; }
    // The index of a column of the header.
    std::optional<std::size_t> column(std::string_view name) const;
    // The index of a required column.
    std::size_t at(std::string_view name) const;

    // The next row with as many fields as the header, or nullptr at the end. A row with
    // another number of fields is refused on the way. Throws std::runtime_error when the file
    // ends inside a quoted value or in a row cut short.
    const Row* next();

    // Reports and counts a row the caller cannot use (a position that is no number ...).
    void refuseRow(const Row& row, const std::string& reason);

    // At the end: throws std::runtime_error when more than half of the rows were refused;
    // otherwise reports how many were. Returns the number of rows taken.
    int finish();

    int rowsRead() const { return rowsRead_; }

  private:
    bool readRow(Row& row); // false at the end of the text
    [[noreturn]] void refuseFile(int line, const std::string& why) const;

    std::string label_;
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool lastRowHadLineEnd_ = true;
    std::map<std::string, std::size_t, std::less<>> columns_; // the header's names
    std::size_t columnCount_ = 0;
    Row row_;
    Progress& progress_;
    std::ostream& report_;
    int rowsRead_ = 0;
    int rowsRefused_ = 0;
};

} // namespace navdata
