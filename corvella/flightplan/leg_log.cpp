/*
 * Fills in the time, fuel and remaining fuel of the legs and sums them into the plan's totals.
 * computeLegLog walks the legs in order, adding climbExtraFuel to the first and descentCorrection
 * to the last. Distances and ground speeds must already be stored in the legs. An empty optional
 * marks a figure that cannot be given, and the time and fuel totals that depend on it stay empty
 * too.
 */
#include "corvella/flightplan/leg_log.h"

#include <cmath>

#include "corvella/flightplan/profile.h"
#include "pc/numbers.h"

namespace corvella {

namespace {

// Halves round up: 12.34 becomes floor(123.9) / 10 = 12.3.
float roundTenths(float x) {
    return std::floor(x * 10 + 0.5f) / 10;
}

std::optional<float> finiteOrEmpty(float x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

} // namespace

float legMinutesOf(const FlightPlanLeg& leg) {
    float hours = leg.planDistance / leg.groundSpeed;
    return std::floor(hours * 60 + 0.5f);
}

std::optional<float> climbExtraFuel(const FlightPlan& plan, const Route& route,
                                    const PlanFigures& figures) {
    float rate = usableRate(figures.rateOfClimb);
    if (!(route.cruiseAltitude > plan.departureElevation) || rate == 0) return 0.0f;
    // A climb burn of 0 counts as cruise burn, so the extra is 0. Otherwise, 6000 feet at 500 feet
    // per minute take 12 minutes, and burns of 0.20 and 0.15 gallons per minute add 0.6 gallons.
    float burnClimb = figures.burnClimb == 0 ? figures.burnCruise : figures.burnClimb;
    if (burnClimb < 0 || figures.burnCruise < 0) return std::nullopt;
    float climbTime = (route.cruiseAltitude - plan.departureElevation) / rate;
    return finiteOrEmpty(climbTime * (burnClimb - figures.burnCruise));
}

std::optional<float> descentCorrection(const Route& route, const FlightPlanLeg& lastLeg,
                                       const PlanFigures& figures) {
    float destination =
        elevationOf(route.waypoints[static_cast<std::size_t>(route.count)].elevText);
    float rate = usableRate(figures.rateOfDescent);
    if (!(route.cruiseAltitude > destination) || rate == 0 || figures.burnDescent == 0) return 0.0f;
    if (figures.burnDescent < 0 || figures.burnCruise < 0) return std::nullopt;
    float descentMinutes = (route.cruiseAltitude - destination) / rate;
    float lastLegMinutes = lastLeg.planDistance / lastLeg.groundSpeed * 60;
    // The correction replaces cruise burn already charged to the last leg, so it must not cover
    // more minutes than that leg lasts.
    if (descentMinutes > lastLegMinutes) descentMinutes = lastLegMinutes;
    return finiteOrEmpty((figures.burnDescent - figures.burnCruise) * descentMinutes);
}

void computeLegLog(FlightPlan& plan, const Route& route, const PlanFigures& figures) {
    const int legCount = route.count - 1;
    FlightPlanTotals& totals = plan.totals;
    totals = FlightPlanTotals{};
    float totalMinutes = 0;
    bool timeKnown = true;
    float usedSoFar = 0;
    bool fuelOnBoardKnown = true;

    for (int i = 1; i <= legCount; ++i) {
        FlightPlanLeg& leg = plan.legs[static_cast<std::size_t>(i)];
        leg.legMinutes.reset();
        leg.legFuel.reset();
        leg.fuelOnBoard.reset();
        // Rounded leg by leg before summing: two legs of 10.4 miles total 20, not 21.
        if (std::isfinite(leg.planDistance)) totals.distance += pc::roundHalfUp(leg.planDistance);

        if (!leg.noSolution) leg.legMinutes = finiteOrEmpty(legMinutesOf(leg));
        if (leg.legMinutes)
            totalMinutes += *leg.legMinutes;
        else
            timeKnown = false;

        std::optional<float> fuel;
        if (leg.legMinutes && figures.burnCruise >= 0) fuel = *leg.legMinutes * figures.burnCruise;
        if (fuel && i == 1) {
            std::optional<float> extra = climbExtraFuel(plan, route, figures);
            if (figures.fuelTaxi >= 0 && extra)
                fuel = *fuel + figures.fuelTaxi + *extra;
            else
                fuel.reset();
        }
        // On a one-leg route this same leg has already taken the taxi fuel and the climb extra.
        if (fuel && i == legCount) {
            std::optional<float> correction = descentCorrection(route, leg, figures);
            if (correction)
                fuel = *fuel + *correction;
            else
                fuel.reset();
        }
        if (fuel) leg.legFuel = finiteOrEmpty(roundTenths(*fuel));

        if (leg.legFuel && fuelOnBoardKnown) {
            usedSoFar += *leg.legFuel;
            leg.fuelOnBoard = figures.blockFuel - usedSoFar;
        } else {
            // Later legs may still get legFuel, but no fuelOnBoard.
            fuelOnBoardKnown = false;
        }
    }

    if (timeKnown) totals.minutes = totalMinutes;
    if (fuelOnBoardKnown) {
        // Dereferenced without a test because the flag stays set only if every leg stored a value.
        float left = legCount >= 1 ? *plan.legs[static_cast<std::size_t>(legCount)].fuelOnBoard
                                   : figures.blockFuel;
        totals.fuelOnBoard = left;
        totals.fuelUsed = roundTenths(figures.blockFuel - left);
    }
    // Zero minutes would divide by 0; 150 miles in 75 minutes give 120.
    if (timeKnown && totalMinutes > 0) {
        float hours = totalMinutes / 60;
        totals.averageGroundSpeed = finiteOrEmpty(std::floor(totals.distance / hours + 0.5f));
    }
}

} // namespace corvella
