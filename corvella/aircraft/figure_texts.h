// Every text of the nine figures on the screens and on paper, in one table: renaming a figure,
// or changing the template of one, is done here.
#pragma once

#include <string>
#include <string_view>

#include "corvella/model/airplane_profile.h"

namespace corvella {

// How a figure is shown: a speed in knots and miles per hour, a rate in feet per minute, fuel
// in gallons and pounds, a burn per hour in gallons and pounds.
enum class FigureKind { speed, rate, fuel, burn };

struct FigureTexts {
    FigureKind kind;
    std::string_view newText;         // the dialog's prompt for the new value
    std::string_view oldTemplate;     // the dialog's old value on PRIMARY DEFAULTS and OPTIONS
    std::string_view editOldTemplate; // the dialog's old value in EDIT MODE
    std::string_view primaryRow;      // the figure's row on PRIMARY DEFAULTS
    std::string_view editRow;         // the figure's row on the edit screen of EDIT MODE
    std::string_view optionsItem;     // the figure's item on the OPTIONS menu
    std::string_view printedLine;     // its part of the printed figure block; empty: not printed
};

const FigureTexts& textsOf(Figure figure);

// FUELonBOARD above 999.49 pounds, shown in whole pounds in four positions.
struct WholePoundsTexts {
    std::string_view oldTemplate;
    std::string_view primaryRow;
    std::string_view optionsItem;
};
extern const WholePoundsTexts fuelOnBoardInWholePounds;

// A figure's row of PRIMARY DEFAULTS or of the edit screen filled with its values, within the 80
// columns of the screen: when figures too wide for their fields push the row further, the note
// at its end ("   ...Average value for climb") is left out.
std::string figureRow(std::string_view rowTemplate, float first, float second);

} // namespace corvella
