/*
 * Makes one airplane current by copying it whole and spreading its toggles, matched by position,
 * over the flags; planFigures is left unchanged.
 */
#include "corvella/model/program_state.h"

namespace corvella {

void useAirplane(ProgramState& state, const AirplaneProfile& profile) {
    state.presentAirplane = profile;
    PlannerFlags& f = state.flags;
    f.latLonVarToggle = profile.toggles[0];
    f.navaidsToggle = profile.toggles[1];
    f.airport1Toggle = profile.toggles[2];
    f.airportXToggle = profile.toggles[3];
    f.yourDataToggle = profile.toggles[4];
    f.writeYourDataToggle = profile.toggles[5];
}

} // namespace corvella
