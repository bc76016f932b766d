#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvella/flightplan/leg_geometry.h"
#include "corvella/flightplan/plan_computation.h"
#include "corvella/flightplan/plan_progress_screen.h"
#include "flight_plan_fixture.h"

namespace corvella {
namespace {

// Wind stages that record what the plan computation asks of them; they match a wind at the
// fixes listed and fly every leg at 100 knots when winds are integrated.
class RecordingWinds : public WindStages {
  public:
    // The list holds fix numbers counted from 1, as matchWinds receives them; an empty list means
    // that no fix has a wind.
    explicit RecordingWinds(std::vector<int> matchingFixes) : matching_(std::move(matchingFixes)) {}

    void matchWinds(FlightPlan& plan, const Route&, int k) override {
        calls.push_back("match " + std::to_string(k));
        for (int fix : matching_)
            if (fix == k) {
                plan.fixWindSpeed[static_cast<std::size_t>(k)] = 20;
                // Set for any one match and never cleared here, so starting with false is left to
                // the computation.
                plan.windsMatched = true;
            }
    }
    void integrateWinds(FlightPlan& plan, const Route& route, const PlanFigures&,
                        PlanProgress&) override {
        calls.push_back("integrate");
        // Kept so that a test can see whether the leg distances were already worked out when the
        // winds were integrated.
        distanceSeen = plan.legs[1].planDistance;
        // Leg i ends at waypoint i + 1, so a route of count waypoints has the legs 1 to count - 1.
        for (int i = 1; i < route.count; ++i)
            plan.legs[static_cast<std::size_t>(i)].groundSpeed = 100;
    }
    void warnNoWinds(pc::Console& console) {
        calls.push_back("warn");
        // The rows are copied at the moment of the call, since what is printed later could change
        // them.
        screenAtWarning = {trimmedRow(console, 1), trimmedRow(console, 2)};
    }

    std::vector<std::string> calls;
    std::vector<std::string> screenAtWarning;
    float distanceSeen = 0;

  private:
    // Turns each screen byte into a char as it is, which is enough for the plain ASCII text
    // compared here.
    static std::string trimmedRow(pc::Console& console, int row) {
        std::string text;
        for (int column = 1; column <= pc::screenColumns; ++column)
            text += static_cast<char>(console.page().at(row, column).byte);
        return pc::testing::trimRight(text);
    }
    std::vector<int> matching_;
};

// The progress of the computation as the FLIGHT PLAN screen shows it, with the caution of a
// plan without winds recorded by the winds instead of shown.
class ProgressOnScreen : public PlanProgressScreen {
  public:
    ProgressOnScreen(pc::Console& console, RecordingWinds& winds)
        : PlanProgressScreen(console), console_(console), winds_(winds) {}
    // Replaces the real caution, which would wait for a Return that these scripts do not supply.
    void noWindsFound() override { winds_.warnNoWinds(console_); }

  private:
    // Both references must outlive the computation; computeOnScreen makes this object for a single
    // call.
    pc::Console& console_;
    RecordingWinds& winds_;
};

void computeOnScreen(pc::Console& console, ProgramState& state, RecordingWinds& winds) {
    ProgressOnScreen progress(console, winds);
    computeFlightPlan(state.flightPlan, state.route, state.planFigures, state.flags, winds,
                      progress);
}

// Three waypoints one degree of latitude apart give two legs of 60 nautical miles. The cruise
// altitude of 0 leaves out the climb, so without winds the ground speed is the plain cruise speed
// of 118.
ProgramState twoLegState(const char* windToggle) {
    ProgramState state =
        testing::windPlanState(testing::makeRoute({{"AAA", "41.000", "073.000", " 10"},
                                                   {"BBB", "40.000", "073.000", " 10"},
                                                   {"CCC", "39.000", "073.000", " 10"}},
                                                  0),
                               windToggle, {});
    // The computation works from the converted positions and not from the texts, so this has to
    // come first.
    convertPositions(state.flightPlan, state.route);
    return state;
}

TEST(PlanComputation, WindToggleOffFliesWithoutWinds) {
    ProgramState state = twoLegState("OFF");
    // Fix 1 would match if it were asked, so the empty list of calls shows that the toggle alone
    // keeps the winds out.
    RecordingWinds winds({1});
    pc::testing::ScriptedMachine pc;
    computeOnScreen(pc.console, state, winds);
    EXPECT_TRUE(winds.calls.empty());
    EXPECT_FALSE(state.flightPlan.windsMatched);
    EXPECT_EQ(state.flightPlan.legs[1].groundSpeed, 118);
    // The progress line stands on row 2 and ends with a new line.
    EXPECT_EQ(pc.console.row(), 3);
}

TEST(PlanComputation, MatchedWindsAreIntegratedAfterTheLegPass) {
    ProgramState state = twoLegState("ON");
    RecordingWinds winds({2});
    pc::testing::ScriptedMachine pc;
    computeOnScreen(pc.console, state, winds);
    // All three fixes are asked, even after fix 2 has matched, and integration follows once for
    // the whole route.
    EXPECT_EQ(winds.calls,
              (std::vector<std::string>{"match 1", "match 2", "match 3", "integrate"}));
    EXPECT_NEAR(winds.distanceSeen, 60, 0.001f); // the geometry is there before the winds
    EXPECT_TRUE(state.flightPlan.windsMatched);
    EXPECT_EQ(state.flightPlan.legs[2].groundSpeed, 100);
}

TEST(PlanComputation, NoMatchedWindWarnsBeforeTheTable) {
    ProgramState state = twoLegState("ON");
    RecordingWinds winds({});
    pc::testing::ScriptedMachine pc;
    computeOnScreen(pc.console, state, winds);
    EXPECT_EQ(winds.calls, (std::vector<std::string>{"match 1", "match 2", "match 3", "warn"}));
    // The progress line is already on the screen when the caution comes, and nothing has been
    // drawn over it.
    EXPECT_EQ(winds.screenAtWarning,
              (std::vector<std::string>{"", "Assembling Flight Plan data..."}));
    EXPECT_EQ(state.flightPlan.legs[1].groundSpeed, 118);
}

TEST(PlanComputation, EveryComputationStartsAfresh) {
    ProgramState state = twoLegState("ON");
    RecordingWinds matching({1});
    pc::testing::ScriptedMachine pc;
    computeOnScreen(pc.console, state, matching);
    // Plants a stale mark by hand. Together with the wind speed of 20 and the ground speed of 100
    // from the first run, it must be gone after the second.
    state.flightPlan.legs[1].noSolution = true;
    state.flags.windToggle = "OFF";
    computeOnScreen(pc.console, state, matching);
    EXPECT_FALSE(state.flightPlan.windsMatched);
    EXPECT_EQ(state.flightPlan.fixWindSpeed[1], 0);
    EXPECT_FALSE(state.flightPlan.legs[1].noSolution);
    EXPECT_EQ(state.flightPlan.legs[1].groundSpeed, 118);
    // The converted positions stay for the next computation.
    EXPECT_EQ(state.flightPlan.positions[3].latitude, 39);
}

} // namespace
} // namespace corvella
