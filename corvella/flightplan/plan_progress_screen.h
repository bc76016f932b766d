// A plan computation as the FLIGHT PLAN screen shows it: its progress lines on a cleared
// screen from row 2, and the caution of a plan made without winds.
#pragma once

#include "corvella/model/plan_progress.h"
#include "corvella/model/program_state.h"
#include "corvella/model/wind_stages.h"
#include "pc/console.h"

namespace corvella {

class PlanProgressScreen : public PlanProgress {
  public:
    // Clears the screen and leaves its first row empty.
    explicit PlanProgressScreen(pc::Console& console);

    void step(std::string_view line) override;
    // The caution, until <RET>.
    void noWindsFound() override;

  private:
    pc::Console& console_;
};

// The whole computation of the present plan with its progress on the screen.
void computeFlightPlanOnScreen(pc::Console& console, ProgramState& state, WindStages& winds);

} // namespace corvella
