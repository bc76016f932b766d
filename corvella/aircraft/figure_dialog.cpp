/*
 * Shows one figure in the units the user reads and stores a typed replacement in the units the
 * profile holds. The kind of the figure, taken from its texts, decides both the conversion and the
 * shape of the entry field. figureValues converts outward for display, and changeFigure reverses
 * that for the typed number, so the two must change together.
 */
#include "corvella/aircraft/figure_dialog.h"

#include "corvella/aircraft/figure_texts.h"
#include "pc/cp437.h"
#include "pc/lineentry.h"
#include "pc/numbers.h"

namespace corvella {

using namespace pc::literals;

namespace {

FigureKind kindOf(Figure figure) {
    return textsOf(figure).kind;
}

} // namespace

void shadedEntryField(pc::Console& console, std::string_view pattern) {
    console.print(pattern);
    console.cursorLeft(5);
}

std::string_view oldFigureTemplate(Figure figure, const PerformanceFigures& figures,
                                   float fuelDensity) {
    // The negated test also picks the whole-pound template when the product is not a number. At a
    // density of 6, 170 gallons make 1020 pounds and take this branch.
    if (figure == Figure::blockFuel && !(figures.blockFuel * fuelDensity <= largestTenthsPounds))
        return fuelOnBoardInWholePounds.oldTemplate;
    return textsOf(figure).oldTemplate;
}

FigureValues figureValues(const PerformanceFigures& figures, Figure figure, float fuelDensity) {
    float value = figureOf(figures, figure);
    switch (kindOf(figure)) {
    case FigureKind::speed:
        return {value, value * 1.15f};
    case FigureKind::rate:
        return {value, 0};
    case FigureKind::burn:
        // A burn of 0.2 gallons a minute shows as 12 gallons an hour and, at a density of 6, as 72
        // pounds.
        return {value * 60, value * 60 * fuelDensity};
    case FigureKind::fuel:
        break;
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
    console.print(textsOf(figure).newText);

    const FigureKind kind = kindOf(figure);
    bool fuel = kind == FigureKind::fuel || kind == FigureKind::burn;
    bool pounds = fuel && flags.fuelInPounds;
    if (kind == FigureKind::rate)
        shadedEntryField(console, "▒▒▒▒ "_cp);
    else if (pounds)
        shadedEntryField(console, "      ▒▒▒▒▒"_cp);
    else
        shadedEntryField(console, "▒▒▒▒▒"_cp);

    float typed = pc::enterNumber(console, "");
    if (pounds) typed /= flags.fuelDensity;
    // Returns before the store, so the old figure survives; zero pounds divided by the density is
    // still zero.
    if (typed == 0) return;
    // Completes the way back: 72 pounds an hour at a density of 6 became 12 gallons above and is
    // stored as 0.2 a minute.
    if (kind == FigureKind::burn) typed /= 60;
    figureOf(figures, figure) = typed;
}

} // namespace corvella
