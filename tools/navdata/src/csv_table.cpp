/*
 * Parses a whole CSV text in memory, one row per call, and keeps the tally of refused rows. The
 * constructor takes the header, next() hands out rows of the header's width, the caller passes
 * back those it cannot use through refuseRow(), and finish() judges the tally once next() has
 * returned nullptr. pos_ and line_ move together through the text, which is only viewed and must
 * outlive the table. Damage that suggests a truncated file throws at once, while a single odd row
 * is only left out.
 */
#include "csv_table.hpp"

#include <stdexcept>

namespace navdata {

namespace {

// Refused rows reported one by one; the rest are counted only.
constexpr int rowsReportedByLine = 10;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

void trimBlanks(std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(" \t") + 1);
    text.erase(0, first);
}

} // namespace

CsvTable::CsvTable(std::string label, std::string_view text,
                   const std::vector<std::string_view>& required, Progress& progress,
                   std::ostream& report)
    : label_(std::move(label)), text_(text), progress_(progress), report_(report) {
    // Without this skip the mark would stick to the first column's name, and that column would not
    // be found.
    if (text_.substr(0, byteOrderMark.size()) == byteOrderMark) pos_ = byteOrderMark.size();
    progress_.start(label_, text_.size());
    Row header;
    if (!readRow(header) || (header.fields.size() == 1 && header.fields[0].empty()))
        refuseFile(1, "the file is empty");
    columnCount_ = header.fields.size();
    for (std::size_t i = 0; i < columnCount_; ++i)
        columns_.emplace(header.fields[i], i); // of a name given twice, the first
    std::string missing;
    for (std::string_view name : required)
        if (!column(name)) missing += (missing.empty() ? "" : ", ") + std::string(name);
    if (!missing.empty())
        refuseFile(1, "the header lacks the column" +
                          std::string(missing.find(',') == std::string::npos ? " " : "s ") +
                          missing);
}

std::optional<std::size_t> CsvTable::column(std::string_view name) const {
    auto it = columns_.find(name);
    if (it == columns_.end()) return std::nullopt;
    return it->second;
}

std::size_t CsvTable::at(std::string_view name) const {
    // A name missing here is a mistake of the calling code, not of the file, hence the
    // logic_error.
    auto index = column(name);
    if (!index) throw std::logic_error("column " + std::string(name) + " was not required");
    return *index;
}

void CsvTable::refuseFile(int line, const std::string& why) const {
    progress_.finish();
    throw std::runtime_error(label_ + " line " + std::to_string(line) + ": " + why +
                             "; the file is refused");
}

bool CsvTable::readRow(Row& row) {
    if (pos_ >= text_.size()) return false;
    row.line = line_;
    std::size_t count = 0;
    // Strings of the former row are reused to save allocations. Adding one can move the others, so
    // `field` is fetched anew for each value and no older pointer may be kept.
    auto nextField = [&]() -> std::string& {
        if (row.fields.size() <= count) row.fields.emplace_back();
        std::string& field = row.fields[count++];
        field.clear();
        return field;
    };
    std::string* field = &nextField();
    for (;;) {
        if (pos_ < text_.size() && text_[pos_] == '"') {
            for (++pos_;; ++pos_) {
                if (pos_ >= text_.size())
                    refuseFile(row.line, "the file ends inside a quoted value: it is cut short");
                const char c = text_[pos_];
                if (c == '"') {
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                        *field += '"';
                        ++pos_;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                // Breaks inside quotes count too, so later rows keep their true line number;
                // row.line stays at the row's start.
                if (c == '\n') ++line_;
                *field += c;
            }
        }
        // Bare characters, or what follows a closing quote, up to the next comma or line end.
        const std::size_t end = text_.find_first_of(",\n", pos_);
        std::string_view rest =
            text_.substr(pos_, (end == std::string_view::npos ? text_.size() : end) - pos_);
        if (end != std::string_view::npos && text_[end] == '\n' && !rest.empty() &&
            rest.back() == '\r')
            rest.remove_suffix(1);
        *field += rest;
        // The text ended without a line break. After a final comma the search starts at the end of
        // the text and yields one more, empty field.
        if (end == std::string_view::npos) {
            pos_ = text_.size();
            lastRowHadLineEnd_ = false;
            break;
        }
        pos_ = end + 1;
        if (text_[end] == '\n') {
            ++line_;
            lastRowHadLineEnd_ = true;
            break;
        }
        field = &nextField();
    }
    // Drops fields left over from a longer former row.
    row.fields.resize(count);
    for (std::string& f : row.fields)
        trimBlanks(f);
    progress_.advance(pos_);
    return true;
}

const CsvTable::Row* CsvTable::next() {
    while (readRow(row_)) {
        if (row_.fields.size() == 1 && row_.fields[0].empty()) continue; // an empty line
        if (row_.fields.size() == columnCount_) {
            ++rowsRead_;
            return &row_;
        }
        // A short last row with a line end is just a refused row; without one it is taken for a
        // broken download and condemns the file.
        if (!lastRowHadLineEnd_ && row_.fields.size() < columnCount_)
            refuseFile(row_.line, "the last row has " + std::to_string(row_.fields.size()) +
                                      " of the header's " + std::to_string(columnCount_) +
                                      " fields and no line end: the file is cut short");
        ++rowsRead_;
        refuseRow(row_, "it has " + std::to_string(row_.fields.size()) +
                            " fields where the header names " + std::to_string(columnCount_));
    }
    progress_.finish();
    return nullptr;
}

// The row was already counted by next(), so only the refusals go up here; the eleventh and later
// ones are silent until finish().
void CsvTable::refuseRow(const Row& row, const std::string& reason) {
    if (++rowsRefused_ <= rowsReportedByLine)
        report_ << "import: " << label_ << " line " << row.line << ": " << reason
                << "; the row is left out\n";
}

int CsvTable::finish() {
    // Exactly half is still accepted: 5 refused of 10 pass, 6 of 10 throw.
    if (rowsRefused_ * 2 > rowsRead_)
        throw std::runtime_error(label_ + ": " + std::to_string(rowsRefused_) + " of " +
                                 std::to_string(rowsRead_) +
                                 " rows cannot be read; the file is refused");
    if (rowsRefused_ > 0)
        report_ << "import: " << label_ << ": " << rowsRefused_ << " of " << rowsRead_
                << " rows left out as unreadable\n";
    return rowsRead_ - rowsRefused_;
}

} // namespace navdata
