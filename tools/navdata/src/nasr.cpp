/*
 * Turns the navaid file and the airport file of one NASR cycle into a NasrCycle. readNasr reads
 * them one after the other, each through its own CsvTable, and a RowChecks made for that table
 * judges the rows. A row that fails is reported through the table and left out, and reading goes
 * on with the next one. Fields are stored as the text of the file, apart from the position, which
 * becomes numbers. The first readable date of a file stands for that file, and the two dates must
 * agree before the cycle is returned.
 */
#include "nasr.hpp"

#include "csv_table.hpp"
#include "fields.hpp"

#include <optional>
#include <stdexcept>

namespace navdata {

namespace {

const std::vector<std::string_view> navaidColumns{
    "EFF_DATE",   "NAV_ID",       "NAV_TYPE",    "NAV_STATUS",   "NAME", "CITY",
    "STATE_CODE", "COUNTRY_CODE", "LAT_DECIMAL", "LONG_DECIMAL", "FREQ"};
const std::vector<std::string_view> airportColumns{
    "EFF_DATE",    "ARPT_ID",      "ICAO_ID", "SITE_TYPE_CODE", "FACILITY_USE_CODE",
    "ARPT_STATUS", "ARPT_NAME",    "CITY",    "STATE_CODE",     "COUNTRY_CODE",
    "LAT_DECIMAL", "LONG_DECIMAL", "ELEV"};

// EFF_DATE: YYYY/MM/DD.
std::optional<formats::Date> effectiveDate(const std::string& text) {
    // The length is tested first, so indexes 4 and 7 exist. A month written with one digit makes 9
    // characters and is refused here.
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
    std::string iso = text;
    iso[4] = iso[7] = '-';
    // Whether the digits form a date is left to parseIsoDate, once the slashes have become
    // hyphens.
    return formats::parseIsoDate(iso);
}

// The checks every row of both files takes: its cycle, and a position of decimal degrees.
class RowChecks {
  public:
    explicit RowChecks(CsvTable& table) : table_(table) {}

    // Checks the date first, then latitude, then longitude, and stops at the first failure, so a
    // row is refused once with one reason. The caller must drop the row on false, as lat may
    // already be set by then.
    bool dateAndPosition(const CsvTable::Row& row, double& lat, double& lon) {
        const std::string& text = row[table_.at("EFF_DATE")];
        const auto date = effectiveDate(text);
        if (!date) return refuse(row, "EFF_DATE \"" + text + "\" is not a date YYYY/MM/DD");
        // The first readable date becomes the measure for the rows after it, even if the position
        // of its own row is refused next.
        if (!effective_) effective_ = date;
        if (*date != *effective_)
            return refuse(row, "EFF_DATE " + text + " is not the file's effective date " +
                                   formats::isoDate(*effective_));
        return degrees(row, "LAT_DECIMAL", 90, lat) && degrees(row, "LONG_DECIMAL", 180, lon);
    }

    // Tests that the text is a decimal number and drops the value, because the records keep the
    // text as it stands in the file.
    bool number(const CsvTable::Row& row, const char* column) {
        try {
            parseDecimal(row[table_.at(column)], column);
            return true;
        } catch (const Refusal& refusal) {
            // Catching Refusal turns a bad number into the loss of one row; other exceptions still
            // end the import.
            return refuse(row, refusal.what());
        }
    }

    // Returns false so that a check can report and fail in one return statement.
    bool refuse(const CsvTable::Row& row, const std::string& reason) {
        table_.refuseRow(row, reason);
        return false;
    }

    // To be asked after the rows have been read: it throws if no row with a readable date came
    // through dateAndPosition.
    formats::Date effective(const std::string& label) const {
        if (!effective_) throw std::runtime_error(label + " holds no row that can be read");
        return *effective_;
    }

  private:
    bool degrees(const CsvTable::Row& row, const char* column, double limit, double& value) {
        try {
            value = parseDecimal(row[table_.at(column)], column);
        } catch (const Refusal& refusal) {
            return refuse(row, refusal.what());
        }
        // The limits themselves are valid: a longitude of 180 or -180 passes, 180.1 is refused.
        if (value < -limit || value > limit)
            return refuse(row, std::string(column) + " " + row[table_.at(column)] +
                                   " is not a number of degrees");
        return true;
    }

