// WIND ENTRY: a new table typed from entry 1, entries 1 to 10 in the left column and 11 to 20
// in the right one.
#include "corvella/model/wind_table.h"
#include "corvella/winds/wind_fields.h"
#include "corvella/winds/wind_steps.h"

namespace corvella {

namespace {

// These 12 lines put the column heading on row 13. The entry rows below are fixed numbers, so
// adding or removing a line here means changing them too.
constexpr const char* introLines[] = {
    "               *** WIND ENTRY ***",
    "",
    "Enter winds in any order - 20 entries allowed",
    "Enter Station Identifier,  TRUE direction  and KNOTS",
    "      (Winds Aloft  forecasts  or Sequence  Reports)",
    "      Use full direction: 220 (not 22), 090 (not 09)",
    "Winds from any reporting point may be used, however,",
    "      only winds matching program waypoints  will be",
    "      used in the FLIGHT PLAN.",
    "<RET> after each entry, e.g. LAX<RET> 220<RET> 19<RET>",
    "<RET><RET> after last entry to terminate input",
    "",
};

constexpr const char* columnHeading = "IDENT  DIRECTION  VELOCITY";
constexpr int entriesPerColumn = 10;

} // namespace

// Empties the table and sets the toggle ON before the first key is read, so the earlier winds are
// gone even if nothing is typed. An empty first station leads to the menu alone; an empty later
// one, or a full table, leads to the table screen.
WindStep windEntryScreen(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    console.clear();
    state.flags.windToggle = "ON";
    state.windTable.clear();
    for (const char* line : introLines)
        console.printLine(line);
    console.print(columnHeading);
    for (int number = 1; number <= WindTable::capacity; ++number) {
        bool leftColumn = number <= entriesPerColumn;
        // Entries 1 to 10 take rows 14 to 23; entry 11 starts again at row 14, as 3 + 11, in the
        // right-hand fields.
        int row = leftColumn ? 13 + number : 3 + number;
        WindFieldColumns columns = leftColumn ? leftWindFields : rightWindFields;
        std::string station = readStation(console, number, row, columns.station);
        if (station.empty()) {
            if (number > 1) return WindStep::tableScreen;
            // With a forecast the empty table is filled at the next plan: the winds stay ON.
            if (!state.flags.forecastLoaded) state.flags.windToggle = "OFF";
            return WindStep::emptyTableMenu;
        }
        // The fields go straight into the table, since it was just cleared and holds no older
        // values to protect.
        WindEntry& entry = state.windTable.entry(number);
        entry.station = station;
        entry.direction = readDirection(console, row, columns.direction);
        entry.velocity = readVelocity(console, row, columns.velocity);
        // The second heading appears only when the left column is full, so a short list shows one
        // column.
        if (number == entriesPerColumn) {
            console.locate(13, rightWindFields.station);
            console.print(columnHeading);
        }
    }
    return WindStep::tableScreen;
}

} // namespace corvella
