// The places where winds aloft enter a plan computation. The computation matches every
// waypoint during its leg pass when the wind toggle is ON, then either integrates the matched
// winds into the legs or, with nothing matched, flies the legs without wind.
#pragma once

#include "corvella/model/airplane_profile.h"
#include "corvella/model/flight_plan.h"
#include "corvella/model/plan_progress.h"

namespace corvella {

class WindStages {
  public:
    virtual ~WindStages() = default;
    // Sets the fix wind of waypoint k, and windsMatched when a wind is found for it.
    virtual void matchWinds(FlightPlan& plan, const Route& route, int k) = 0;
    // Winds at every fix, then the ground speed and correction angle of every leg; each of the
    // two steps is told to the progress as it begins.
    virtual void integrateWinds(FlightPlan& plan, const Route& route, const PlanFigures& figures,
                                PlanProgress& progress) = 0;
};

} // namespace corvella
