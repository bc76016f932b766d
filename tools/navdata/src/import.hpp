// `import`: the navaids and airports of the United States from the sources into the source
// table.
#pragma once

#include "ourairports.hpp"
#include "source_table.hpp"
#include "wmm.hpp"
#include "xplane_sources.hpp"

#include <ostream>
#include <vector>

namespace navdata {

struct ImportSources {
    std::vector<NavSourceRecord> navaids;
    std::vector<AptSourceRecord> airports;
    std::vector<OurAirport> ourAirports;
};

// The facilities of the table, sorted by set and identifier, with the variation of `date`
// (decimal year). What is left out, and why, is written to `report`.
std::vector<Facility> importFacilities(const ImportSources& sources, const MagneticModel& model,
                                       double date, std::ostream& report);

} // namespace navdata
