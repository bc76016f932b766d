// The WIND TABLE filled from a winds-aloft forecast for one route: an entry per waypoint, under
// the waypoint's identifier so that the station matching of the plan takes it, holding the
// forecast's wind at the cruise altitude as the whole degrees and knots a pilot types on WIND
// ENTRY.
#pragma once

#include <string>
#include <vector>

#include "corvella/model/wind_table.h"
#include "forecast/altitude_wind.h"
#include "forecast/fb_product.h"
#include "forecast/nearby_stations.h"

namespace corvella {

// A waypoint of the route: its identifier as the route holds it (blank-filled to four
// characters, a K prefix set aside) and its position.
struct RoutePoint {
    std::string ident;
    forecast::GeoPosition position;
};

// The entry of a forecast wind, stored as the same wind typed on WIND ENTRY is: direction and
// speed rounded to whole numbers (a half up), then kept as a typed direction and velocity are
// (360 as 000, a speed of 0 as the calm 0.1 knot). Light and variable, and a wind that rounds
// to 0 knots, are the calm 000 at 0.
WindEntry forecastEntry(std::string station, const forecast::Wind& wind);

// Whether an entry of the table was typed or changed by the pilot on the wind screens.
bool holdsTypedEntry(const WindTable& table);

// The table for the route at the altitude. A table holding an entry the pilot typed is the
// pilot's and comes back unchanged. Otherwise every entry of the present table (filled for an
// earlier plan) gives way to one entry per waypoint, in route order: the wind of the product's
// station of the waypoint's identifier, else that of the placed stations near the waypoint.
// A waypoint without either, one whose identifier can match no entry (five characters, or
// none) and a repeated identifier get no entry.
WindTable filledWindTable(const std::vector<RoutePoint>& route, const forecast::Product& product,
                          const std::vector<forecast::PlacedStation>& stations, float altitude,
                          const WindTable& present);

} // namespace corvella
