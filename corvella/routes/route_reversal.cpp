#include "corvella/routes/route_reversal.h"

#include <utility>

#include "corvella/flightplan/options_message_area.h"

namespace corvella {

namespace {

std::string shownName(const Waypoint& waypoint) {
    std::string name = displayName(waypoint);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

} // namespace

void reverseRoute(Route& route, FlightPlan& plan) {
    for (int first = 1, last = route.count; first < last; ++first, --last) {
        std::swap(route.waypoints[first], route.waypoints[last]);
        std::swap(plan.positions[first], plan.positions[last]);
    }
}

void reverseRouteFromOptions(pc::Console& console, ProgramState& state) {
    Route& route = state.route;
    reverseRoute(route, state.flightPlan);
    openMessageArea(console, state);
    console.print("  Route has been reversed: ");
    console.reverse();
    console.printGlyphs(shownName(route.waypoints[1]) + " to " +
                        shownName(route.waypoints[route.count]));
    console.lineEnd();
    console.normal();
    console.locate(23, 41);
    console.print("...any key to continue (activate <S>how MORE OPTIONS menu to save this Route "
                  "to disk)");
    console.waitAnyKey();
    drawEmptyMessageArea(console);
}

} // namespace corvella
