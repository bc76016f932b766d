// The dialog that changes one of the nine figures: the old value shown with a template, the
// hint "...Hit <RET> for no change", then the new value typed over a shaded field. Typing 0
// (or an empty line) leaves the figure as it was. Fuel and burns are typed in pounds when the
// fuel unit is pounds, and burns per hour; they are held in gallons and gallons per minute.
//
// PRIMARY DEFAULTS, EDIT MODE and the OPTIONS menu use it with their own rows, hint column,
// templates and target figures.
#pragma once

#include <string_view>

#include "corvella/model/airplane_profile.h"
#include "corvella/model/planner_flags.h"
#include "pc/console.h"

namespace corvella {

struct FigureDialogLayout {
    // The old-value line starts here; 0 means at the cursor.
    int row = 0;
    int hintColumn = 44;
};

// Fuel on board above this many pounds is shown in whole pounds, in four positions.
constexpr float largestTenthsPounds = 999.49f;

// The two values an old-value template of the figure shows (the second may be unused).
struct FigureValues {
    float first = 0;
    float second = 0;
};
FigureValues figureValues(const PerformanceFigures& figures, Figure figure, float fuelDensity);

// The old-value template of PRIMARY DEFAULTS for the figure; FUELonBOARD shows whole pounds
// in four positions above 999.49 pounds.
std::string_view oldFigureTemplate(Figure figure, const PerformanceFigures& figures,
                                   float fuelDensity);

// Prints the pattern of shades a typed value overwrites ("▒▒▒▒▒", "▒▒▒▒ " or "      ▒▒▒▒▒")
// and steps back five columns onto the first of the five places.
void shadedEntryField(pc::Console& console, std::string_view pattern);

// Runs the dialog and changes the figure unless the typed value comes to 0.
void changeFigure(pc::Console& console, const PlannerFlags& flags, PerformanceFigures& figures,
                  Figure figure, std::string_view oldTemplate, FigureDialogLayout layout);

} // namespace corvella
