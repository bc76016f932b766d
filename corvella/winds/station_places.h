// The positions of a winds-aloft forecast's stations, looked up in the navigation data files as
// the planner looks up a waypoint: NAVAIDS.DAT, then AIRPORT1.DAT and AIRPORTX.DAT, each in the
// current directory first and on drive B: then. The user's own YOURDATA.DAT takes no part: a
// forecast station is a published place, not one of the user's points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvella/model/planner_flags.h"
#include "corvella/waypoints/waypoint_lookup.h"
#include "forecast/fb_product.h"
#include "forecast/nearby_stations.h"
#include "pc/disk.h"

namespace corvella {

// A waypoint's identifier as the lookup leaves it (blank-filled, a K prefix set aside) and its
// position.
struct WaypointPlace {
    std::string ident;
    forecast::GeoPosition position;
};

// Looks the identifier up as the planner looks up a route's waypoint, through the files the
// toggles enable. Nothing is shown on any screen; a missing file counts as holding nothing.
std::optional<WaypointPlace> lookUpPlace(std::string_view ident, const pc::Disk& disk,
                                         WaypointLookup& lookup, const PlannerFlags& flags);

struct StationPlaces {
    std::vector<forecast::PlacedStation> placed;
    std::vector<std::string> unplaced;     // stations no data file knows
    std::vector<std::string> missingFiles; // data files found in neither place
};

// Looks every station up with the lookup given. Nothing is shown on any screen.
StationPlaces placeStations(const forecast::Product& product, const pc::Disk& disk,
                            WaypointLookup& lookup);

} // namespace corvella
