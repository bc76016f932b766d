#include "corvella/waypoints/route_hand_over.h"

namespace corvella {

Screen handOverRoute(pc::Machine& machine, ProgramState&) {
    // The last FINDING line stays in view while the flight plan is computed.
    machine.console.flush();
    return Screen::flightPlan;
}

} // namespace corvella
