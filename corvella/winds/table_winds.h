// The winds of the WIND TABLE in a plan computation: the station winds found at the waypoints,
// a wind at every fix, and each leg flown through the wind at its middle.
#pragma once

#include "corvella/model/wind_stages.h"
#include "corvella/model/wind_table.h"

namespace corvella {

class TableWinds : public WindStages {
  public:
    explicit TableWinds(const WindTable& table) : table_(table) {}

    void matchWinds(FlightPlan& plan, const Route& route, int k) override;
    void integrateWinds(FlightPlan& plan, const Route& route, const PlanFigures& figures,
                        PlanProgress& progress) override;

  private:
    const WindTable& table_;
};

} // namespace corvella
