// The places where winds aloft enter a plan computation. The computation matches every
// waypoint during its leg pass when the wind toggle is ON, then either integrates the matched
// winds into the legs or, with nothing matched, flies the legs without wind and shows the
// caution before the table.
#pragma once

#include "corvella/model/airplane_profile.h"
#include "corvella/model/flight_plan.h"
#include "pc/console.h"

namespace corvella {

class WindStages {
  public:
    virtual ~WindStages() = default;
    // Sets the fix wind of waypoint k, and windsMatched when a wind is found for it.
    virtual void matchWinds(FlightPlan& plan, const Route& route, int k) = 0;
    // Winds at every fix, then the ground speed and correction angle of every leg.
    virtual void integrateWinds(pc::Console& console, FlightPlan& plan, const Route& route,
                                const PlanFigures& figures) = 0;
    // The caution that a plan without winds is being made.
    virtual void warnNoWinds(pc::Console& console) = 0;
};

} // namespace corvella
