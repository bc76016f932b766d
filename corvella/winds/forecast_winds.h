// The winds-aloft forecast a run of the planner was started with (corvella --winds FILE): the
// product, read and checked before the screen started, the places of its stations in the data
// files, and the WIND TABLE it fills before each plan is computed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "corvella/model/program_state.h"
#include "corvella/ui/planner_context.h"
#include "forecast/nearby_stations.h"
#include "forecast/product_file.h"
#include "pc/disk.h"

namespace corvella {

class ForecastWinds {
  public:
    ForecastWinds(std::filesystem::path file, forecast::LoadedProduct loaded);

    // With the wind toggle ON, fills the WIND TABLE for the route of the plan about to be
    // computed (its positions converted) at its cruise altitude, unless the pilot typed an
    // entry. The stations are placed in the data files of the disk at the first fill.
    void fillWindTable(const pc::Disk& disk, ProgramState& state);

    // A plan was computed with the wind toggle ON and an entry of the forecast in the table.
    bool used() const { return used_; }
    // Which product the winds came from, its validity and window of use, in one line that a
    // short file name keeps within 80 columns.
    std::string closingLine() const;

  private:
    std::filesystem::path file_;
    forecast::LoadedProduct loaded_;
    std::optional<std::vector<forecast::PlacedStation>> placed_;
    bool used_ = false;
};

// The fill before the FLIGHT PLAN is computed, for a run started with a forecast.
void fillWindTableFromForecast(const PlannerContext& planner);

} // namespace corvella
