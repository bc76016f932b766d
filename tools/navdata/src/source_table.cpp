/*
 * Turns facilities into CSV lines and back, with the same eleven columns in both directions. The
 * reader demands the very header the writer puts out, so a table from one passes the first check
 * of the other. All values stay text as they came; only the set column is checked, against the
 * known names. The file variant builds the table in memory before it hands it over whole.
 */
#include "source_table.hpp"

#include "csv.hpp"
#include "pc/disk.h"

#include <sstream>
#include <stdexcept>

namespace navdata {

namespace {

constexpr size_t columnCount = 11;

// Compares with dataSetName, so reader and writer share one spelling; the match is exact, and
// "navaids" is refused. A new DataSet value belongs in this list too, or its rows could not be
// read back.
DataSet parseDataSet(const std::string& text, int line) {
    for (DataSet set : {DataSet::navaids, DataSet::airport1, DataSet::airportX})
        if (text == dataSetName(set)) return set;
    throw std::runtime_error("table line " + std::to_string(line) + ": unknown set \"" + text +
                             "\" (NAVAIDS, AIRPORT1 or AIRPORTX)");
}

} // namespace

const char* dataSetName(DataSet set) {
    switch (set) {
    case DataSet::navaids:
        return "NAVAIDS";
    case DataSet::airport1:
        return "AIRPORT1";
    case DataSet::airportX:
        return "AIRPORTX";
    }
    return "";
}

const char* dataSetFile(DataSet set) {
    switch (set) {
    case DataSet::navaids:
        return "NAVAIDS.DAT";
    case DataSet::airport1:
        return "AIRPORT1.DAT";
    case DataSet::airportX:
        return "AIRPORTX.DAT";
    }
    return "";
}

void writeTable(std::ostream& out, const std::vector<Facility>& facilities) {
    out << tableHeader << '\n';
    for (const Facility& f : facilities)
        out << csvLine({dataSetName(f.set), f.ident, f.kind, f.lat, f.lon, f.var, f.freq, f.elev,
                        f.name, f.place, f.state})
            << '\n';
}

std::vector<Facility> readTable(std::istream& in) {
    auto header = readCsvRow(in);
    // No row at all fails here just as a wrong header does.
    if (!header || csvLine(*header) != tableHeader)
        throw std::runtime_error(std::string("table line 1: expected the header ") + tableHeader);
    std::vector<Facility> facilities;
    int line = 1;
    while (auto row = readCsvRow(in)) {
        ++line;
        // Skipped only after it was counted, so the numbers of later rows still hold.
        if (row->size() == 1 && row->front().empty()) continue;
        if (row->size() != columnCount)
            throw std::runtime_error("table line " + std::to_string(line) + ": " +
                                     std::to_string(row->size()) + " fields, expected " +
                                     std::to_string(columnCount));
        const CsvRow& r = *row;
        // Fields go in by position: this order, writeTable's and tableHeader must change together.
        facilities.push_back(Facility{parseDataSet(r[0], line), r[1], r[2], r[3], r[4], r[5], r[6],
                                      r[7], r[8], r[9], r[10], line});
    }
    return facilities;
}

void writeTableFile(const std::string& path, const std::vector<Facility>& facilities) {
    std::ostringstream table;
    writeTable(table, facilities);
    if (auto error = pc::replaceFileAtomically(path, table.str()))
        throw std::runtime_error("cannot write " + path + ": " + error.message());
}

} // namespace navdata
