/*
 * Holds each slot in an inner loop until the lookup succeeds or the dialog accepts it, and only
 * then goes on to the next. A correction, a name search and a retry all lead back to the top of
 * that loop, so a changed identifier is tested afresh. The route is handed over after the last
 * slot; a restart leaves the pass early.
 */
#include "corvella/waypoints/finding_pass.h"

#include "corvella/waypoints/name_search.h"
#include "corvella/waypoints/not_found_dialog.h"
#include "corvella/waypoints/route_hand_over.h"
#include "corvella/waypoints/waypoint_lookup.h"

namespace corvella {

namespace {

bool identIsBlank(const std::string& ident) {
    // Only the first four characters count: "    A" is blank. For empty or all-blank text the
    // result is npos, which is also at least 4.
    return ident.find_first_not_of(' ') >= 4;
}

void showSlot(pc::Console& console, const Waypoint& waypoint) {
    // Padding to five characters wipes what a longer identifier of the slot before left on the
    // row.
    std::string shown = (waypoint.ident + "     ").substr(0, 5);
    console.locate(14, 12);
    console.printGlyphs(shown);
    console.locate(14, 12);
}

} // namespace

Screen lookupRoute(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    pc::Console& console = machine.console;
    Route& route = state.route;
    // One waypoint makes no leg, so the identifiers are emptied and the user starts again from the
    // defaults.
    if (route.count < 2) {
        console.beep();
        console.clear();
        emptyIdentifiers(route);
        return Screen::enterPrimaryDefaults;
    }
    console.locate(25, 1);
    console.blank(80);
    console.locate(14, 1);
    console.print("FINDING -->");
    for (int slot = 1; slot <= route.count; ++slot) {
        showSlot(console, route.waypoints[slot]);
        if (slot == 3) {
            console.locate(16, 1);
            console.blank(65);
            console.locate(14, 12);
        }
        for (;;) {
            Waypoint& waypoint = route.waypoints[slot];
            // After a search started from a "?" the identifier is blank, so the correct-entry
            // prompt asks for it.
            if (waypoint.ident.find('?') != std::string::npos) {
                waypoint.ident = "     ";
                nameSearch(console, machine.disk);
            }
            if (identIsBlank(waypoint.ident)) {
                correctEntryPrompt(console, route, slot);
                // What was typed may itself hold a "?" or be blank, so both tests run again before
                // the lookup.
                continue;
            }
            if (planner.waypointLookup.lookupWaypoint(console, machine.disk, state.flags, route,
                                                      slot))
                break;
            SlotOutcome outcome = notFoundDialog(machine, state, slot);
            if (outcome == SlotOutcome::accepted) break;
            if (outcome == SlotOutcome::restart) return Screen::waypointEntry;
            if (outcome == SlotOutcome::nameSearch) nameSearch(console, machine.disk);
        }
    }
    return handOverRoute(machine.console);
}

} // namespace corvella
