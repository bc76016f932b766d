/*
 * Reads the current sources into facilities with a description of their origin, and turns
 * facilities into a whole set of files held in memory as a map from file name to contents.
 * importSources fills the sources, dates and magnetic model of the description; buildSet takes
 * that description, adds the build date and the file lines, and writes it as the last file.
 * Nothing here writes to a drive.
 */
#include "data_set.hpp"

#include "fixed_files.hpp"
#include "formats/airport_details.h"
#include "install.hpp"

#include <algorithm>
#include <cstdio>

namespace navdata {

namespace {

// Counts matches that do not overlap, as the search resumes behind the last match. The part must
// not be empty: the search would then stay at one place for ever.
long long occurrences(const std::string& text, std::string_view part) {
    long long count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Counts line ends, so a last line without CR LF is not counted.
long long lineCount(const std::string& text) {
    return occurrences(text, "\r\n");
}

// The A lines of AIRPORTS.INF.
long long airportCount(const std::string& text) {
    // The newline in front ties the match to the start of a line, so an "A|" further along a line
    // does not count.
    return occurrences(text, "\nA|");
}

} // namespace

std::string magneticModelText(const MagneticModel& model, double date) {
    char text[64];
    std::snprintf(text, sizeof text, "WMM%.0f for %.1f", model.epoch(), date);
    return text;
}

// Walks the table of kinds and not the map, so the result has the table's order and not the map's
// alphabetical one. A name missing from the map is skipped, and a file missing from the table,
// such as NAVDATA.TXT, is not described.
std::vector<formats::NavdataFile> describeFiles(const std::map<std::string, std::string>& files) {
    struct Kind {
        const char* name;
        const char* unit;
        long long (*count)(const std::string&);
    };
    static const Kind kinds[] = {
        {"NAVAIDS.DAT", "navaids",
         [](const std::string& t) {
             // The file starts with one directory record for each bucket, so these come off the
             // number of records. The quotient is made signed first; an unsigned one would wrap to
             // a huge count for a file shorter than its directory.
             return (long long)(t.size() / formats::navaidLayout.recordLength) -
                    formats::bucketCount;
         }},
        {"AIRPORT1.DAT", "airports",
         [](const std::string& t) {
             return (long long)(t.size() / formats::airportLayout.recordLength) -
                    formats::bucketCount;
         }},
        {"AIRPORTX.DAT", "airports",
         [](const std::string& t) {
             return (long long)(t.size() / formats::airportLayout.recordLength) -
                    formats::bucketCount;
         }},
        {"WEST", "lines", lineCount},
        {"MID", "lines", lineCount},
        {"EAST", "lines", lineCount},
        {"US", "lines", lineCount},
        {"AIRPORTS.INF", "airports", airportCount},
    };
    std::vector<formats::NavdataFile> described;
    for (const Kind& kind : kinds) {
        auto file = files.find(kind.name);
        if (file == files.end()) continue;
        // A negative count, from a file shorter than its directory, becomes 0.
        described.push_back({kind.name, std::max(0LL, kind.count(file->second)), kind.unit,
                             file->second.size(), crc32Of(file->second)});
    }
    return described;
}

// The order matters: AIRPORTS.INF must be in the map before describeFiles runs, or it would have
// no size and checksum in NAVDATA.TXT, and NAVDATA.TXT comes last because it holds those of the
// others.
BuildResult buildSet(const std::vector<Facility>& facilities,
                     const std::optional<std::vector<formats::AirportDetails>>& airportDetails,
                     formats::NavdataInfo description, formats::Date built) {
    BuildResult result = buildFiles(facilities);
    if (!result.refusals.empty()) return result;
    // An empty list still gives the file; it is left out only when the optional itself is empty.
    if (airportDetails)
        result.files[std::string(formats::airportDetailsFileName)] =
            formats::airportDetailsText(*airportDetails);
    description.built = built;
    description.files = describeFiles(result.files);
    result.files[std::string(formats::navdataInfoFileName)] = formats::navdataInfoText(description);
    return result;
}

ImportedSources importSources(const CurrentSourcePlaces& places, const MagneticModel& model,
                              double date, std::ostream& report, Progress& progress) {
    // Both sources stay in this scope until the end, as importCurrent gets plain pointers to them.
    std::optional<NasrCycle> nasr;
    std::optional<OurAirportsFiles> ourAirports;
    ImportedSources result;
    formats::NavdataInfo& d = result.description;
    if (places.nasr) {
        nasr = readNasr(SourceFiles::open(*places.nasr), progress, report);
        d.sources.push_back("FAA NASR 28-day subscription, CSV edition (" +
                            std::string(nasrNavaidFile) + ", " + nasrAirportFile + "), effective " +
                            formats::isoDate(nasr->effective));
        d.nasrEffective = nasr->effective;
    }
    if (places.ourAirports) {
        ourAirports =
            readOurAirportsFiles(SourceFiles::open(*places.ourAirports), progress, report);
        // The navaid and airport files are always named, the other two only when they were found.
        std::string files = std::string(ourAirportsFile) + ", " + ourNavaidsFile;
        if (ourAirports->hasRunways) files += std::string(", ") + ourRunwaysFile;
        if (ourAirports->hasFrequencies) files += std::string(", ") + ourFrequenciesFile;
        d.sources.push_back("OurAirports data files (" + files + ")" +
                            (ourAirports->downloaded
                                 ? ", downloaded " + formats::isoDate(*ourAirports->downloaded)
                                 : std::string()));
        d.ourAirportsDownloaded = ourAirports->downloaded;
    }
    d.magneticModel = magneticModelText(model, date);
    // A source without a place goes in as a null pointer, which stands for "not given".
    result.imported = importCurrent(
        {nasr ? &*nasr : nullptr, ourAirports ? &*ourAirports : nullptr}, model, date, report);
    return result;
}

} // namespace navdata
