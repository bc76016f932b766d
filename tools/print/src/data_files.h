// The navigation data files as the planner finds them: in the current directory, else on
// drive B: (YOURDATA.DAT in the current directory only), every file searched. Waypoints are
// looked up by the planner's own lookup, so that each identifier of a route resolves here to
// what it resolves to there.
#pragma once

#include "corvella/model/planner_flags.h"
#include "corvella/model/waypoint.h"
#include "corvella/waypoints/waypoint_lookup.h"
#include "pc/backend.h"
#include "pc/console.h"
#include "pc/disk.h"
#include "pc/unseen_backend.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace print {

// Where a waypoint found by the lookup came from.
enum class FixKind { vor, ndb, airport, userWaypoint };

struct FoundFix {
    corvella::Waypoint waypoint; // its texts as the planner holds them
    FixKind kind = FixKind::userWaypoint;
    char airportFile = 0; // for an airport: '1' AIRPORT1.DAT, 'X' AIRPORTX.DAT
};

class DataFiles {
  public:
    DataFiles(std::filesystem::path current, std::filesystem::path driveB);

    // Each identifier (as printed or as a route file holds it) looked up in the slot it has
    // in the route, the first and the last as end slots; nothing for one no file knows.
    std::vector<std::optional<FoundFix>> lookUpRoute(const std::vector<std::string>& identifiers);

    // The CAUTION lines the lookup showed for data files missing in both places.
    std::vector<std::string> cautions() const;

    const pc::Disk& disk() const { return disk_; }

  private:
    FoundFix kindOf(const corvella::Waypoint& found);

    // The planner shows its CAUTION lines on the screen; here they are kept on a page that
    // nobody sees and read back from it.
    pc::UnseenBackend screen_;
    pc::Console console_;
    pc::Disk disk_;
    corvella::PlannerFlags flags_;
    corvella::WaypointLookup lookup_;
};

// The frequency as a pilot tunes it: a VHF frequency stored as its four digits after the
// leading 1 (0885 for 108.85) is written out; any other text as it stands.
std::string tunedFrequency(std::string_view printedFrequency);

} // namespace print
