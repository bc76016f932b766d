// The steps that add the hand-entered waypoints waiting in the program state to YOURDATA.DAT,
// or remind the user of them.
#pragma once

#include "corvella/shell/program_state.h"
#include "pc/runtime.h"

namespace corvella {

// Adds the waiting waypoints to YOURDATA.DAT when the write toggle is "ON" and the first place
// of the waiting list is filled; otherwise does nothing. The PROGRAM CONTROL MENU calls it after
// every key, before the key acts.
void addWaitingWaypointsWhenWriteIsOn(pc::Machine& machine, ProgramState& state);

// The end of planning, when the user has chosen to return to PRIMARY DEFAULTS: with waypoints
// waiting, a write toggle "ON" adds them and "OFF" shows the reminder screen instead. The
// caller goes on to PRIMARY DEFAULTS.
void addOrRemindAtEndOfPlanning(pc::Machine& machine, ProgramState& state);

} // namespace corvella
