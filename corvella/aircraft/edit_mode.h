// The parts of EDIT MODE: the instructions screen, the EDIT MODE screen with its file commands
// (corvella/aircraft/edit_mode.cpp) and the edit screen of one profile.
#pragma once

#include <string_view>
#include <system_error>

#include "corvella/model/program_state.h"
#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"
#include "pc/runtime.h"

namespace corvella {

// EDIT MODE: create, edit and delete airplane files and name the start-up file; left for the
// airplane file list.
Screen editMode(const PlannerContext& planner);

void showEditInstructions(pc::Console& console);

// The edit screen of state.editProfile until it is written or left. The first showing is
// headed by firstHeading ("Creating Airplane file: " or "Editing Airplane file: "), later
// ones by "Editing Airplane file: ".
void runEditScreen(pc::Machine& machine, ProgramState& state, std::string_view firstHeading);

// Ends the current row unless the cursor stands at its start, then leaves that many rows empty.
void leaveEmptyRows(pc::Console& console, int count);

// Three rows from the cursor on: a row of stars, the text and the file name closed by "***" at
// column 60, and a row of stars.
void printStarBanner(pc::Console& console, std::string_view text, std::string_view name);

// A file that could not be written or removed: the failure report.
[[noreturn]] void failFileOperation(std::string_view what, std::string_view name,
                                    std::error_code error);

} // namespace corvella
