// `import --nasr` and `--ourairports`: the facilities of the current sources for the table,
// and the airport details of AIRPORTS.INF. NASR wins for a facility both sources know;
// OurAirports adds what NASR lacks.
#pragma once

#include "formats/airport_details.h"
#include "nasr.hpp"
#include "ourairports_files.hpp"
#include "source_table.hpp"
#include "wmm.hpp"

#include <optional>
#include <ostream>
#include <vector>

namespace navdata {

struct CurrentSources {
    const NasrCycle* nasr = nullptr;
    const OurAirportsFiles* ourAirports = nullptr;
};

struct CurrentImport {
    std::vector<Facility> facilities; // sorted by set and identifier field
    // With runways.csv or airport-frequencies.csv: every airport of the table that has some.
    std::optional<std::vector<formats::AirportDetails>> airportDetails;
};

// What is left out, and why, goes to `report`.
CurrentImport importCurrent(const CurrentSources& sources, const MagneticModel& model, double date,
                            std::ostream& report);

} // namespace navdata
