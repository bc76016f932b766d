/*
 * Reads a folder or zip of OurAirports files into one OurAirportsFiles. The airports and navaids
 * must be there; runways and frequencies are read if present. For each file, readTable notes its
 * date, opens a CsvTable and gives every row, wrapped in a fresh Values, to a lambda that checks
 * and stores it. The first check to fail reports the row through Values, and the lambda then
 * leaves the row out.
 */
#include "ourairports_files.hpp"

#include "csv_table.hpp"
#include "fields.hpp"

#include <cmath>
#include <stdexcept>

namespace navdata {

namespace {

const std::vector<std::string_view> airportColumns{
    "ident",       "type",       "name",         "latitude_deg", "longitude_deg", "elevation_ft",
    "iso_country", "iso_region", "municipality", "gps_code",     "local_code"};
// The column associated_airport is not listed, because it may be absent; optionalText reads it.
const std::vector<std::string_view> navaidColumns{
    "ident", "name", "type", "frequency_khz", "latitude_deg", "longitude_deg", "iso_country"};
const std::vector<std::string_view> runwayColumns{"airport_ident", "length_ft", "width_ft",
                                                  "surface",       "lighted",   "closed",
                                                  "le_ident",      "he_ident"};
const std::vector<std::string_view> frequencyColumns{"airport_ident", "type", "description",
                                                     "frequency_mhz"};

// A checked value of a row: a refusal names the column and the text.
class Values {
  public:
    // Meant for a single row: it holds references to the table and the row, and its ok_ starts out
    // true for each new one.
    Values(CsvTable& table, const CsvTable::Row& row) : table_(table), row_(row) {}

    const std::string& text(const char* column) const { return row_[table_.at(column)]; }
    std::string optionalText(const char* column) const {
        auto index = table_.column(column);
        return index ? row_[*index] : std::string();
    }

    // An empty result has two meanings: an empty cell that was allowed, or a refused row. ok()
    // tells them apart.
    std::optional<double> decimal(const char* column, bool emptyAllowed = false) {
        const std::string& value = text(column);
        if (value.empty() && emptyAllowed) return std::nullopt;
        try {
            return parseDecimal(value, column);
        } catch (const Refusal& refusal) {
            fail(refusal.what());
            return std::nullopt;
        }
    }

    // Writes to into only when the value is within the limit, which itself is allowed.
    bool degrees(const char* column, double limit, double& into) {
        auto value = decimal(column);
        if (!value) return false;
        if (std::fabs(*value) > limit)
            return fail(std::string(column) + " " + text(column) + " is not a number of degrees");
        into = *value;
        return true;
    }

    // Gives whole feet, halves rounded up: 4999.5 becomes 5000 and 4999.4 becomes 4999. An empty
    // cell is an unknown length and does not fail the row.
    std::optional<int> feet(const char* column) {
        auto value = decimal(column, true);
        if (!value || !ok_) return std::nullopt;
        // The range is tested before the conversion, because turning a double too large for int
        // into an int is undefined.
        if (*value < 0 || *value > 1e6) {
            fail(std::string(column) + " " + text(column) + " is not a length in feet");
            return std::nullopt;
        }
        return int(std::floor(*value + 0.5));
    }

    // An empty cell counts as 0 and does not fail the row.
    bool flag(const char* column) {
        const std::string& value = text(column);
        if (value != "0" && value != "1" && !value.empty())
            fail(std::string(column) + " \"" + value + "\" is neither 0 nor 1");
        return value == "1";
    }

    // Reports just the first reason, so checks may go on after a failure without the row being
    // refused twice. Returns false for use in a return statement.
    bool fail(const std::string& reason) {
        if (ok_) table_.refuseRow(row_, reason);
        ok_ = false;
        return false;
    }
    bool ok() const { return ok_; }

