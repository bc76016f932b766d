#include "corvella/waypoints/route_hand_over.h"

namespace corvella {

Screen handOverRoute(pc::Console& console) {
    // The last FINDING line stays in view while the flight plan is computed.
    console.flush();
    return Screen::flightPlan;
}

} // namespace corvella
