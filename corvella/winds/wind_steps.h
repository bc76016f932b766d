// The steps inside the wind screens. Each step runs until it hands over and returns the next
// one; windScreens runs them in a loop until the user leaves.
#pragma once

#include "corvella/model/program_state.h"
#include "pc/runtime.h"

namespace corvella {

enum class WindStep {
    entryScreen,    // WIND ENTRY: a new table
    tableScreen,    // WIND TABLE with the menu (WIND ENTRY when the table is empty)
    emptyTableMenu, // the menu alone, after the first identifier was left empty
    leave,
};

WindStep windEntryScreen(pc::Machine& machine, ProgramState& state);
WindStep windTableScreen(pc::Machine& machine, ProgramState& state);
WindStep windMenuOptionsScreen(pc::Machine& machine, ProgramState& state);

// The wind menu with its first line at menuRow, and its keys.
WindStep runWindMenu(pc::Machine& machine, ProgramState& state, int menuRow);
// <A>dd and <C>hange, typed in the menu area.
WindStep addWinds(pc::Console& console, ProgramState& state, int menuRow);
WindStep changeWind(pc::Console& console, ProgramState& state, int menuRow);

} // namespace corvella
