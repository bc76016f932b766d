/*
 * Writes and reads comma-separated rows: what csvLine() wraps in quotes, readCsvRow() unwraps
 * again, joining input lines where a quoted field spans them.
 */
#include "csv.hpp"

#include <stdexcept>

namespace navdata {

std::string csvLine(const CsvRow& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        const std::string& field = fields[i];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}

std::optional<CsvRow> readCsvRow(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    CsvRow fields(1);
    bool quoted = false;
    for (size_t i = 0;; ++i) {
        // Inside quotes the row goes on in the next input line. getline() has dropped the break,
        // so it is put back, and line[i] below is then that '\n'.
        if (i == line.size()) {
            if (!quoted) break;
            std::string more;
            if (!std::getline(in, more)) throw std::runtime_error("unterminated quoted field");
            line += '\n';
            line += more;
        }
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r' || i + 1 != line.size()) {
            // A '\r' is dropped only as the last character outside quotes, the rest of a CRLF line
            // end; elsewhere it is data.
            fields.back() += c;
        }
    }
    return fields;
}

} // namespace navdata
