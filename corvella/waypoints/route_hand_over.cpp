#include "corvella/waypoints/route_hand_over.h"

namespace corvella {

Screen handOverRoute(pc::Machine&, ProgramState&) {
    return Screen::flightPlan;
}

} // namespace corvella
