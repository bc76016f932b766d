// What becomes of the waiting hand-entered waypoints when a plan is left for PRIMARY
// DEFAULTS.
#pragma once

#include "corvella/shell/program_state.h"
#include "pc/runtime.h"

namespace corvella {

// With waypoints waiting and the write toggle OFF: the reminder screen, left with <RET>
// only. With the toggle ON the waypoints are to be appended to YOURDATA.DAT; that append is
// not part of this function yet, so then nothing happens and the list stays as it is.
void settlePendingUserWaypoints(pc::Machine& machine, ProgramState& state);

} // namespace corvella
