// WIND TABLE: the used entries, 1 to 10 on the left and 11 to 20 on the right, then the menu.
#include <string>

#include "corvella/model/wind_table.h"
#include "corvella/winds/wind_steps.h"
#include "pc/numbers.h"

namespace corvella {

namespace {

// Entries 1 to 10 take rows 5 to 14; entry 11 returns to row 5, as 11 - 6, at column 36. Moving to
// a fixed column after the station lines up the directions whatever its length.
void drawEntry(pc::Console& console, int number, const WindEntry& entry) {
    if (number <= 10) {
        console.locate(4 + number, 1);
        // The extra blank makes " 9) " as wide as "10) ", so the stations line up.
        console.print(number < 10 ? " " + std::to_string(number) + ") " : "10) ");
        console.print(entry.station);
        console.moveToColumn(14);
    } else {
        console.locate(number - 6, 36);
        console.print(std::to_string(number) + ") ");
        console.print(entry.station);
        console.moveToColumn(49);
    }
    console.print(directionDigits(entry.direction));
    console.printLine(pc::numericFieldTemplate("       ###", {entry.velocity}));
}

} // namespace

WindStep windTableScreen(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    console.clear();
    console.locate(2, 1);
    console.print("         WIND  TABLE                     Wind toggle is (" +
                  state.flags.windToggle + ")");
    console.locate(4, 1);
    console.print("   IDENT  DIRECTION  VELOCITY");
    int used = state.windTable.count();
    for (int number = 1; number <= used; ++number) {
        drawEntry(console, number, state.windTable.entry(number));
        if (number == 10) {
            console.locate(4, 39);
            console.print("IDENT  DIRECTION  VELOCITY");
        }
    }
    // The menu leaves two blank rows below the left column: 3 entries end on row 7 and put it at
    // row 10. From 10 entries on the column ends at row 14, so it stays at 17.
    return runWindMenu(machine, state, used < 10 ? 7 + used : 17);
}

} // namespace corvella
