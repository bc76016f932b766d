// The navigation data tool's readers of its sources (nav.dat, apt.dat, the OurAirports CSV or
// JSON) and of its source table, each followed by the import or the build of what was read.
// A malformed input may be refused with std::runtime_error, which the tool reports; any other
// exception is a fault.
#include <sstream>

#include "build.hpp"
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

int sourceTable(const std::uint8_t* data, std::size_t size) {
    auto in = streamOf(data, size);
    try {
        navdata::buildFiles(navdata::readTable(in));
    } catch (const std::runtime_error&) {
    }
    return 0;
}

} // namespace fuzz
