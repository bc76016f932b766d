// <A>dd and <C>hange of the wind menu: entries typed in the menu area, in the left-hand fields.
#include <string>

#include "corvella/model/wind_table.h"
#include "corvella/winds/wind_fields.h"
#include "corvella/winds/wind_steps.h"
#include "pc/cp437.h"
#include "pc/lineentry.h"
#include "pc/numbers.h"

namespace corvella {

using namespace pc::literals;

namespace {

constexpr int menuAreaRows = 8;
constexpr int menuAreaColumns = 38;

// Leaves the cursor on the menu's first row, from which the add and change steps go on writing.
void blankMenuArea(pc::Console& console, int menuRow) {
    for (int row = menuRow; row < menuRow + menuAreaRows; ++row) {
        console.locate(row, 1);
        console.blank(menuAreaColumns);
    }
    console.locate(menuRow, 1);
}

// Reads one entry on the current row. An empty station leaves the entry as it was and gives
// false.
bool readEntryRow(pc::Console& console, ProgramState& state, int number) {
    // The row is taken once, before typing starts, because the field readers move the cursor; all
    // three fields then stay on one line even after a refusal.
    int row = console.row();
    std::string station = readStation(console, number, row, leftWindFields.station);
    if (station.empty()) return false;
    // The new values are gathered apart and stored together after the velocity is accepted, so a
    // changed entry keeps its old values until then.
    WindEntry typed;
    typed.station = station;
    typed.direction = readDirection(console, row, leftWindFields.direction);
    typed.velocity = readVelocity(console, row, leftWindFields.velocity);
    state.windTable.entry(number) = typed;
    console.lineEnd();
    // A completed entry switches the winds ON, even if the user had turned them OFF before.
    state.flags.windToggle = "ON";
    return true;
}

// The line number typed for <C>hange, 1 to 20; 0 when it was left empty.
int readLineNumber(pc::Console& console) {
    // The prompt is 26 characters long, so the field begins right after it.
    constexpr int fieldColumn = 27;
    console.print("Enter line # to change--> ");
    int row = console.row();
    for (;;) {
        console.locate(row, fieldColumn);
        console.print("▒▒"_cp);
        console.cursorLeft(2);
        std::string typed = pc::enterText(console, "");
        if (typed.empty()) return 0;
        float value = pc::numericValue(typed);
        if (value >= 1 && value <= WindTable::capacity) return static_cast<int>(value);
        console.beep();
        console.locate(row, fieldColumn);
        console.print("     ");
    }
}

} // namespace

WindStep addWinds(pc::Console& console, ProgramState& state, int menuRow) {
    blankMenuArea(console, menuRow);
    console.lineEnd();
    console.printLine(" ADD more winds to table");
    int used = state.windTable.count();
    if (used == WindTable::capacity) return WindStep::tableScreen;
    console.printLine("IDENT  DIRECTION  VELOCITY");
    // Numbering follows on from the used entries: with 7 in the table typing starts at entry 8. It
    // stops at the first empty station or after entry 20.
    for (int number = used + 1; number <= WindTable::capacity; ++number)
        if (!readEntryRow(console, state, number)) break;
    return WindStep::tableScreen;
}

WindStep changeWind(pc::Console& console, ProgramState& state, int menuRow) {
    blankMenuArea(console, menuRow);
    console.lineEnd();
    console.printLine("CHANGE/correct a wind entry");
    int number = readLineNumber(console);
    // Only lines in use can be changed. With 5 entries, a typed 6 passes the range check in
    // readLineNumber but leads back to the table with nothing altered.
    if (number == 0 || number > state.windTable.count()) return WindStep::tableScreen;
    console.lineEnd();
    console.printLine("IDENT  DIRECTION  VELOCITY");
    readEntryRow(console, state, number);
    return WindStep::tableScreen;
}

} // namespace corvella
