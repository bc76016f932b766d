#include "corvella/aircraft/figure_dialog.h"

#include "pc/cp437.h"
#include "pc/lineentry.h"
#include "pc/numbers.h"

namespace corvella {

using namespace pc::literals;

namespace {

bool isSpeed(Figure f) {
    return f == Figure::tasClimb || f == Figure::tasCruise;
}
bool isRate(Figure f) {
    return f == Figure::rateOfClimb || f == Figure::rateOfDescent;
}
bool isBurn(Figure f) {
    return f == Figure::burnClimb || f == Figure::burnCruise || f == Figure::burnDescent;
}

// "New TAS CLIMB = " and the like.
std::string_view newFigureText(Figure figure) {
    switch (figure) {
    case Figure::tasClimb:
        return "New TAS CLIMB = ";
    case Figure::tasCruise:
        return "New TAS CRUISE = ";
    case Figure::rateOfClimb:
        return "New RATEofCLIMB = ";
    case Figure::rateOfDescent:
        return "New RATEofDSCNT = ";
    case Figure::blockFuel:
        return "New FUELonBOARD = ";
    case Figure::fuelTaxi:
        return "New FUEL TAXI = ";
    case Figure::burnClimb:
        return "New BURN CLIMB = ";
    case Figure::burnCruise:
        return "New BURN CRUISE = ";
    case Figure::burnDescent:
        return "New BURN DSCNT = ";
    }
    return {};
}

} // namespace

void shadedEntryField(pc::Console& console, std::string_view pattern) {
    console.print(pattern);
    console.cursorLeft(5);
}

std::string_view oldFigureTemplate(Figure figure, const PerformanceFigures& figures,
                                   float fuelDensity) {
    switch (figure) {
    case Figure::tasClimb:
        return "Old TAS CLIMB = ###  /###    Kts/Mph";
    case Figure::tasCruise:
        return "Old TAS CRUISE = ###  /###    Kts/Mph";
    case Figure::rateOfClimb:
        return "Old RATEofCLIMB = ####  Fpm";
    case Figure::rateOfDescent:
        return "Old RATEofDSCNT = ####  Fpm";
    case Figure::blockFuel:
        return figures.blockFuel * fuelDensity <= largestTenthsPounds
                   ? "Old FUELonBOARD = ###.#/###.#  Gal/Lbs"
                   : "Old FUELonBOARD = ###.#/ ####  Gal/Lbs";
    case Figure::fuelTaxi:
        return "Old FUEL TAXI =  ##.#/###.#  Gal/Lbs";
    case Figure::burnClimb:
        return "Old BURN CLIMB = ###.#/###.#  Gph/Pph";
    case Figure::burnCruise:
        return "Old BURN CRUISE = ###.#/###.#  Gph/Pph";
    case Figure::burnDescent:
        return "Old BURN DSCNT = ###.#/###.#  Gph/Pph";
    }
    return {};
}

FigureValues figureValues(const PerformanceFigures& figures, Figure figure, float fuelDensity) {
    float value = figureOf(figures, figure);
    if (isSpeed(figure)) return {value, value * 1.15f};
    if (isRate(figure)) return {value, 0};
    if (isBurn(figure)) {
        float perHour = value * 60;
        return {perHour, perHour * fuelDensity};
    }
    return {value, value * fuelDensity};
}

void changeFigure(pc::Console& console, const PlannerFlags& flags, PerformanceFigures& figures,
                  Figure figure, std::string_view oldTemplate, FigureDialogLayout layout) {
    if (layout.row > 0) console.locate(layout.row, 1);
    FigureValues old = figureValues(figures, figure, flags.fuelDensity);
    console.print(pc::numericFieldTemplate(oldTemplate, {old.first, old.second}));
    console.moveToColumn(layout.hintColumn);
    console.printLine("...Hit <RET> for no change");
    console.print(newFigureText(figure));

    bool fuel = !isSpeed(figure) && !isRate(figure);
    bool pounds = fuel && flags.fuelInPounds;
    if (isRate(figure))
        shadedEntryField(console, "▒▒▒▒ "_cp);
    else if (pounds)
        shadedEntryField(console, "      ▒▒▒▒▒"_cp);
    else
        shadedEntryField(console, "▒▒▒▒▒"_cp);

    float typed = pc::enterNumber(console, "");
    if (pounds) typed /= flags.fuelDensity;
    if (typed == 0) return;
    if (isBurn(figure)) typed /= 60;
    figureOf(figures, figure) = typed;
}

} // namespace corvella