    CsvTable& table_;
    std::optional<formats::Date> effective_;
};

// The spelling must match exactly, with a slash in the combined types; isOurNavaidTaken is the
// counterpart for the hyphens of the other source.
bool isNavaidTaken(const std::string& type) {
    return type == "VOR" || type == "VORTAC" || type == "VOR/DME" || type == "NDB" ||
           type == "NDB/DME";
}

} // namespace

NasrCycle readNasr(const SourceFiles& files, Progress& progress, std::ostream& report) {
    files.requireBoth(nasrNavaidFile, nasrAirportFile, "NASR CSV folder or zip");
    NasrCycle cycle;
    cycle.navLabel = files.label(nasrNavaidFile);
    cycle.aptLabel = files.label(nasrAirportFile);
    {
        // The block ends the life of the text and table of the navaids before the airport file is
        // loaded, so the two texts are not held in memory together.
        const std::string text = files.read(nasrNavaidFile);
        CsvTable table(cycle.navLabel, text, navaidColumns, progress, report);
        RowChecks checks(table);
        while (const CsvTable::Row* row = table.next()) {
            NasrNavaid n;
            n.line = row->line;
            n.ident = (*row)[table.at("NAV_ID")];
            n.type = (*row)[table.at("NAV_TYPE")];
            n.status = (*row)[table.at("NAV_STATUS")];
            if (n.ident.empty()) {
                checks.refuse(*row, "NAV_ID is empty");
                continue;
            }
            if (!checks.dateAndPosition(*row, n.lat, n.lon)) continue;
            n.freq = (*row)[table.at("FREQ")];
            // FREQ must be a number just for the types isNavaidTaken names. A navaid of another
            // type stays in the list even with an empty FREQ.
            if (isNavaidTaken(n.type) && !checks.number(*row, "FREQ")) continue;
            n.name = (*row)[table.at("NAME")];
            n.city = (*row)[table.at("CITY")];
            n.state = (*row)[table.at("STATE_CODE")];
            n.country = (*row)[table.at("COUNTRY_CODE")];
            cycle.navaids.push_back(std::move(n));
        }
        table.finish();
        cycle.effective = checks.effective(cycle.navLabel);
    }
    {
        const std::string text = files.read(nasrAirportFile);
        CsvTable table(cycle.aptLabel, text, airportColumns, progress, report);
        RowChecks checks(table);
        while (const CsvTable::Row* row = table.next()) {
            NasrAirport a;
            a.line = row->line;
            a.arptId = (*row)[table.at("ARPT_ID")];
            if (a.arptId.empty()) {
                checks.refuse(*row, "ARPT_ID is empty");
                continue;
            }
            if (!checks.dateAndPosition(*row, a.lat, a.lon)) continue;
            a.elev = (*row)[table.at("ELEV")];
            // An empty ELEV is accepted and stays an empty text; readers of the record must expect
            // that.
            if (!a.elev.empty() && !checks.number(*row, "ELEV")) continue;
            a.icaoId = (*row)[table.at("ICAO_ID")];
            a.siteType = (*row)[table.at("SITE_TYPE_CODE")];
            a.use = (*row)[table.at("FACILITY_USE_CODE")];
            a.status = (*row)[table.at("ARPT_STATUS")];
            a.name = (*row)[table.at("ARPT_NAME")];
            a.city = (*row)[table.at("CITY")];
            a.state = (*row)[table.at("STATE_CODE")];
            a.country = (*row)[table.at("COUNTRY_CODE")];
            cycle.airports.push_back(std::move(a));
        }
        table.finish();
        const formats::Date airportsEffective = checks.effective(cycle.aptLabel);
        // Each file has been checked against its own first date so far, so two files that are
        // consistent in themselves can still belong to different cycles.
        if (airportsEffective != cycle.effective)
            throw std::runtime_error(cycle.aptLabel + " is of the cycle effective " +
                                     formats::isoDate(airportsEffective) + ", " + cycle.navLabel +
                                     " of " + formats::isoDate(cycle.effective) +
                                     ": give the files of one cycle");
    }
    return cycle;
}

} // namespace navdata
