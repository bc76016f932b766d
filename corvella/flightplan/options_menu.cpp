#include "corvella/flightplan/options_menu.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "corvella/aircraft/figure_dialog.h"
#include "corvella/aircraft/figure_texts.h"
#include "corvella/flightplan/flight_plan_screen.h"
#include "corvella/flightplan/options_message_area.h"
#include "corvella/routes/route_reversal.h"
#include "corvella/ui/control_key_bar.h"
#include "pc/blanks.h"
#include "pc/cp437.h"
#include "pc/lineentry.h"
#include "pc/numbers.h"

namespace corvella {

using namespace pc::literals;

namespace {

// The largest cruise altitude the menu's five-digit field can show.
constexpr float highestCruiseAltitude = 99999;

const std::string separator = " " + std::string(76, static_cast<char>(196));

// The menu's whole miles per hour and whole pounds: the integer parts of the product plus
// 0.5 and plus 0.51.
float wholeMilesPerHour(float knots) {
    return std::floor(knots * 1.15f + 0.5f);
}
float wholePounds(float gallons, float fuelDensity) {
    return std::floor(gallons * fuelDensity + 0.51f);
}

// The five-digit field from 10000 feet, and for a value that shows as 10000 when rounded.
std::string cruiseAltitudeItem(float altitude) {
    if (altitude == 0) return " <E> CLIMB PROFILE SUPPRESSED";
    return pc::numericFieldTemplate(pc::roundHalfUp(altitude) >= 10000
                                        ? " <E> CRUISE  ALT = #####    Ft"
                                        : " <E> CRUISE  ALT = ####     Ft",
                                    {altitude});
}

// The four whole-pound positions above 999.49 pounds, and for a value that the rounding with
// 0.51 brings to 1000.
std::string_view fuelOnBoardItem(float gallons, float fuelDensity) {
    return gallons * fuelDensity > largestTenthsPounds || wholePounds(gallons, fuelDensity) > 999
               ? fuelOnBoardInWholePounds.optionsItem
               : textsOf(Figure::blockFuel).optionsItem;
}

void drawMenu(pc::Console& console, const ProgramState& state, ControlKeyBar& controlKeyBar) {
    const PlanFigures& f = state.planFigures;
    const float density = state.flags.fuelDensity;
    console.locate(optionsMenuRow(state), 1);
    console.printLine(separator);
    std::string title = " OPTIONS MENU: Enter parameter to change on present FLIGHT PLAN";
    title.resize(79, ' ');
    console.printLine(title);

    auto speed = [](std::string_view pattern, float knots) {
        return pc::numericFieldTemplate(pattern, {knots, wholeMilesPerHour(knots)});
    };
    auto fuel = [&](std::string_view pattern, float gallons) {
        return pc::numericFieldTemplate(pattern, {gallons, wholePounds(gallons, density)});
    };
    auto item = [](Figure figure) { return textsOf(figure).optionsItem; };
    const std::string left[] = {
        speed(item(Figure::tasClimb), f.tasClimb),
        speed(item(Figure::tasCruise), f.tasCruise),
        pc::numericFieldTemplate(item(Figure::rateOfClimb), {f.rateOfClimb}),
        pc::numericFieldTemplate(item(Figure::rateOfDescent), {f.rateOfDescent}),
        cruiseAltitudeItem(state.route.cruiseAltitude),
    };
    const std::string right[] = {
        fuel(fuelOnBoardItem(f.blockFuel, density), f.blockFuel),
        fuel(item(Figure::fuelTaxi), f.fuelTaxi),
        fuel(item(Figure::burnClimb), f.burnClimb * 60),
        fuel(item(Figure::burnCruise), f.burnCruise * 60),
        fuel(item(Figure::burnDescent), f.burnDescent * 60),
    };
    for (int i = 0; i < 5; ++i) {
        const int rightColumn = i < 4 ? 40 : 42;
        // Blanked up to the right item, so that a shorter item clears what a longer one left.
        std::string item = left[i];
        item.resize(std::max<std::size_t>(item.size(), rightColumn - 1), ' ');
        console.print(item);
        console.moveToColumn(rightColumn);
        console.printLine(right[i]);
    }
    console.printLine(separator);
    // Blanked up to column 18, so that "ON" does not leave the comma of "OFF" behind.
    std::string windItem = " <W>ind is (" + state.flags.windToggle + "),";
    windItem.resize(std::max<std::size_t>(windItem.size(), 17), ' ');
    console.print(windItem);
    console.moveToColumn(18);
    console.print(" <M>ake new FLIGHT PLAN, <S>how MORE OPTIONS, or <ESC>ape");
    controlKeyBar.showOnly({ControlKey::fuel, ControlKey::route, ControlKey::wind});
    drawControlKeyBar(console, controlKeyBar);
}

// The figure a letter of the menu changes: A to D as on PRIMARY DEFAULTS, F to J the fuel
// figures that are E to I there.
std::optional<Figure> figureOfKey(pc::Key key) {
    if (!key.present || key.isExtended()) return std::nullopt;
    if (key.code >= 'A' && key.code <= 'D') return static_cast<Figure>(key.code - 'A');
    if (key.code >= 'F' && key.code <= 'J') return static_cast<Figure>(key.code - 'B');
    return std::nullopt;
}

void changePlanFigure(pc::Console& console, ProgramState& state, Figure figure) {
    openMessageArea(console, state);
    PlanFigures& figures = state.planFigures;
    changeFigure(console, state.flags, figures, figure,
                 oldFigureTemplate(figure, figures, state.flags.fuelDensity), {23, 44});
    drawEmptyMessageArea(console);
}

// A typed cruise altitude: empty keeps it; a text that is no number, or one the five-digit
// field cannot show (below 0 or above 99999), suppresses the climb profile.
void changeCruiseAltitude(pc::Console& console, ProgramState& state) {
    openMessageArea(console, state);
    float& altitude = state.route.cruiseAltitude;
    console.printLine(pc::numericFieldTemplate("Old CRUISE ALT =#####  Ft", {altitude}));
    console.locate(24, 1);
    console.print("New CRUISE ALT = ");
    shadedEntryField(console, "▒▒▒▒▒"_cp);
    std::string typed = pc::enterText(console, "");
    if (!typed.empty()) {
        std::optional<float> value = pc::parseNumber(typed);
        altitude = value && *value >= 0 && *value <= highestCruiseAltitude ? *value : 0;
    }
    drawEmptyMessageArea(console);
}

void switchFuelUnit(pc::Console& console, ProgramState& state) {
    openMessageArea(console, state);
    PlannerFlags& flags = state.flags;
    flags.fuelInPounds = !flags.fuelInPounds;
    console.printLine(flags.fuelUnitMessage());
    console.print("...any key to continue");
    console.waitAnyKey();
    drawEmptyMessageArea(console);
}

std::string shownName(const Waypoint& waypoint) {
    return std::string(pc::withoutTrailingBlanks(displayName(waypoint)));
}

// ^R: reverses the route and says so in the message area, until a key.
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

bool confirmReturn(pc::Console& console) {
    console.locate(24, 1);
    console.print(" Return to PRIMARY DEFAULTS Screen? (Y/N)");
    console.blank(33);
    pc::Key answer = console.waitAnyKey();
    if (answer.is('Y') || answer.is('y')) return true;
    console.locate(24, 1);
    console.blank(74);
    return false;
}

} // namespace

Screen optionsMenu(const PlannerContext& planner) {
    ProgramState& state = planner.state;
    pc::Console& console = planner.machine.console;
    drawMenu(console, state, planner.controlKeyBar);
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (auto figure = figureOfKey(key)) {
            changePlanFigure(console, state, *figure);
        } else if (key.is('E')) {
            changeCruiseAltitude(console, state);
        } else if (key.is('W')) {
            state.flags.windToggle = state.flags.windToggle == "ON" ? "OFF" : "ON";
        } else if (key.is(pc::keys::ctrlW)) {
            state.flags.windReturnToOptions = true;
            console.saveScreen();
            return Screen::windScreens;
        } else if (key.is(pc::keys::ctrlF)) {
            switchFuelUnit(console, state);
        } else if (key.is(pc::keys::ctrlR)) {
            reverseRouteFromOptions(console, state);
            continue;
        } else if (key.is('M')) {
            console.clear();
            console.lineEnd();
            console.print("wait...");
            state.optionsMenuScrolled = false;
            return Screen::newFlightPlan;
        } else if (key.is('S')) {
            console.saveScreen();
            return Screen::moreOptions;
        } else if (key.is(pc::keys::escape)) {
            if (confirmReturn(console)) return returnToPrimaryDefaults(planner);
        } else if (key.is(pc::keys::enter)) {
            continue;
        }
        drawMenu(console, state, planner.controlKeyBar);
    }
}

} // namespace corvella
