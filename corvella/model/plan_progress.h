// What a plan computation tells while it works, for the screen to show: the computation itself
// draws nothing.
#pragma once

#include <string_view>

namespace corvella {

class PlanProgress {
  public:
    virtual ~PlanProgress() = default;
    // The computation has come to the step the line names ("Assembling wind data...").
    virtual void step(std::string_view line) = 0;
    // The wind toggle is ON and no waypoint has a wind: the plan is made without winds.
    virtual void noWindsFound() = 0;
};

} // namespace corvella
