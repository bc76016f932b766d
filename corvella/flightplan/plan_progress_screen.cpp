/*
 * Constructing the progress object clears the console and moves one row down, so it has to exist
 * before the computation makes its first step call. computeFlightPlanOnScreen keeps that order and
 * passes the object on as the plan's progress.
 */
#include "corvella/flightplan/plan_progress_screen.h"

#include "corvella/flightplan/plan_computation.h"
#include "corvella/winds/no_winds_caution.h"

namespace corvella {

PlanProgressScreen::PlanProgressScreen(pc::Console& console) : console_(console) {
    console_.clear();
    console_.lineEnd();
}

void PlanProgressScreen::step(std::string_view line) {
    console_.printLine(line);
}

void PlanProgressScreen::noWindsFound() {
    showNoWindsCaution(console_);
}

void computeFlightPlanOnScreen(pc::Console& console, ProgramState& state, WindStages& winds) {
    PlanProgressScreen progress(console);
    computeFlightPlan(state.flightPlan, state.route, state.planFigures, state.flags, winds,
                      progress);
}

} // namespace corvella
