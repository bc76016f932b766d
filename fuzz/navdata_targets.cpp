// The navigation data tool's readers of its sources (nav.dat, apt.dat, the OurAirports CSV or
// JSON, the NASR CSV files) and of its source table, each followed by the import or the build
// of what was read, and the readers of the files it writes for the other programs (NAVDATA.TXT,
// AIRPORTS.INF). A malformed input may be refused with std::runtime_error, which the tool
// reports; any other exception is a fault.
#include <fstream>
#include <iterator>
#include <sstream>

#include "build.hpp"
#include "data_set.hpp"
#include "formats/airport_details.h"
#include "formats/navdata_info.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "import.hpp"

namespace fuzz {

namespace {

const navdata::MagneticModel& model() {
    static const navdata::MagneticModel wmm = navdata::MagneticModel::readFile(FUZZ_WMM_FILE);
    return wmm;
}

void importAndBuild(const navdata::ImportSources& sources) {
    std::ostringstream report;
    navdata::buildFiles(navdata::importFacilities(sources, model(), 2027.0, report));
}

std::istringstream streamOf(const std::uint8_t* data, std::size_t size) {
    return std::istringstream(std::string(bytesOf(data, size)));
}

} // namespace

int navDat(const std::uint8_t* data, std::size_t size) {
    auto in = streamOf(data, size);
    navdata::ImportSources sources;
    sources.navaids = navdata::readNavDat(in);
    importAndBuild(sources);
    return 0;
}

int aptDat(const std::uint8_t* data, std::size_t size) {
    auto in = streamOf(data, size);
    navdata::ImportSources sources;
    sources.airports = navdata::readAptDat(in);
    importAndBuild(sources);
    return 0;
}

int ourAirports(const std::uint8_t* data, std::size_t size) {
    auto in = streamOf(data, size);
    navdata::ImportSources sources;
    try {
        sources.ourAirports = navdata::readOurAirports(in);
    } catch (const std::runtime_error&) {
        return 0;
    }
    importAndBuild(sources);
    return 0;
}

// The bytes as NAV_BASE.csv, beside the APT_BASE.csv of the test fixtures.
int nasrNavaids(const std::uint8_t* data, std::size_t size) {
    static const bool airportsPlaced = [] {
        std::ifstream in(FUZZ_NASR_AIRPORTS, std::ios::binary);
        const std::string airports{std::istreambuf_iterator<char>(in), {}};
        scratchFile("APT_BASE.csv", reinterpret_cast<const std::uint8_t*>(airports.data()),
                    airports.size());
        return true;
    }();
    require(airportsPlaced);
    scratchFile("NAV_BASE.csv", data, size);
    std::ostringstream report;
    navdata::Progress progress(report, false);
    try {
        navdata::CurrentSourcePlaces places;
        places.nasr = scratchFolder();
        const navdata::ImportedSources sources =
            navdata::importSources(places, model(), 2027.0, report, progress);
        navdata::buildSet(sources.imported.facilities, sources.imported.airportDetails,
                          sources.description, formats::todayUtc());
    } catch (const std::runtime_error&) {
    }
    return 0;
}

// Every airport found is of the identifier asked for.
int airportDetails(const std::uint8_t* data, std::size_t size) {
    try {
        const formats::AirportDetailsFile file{std::string(bytesOf(data, size))};
        for (const char* ident : {"KBOS", "BOS", "0B5", "A", "ZZZZ", ""})
            for (const formats::AirportDetails& airport : file.find(ident))
                require(airport.ident == formats::storedAirportIdent(ident));
    } catch (const std::runtime_error&) {
    }
    return 0;
}

// What is read is written back as a text that reads the same.
int navdataInfo(const std::uint8_t* data, std::size_t size) {
    try {
        const std::string text =
            formats::navdataInfoText(formats::parseNavdataInfo(bytesOf(data, size)));
        require(formats::navdataInfoText(formats::parseNavdataInfo(text)) == text);
        formats::ageWarnings(formats::parseNavdataInfo(text), formats::todayUtc());
    } catch (const std::runtime_error&) {
    }
    return 0;
}

int sourceTable(const std::uint8_t* data, std::size_t size) {
    auto in = streamOf(data, size);
    try {
        navdata::buildFiles(navdata::readTable(in));
    } catch (const std::runtime_error&) {
    }
    return 0;
}

} // namespace fuzz
