// Where the fixes of a printed plan lie: the LAT/LON/VAR column of the print-out where it was
// printed, else the planner's lookup in the data files. A position from the data files is
// taken only when the facility found there is the one the print-out shows (the same frequency
// and elevation) and it gives the legs to its placed neighbours as printed; otherwise the fix
// is not placed, and why is said.
#pragma once

#include "corvella/model/flight_plan.h"
#include "data_files.h"
#include "flight_plan_reading.h"

#include <optional>
#include <string>
#include <vector>

namespace print {

enum class PlaceSource { printOut, dataFiles, none };

struct FixPlace {
    std::optional<corvella::PositionDegrees> position;
    PlaceSource source = PlaceSource::none;
    std::optional<FixKind> kind; // where the data files know the facility
    char airportFile = 0;        // for an airport: '1' AIRPORT1.DAT, 'X' AIRPORTX.DAT
    std::string whyNotPlaced;    // when there is no position
};

// A waypoint's position from its texts, converted as the planner converts them.
corvella::PositionDegrees positionOf(const std::string& latText, const std::string& lonText,
                                     const std::string& varText);

// The elevation line the table prints under a fix for its elevation text ("e450"), empty when
// it has none.
std::string elevationLine(const std::string& elevText);

std::vector<FixPlace> placeFixes(const FlightPlanPrintOut& plan, DataFiles& data);

// The magnetic course and distance of the leg between two positions as the planner computes
// them, rounded as the table prints them; empty when they give no finite figure.
struct LegFigures {
    int course = 0;
    int distance = 0;
    bool operator==(const LegFigures&) const = default;
};
std::optional<LegFigures> legFigures(const corvella::PositionDegrees& from,
                                     const corvella::PositionDegrees& to);

} // namespace print