  private:
    CsvTable& table_;
    const CsvTable::Row& row_;
    bool ok_ = true;
};

std::optional<formats::Date> dayOf(std::chrono::system_clock::time_point time) {
    // Rounds down to the day in UTC, the time system_clock counts in, so the day can differ from
    // the local one.
    return formats::Date(std::chrono::floor<std::chrono::days>(time));
}

} // namespace

// Exact spellings with hyphens, unlike the slashes of the NASR types.
bool isOurNavaidTaken(const std::string& type) {
    return type == "VOR" || type == "VOR-DME" || type == "VORTAC" || type == "NDB" ||
           type == "NDB-DME";
}

OurAirportsFiles readOurAirportsFiles(const SourceFiles& files, Progress& progress,
                                      std::ostream& report) {
    files.requireBoth(ourAirportsFile, ourNavaidsFile, "folder of the OurAirports files");
    OurAirportsFiles result;
    result.airportsLabel = files.label(ourAirportsFile);
    result.navaidsLabel = files.label(ourNavaidsFile);
    // Keeps the earliest day seen: files changed on the 3rd and the 5th of a month give the 3rd. A
    // file whose time is unknown leaves the day as it is.
    auto noteDate = [&](const char* name) {
        auto time = files.modified(name);
        if (!time) return;
        auto day = dayOf(*time);
        if (!result.downloaded ||
            std::chrono::sys_days(*day) < std::chrono::sys_days(*result.downloaded))
            result.downloaded = day;
    };
    auto readTable = [&](const char* name, const std::vector<std::string_view>& columns,
                         auto&& takeRow) {
        noteDate(name);
        const std::string text = files.read(name);
        CsvTable table(files.label(name), text, columns, progress, report);
        while (const CsvTable::Row* row = table.next()) {
            Values values(table, *row);
            takeRow(values, *row);
        }
        // An empty result is an error for the two required files but not for the optional ones.
        // The names are compared as pointers, so callers must pass the constants of the header,
        // not another string with the same text.
        if (table.finish() == 0 && (name == ourAirportsFile || name == ourNavaidsFile))
            throw std::runtime_error(table.label() + " holds no row that can be read");
    };

    readTable(ourAirportsFile, airportColumns, [&](Values& v, const CsvTable::Row& row) {
        double lat = 0, lon = 0;
        if (v.text("ident").empty()) v.fail("ident is empty");
        // The numbers serve as a check; the airport keeps the text of its position.
        if (!v.ok() || !v.degrees("latitude_deg", 90, lat) || !v.degrees("longitude_deg", 180, lon))
            return;
        // Called for its check alone. An empty elevation passes, while text that is no number
        // refuses the row.
        v.decimal("elevation_ft", true);
        if (!v.ok()) return;
        // The values follow the order of the fields in OurAirport.
        result.airports.push_back({v.text("ident"), v.text("type"), v.text("name"),
                                   v.text("latitude_deg"), v.text("longitude_deg"),
                                   v.text("elevation_ft"), v.text("iso_country"),
                                   v.text("iso_region"), v.text("municipality"), v.text("gps_code"),
                                   v.text("local_code")});
        // Pushed together with the airport, so that the same index fits both lists.
        result.airportLines.push_back(row.line);
    });
    readTable(ourNavaidsFile, navaidColumns, [&](Values& v, const CsvTable::Row& row) {
        OurNavaid n;
        n.line = row.line;
        n.ident = v.text("ident");
        if (n.ident.empty()) v.fail("ident is empty");
        n.type = v.text("type");
        // The tests run from left to right and stop at the first failure. The frequency is tested
        // last and just for the types taken; another type is stored whatever its frequency says.
        if (!v.ok() || !v.degrees("latitude_deg", 90, n.lat) ||
            !v.degrees("longitude_deg", 180, n.lon) ||
            (isOurNavaidTaken(n.type) && !v.decimal("frequency_khz")))
            return;
        n.name = v.text("name");
        n.frequencyKhz = v.text("frequency_khz");
        n.country = v.text("iso_country");
        n.associatedAirport = v.optionalText("associated_airport");
        result.navaids.push_back(std::move(n));
    });
    if (files.has(ourRunwaysFile)) {
        // Set even if the file holds no rows, so that an empty file can be told from an absent
        // one.
        result.hasRunways = true;
        readTable(ourRunwaysFile, runwayColumns, [&](Values& v, const CsvTable::Row&) {
            OurRunway r;
            r.airportIdent = v.text("airport_ident");
            r.lowEnd = v.text("le_ident");
            r.highEnd = v.text("he_ident");
            r.surface = v.text("surface");
            // No early return is needed here: with a length of "abc" and a closed flag of "x", the
            // row is reported once, for the length, and dropped by the ok() test at the end.
            r.lengthFt = v.feet("length_ft");
            r.widthFt = v.feet("width_ft");
            r.lighted = v.flag("lighted");
            r.closed = v.flag("closed");
            if (r.airportIdent.empty()) v.fail("airport_ident is empty");
            if (v.ok()) result.runways.push_back(std::move(r));
        });
    }
    if (files.has(ourFrequenciesFile)) {
        result.hasFrequencies = true;
        readTable(ourFrequenciesFile, frequencyColumns, [&](Values& v, const CsvTable::Row&) {
            OurFrequency f;
            f.airportIdent = v.text("airport_ident");
            f.type = v.text("type");
            f.description = v.text("description");
            if (f.airportIdent.empty()) v.fail("airport_ident is empty");
            auto mhz = v.decimal("frequency_mhz");
            // Must come before *mhz is read: the frequency may not be empty here, so a missing
            // value means that the row has been refused.
            if (!v.ok()) return;
            // Zero is refused and 1000 still passes. A value written in kHz, such as 121500, is
            // caught here.
            if (*mhz <= 0 || *mhz > 1000) {
                v.fail("frequency_mhz " + v.text("frequency_mhz") + " is not a frequency in MHz");
                return;
            }
            f.mhz = float(*mhz);
            result.frequencies.push_back(std::move(f));
        });
    }
    return result;
}

} // namespace navdata
