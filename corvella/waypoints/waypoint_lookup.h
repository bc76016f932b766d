// Resolving one slot of the route through the enabled data files, in their fixed order:
// NAVAIDS.DAT, AIRPORT1.DAT, AIRPORTX.DAT, YOURDATA.DAT.
//
// NAVAIDS.DAT stays open between lookups, and its bucket directory is read once for the whole
// run. AIRPORT1.DAT stays open while it is the open airport file; AIRPORTX.DAT is opened and
// indexed anew at every search of it, which closes AIRPORT1.DAT.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "corvella/model/planner_flags.h"
#include "corvella/model/waypoint.h"
#include "corvella/waypoints/data_records.h"
#include "corvella/waypoints/navigation_file.h"
#include "pc/console.h"
#include "pc/disk.h"

namespace corvella {

enum class AirportFile { airport1, airportX };

class WaypointLookup {
  public:
    // Fills the slot's texts and returns true when an enabled file knows it. A missing fixed
    // file beeps and shows its CAUTION line (rows 18 and 19) on the console.
    bool lookupWaypoint(pc::Console& console, const pc::Disk& disk, const PlannerFlags& flags,
                        Route& route, int slot);

    std::optional<NavaidTexts> searchNavaids(pc::Console& console, const pc::Disk& disk,
                                             std::string_view key);
    std::optional<AirportTexts> searchAirportFile(pc::Console& console, const pc::Disk& disk,
                                                  AirportFile which, std::string_view key);

    // Closed when the airplane file list is shown; the next lookup opens it again.
    void closeNavaids();
    // Closed by the append to YOURDATA.DAT.
    void closeAirportFile();

  private:
    bool openNavaids(pc::Console& console, const pc::Disk& disk);
    bool openAirportFile(pc::Console& console, const pc::Disk& disk, AirportFile which);

    std::unique_ptr<pc::RecordFile> navaids_;
    std::optional<BucketStart> navaidStart_;
    pc::FileIdentity navaidsIndexed_; // the file navaidStart_ was built from
    std::unique_ptr<pc::RecordFile> airportFile_;
    AirportFile openAirport_ = AirportFile::airport1;
    BucketStart airportStart_{};
};

} // namespace corvella
