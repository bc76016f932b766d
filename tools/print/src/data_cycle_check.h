// The last of the pilot's checks on a map page: how current the navigation data are that the
// fixes were looked up in, as NAVDATA.TXT of drive B: describes them, on the day the checks are
// made for (today, or the day of the flight). Data files of the current folder, which the
// lookup reads before those of drive B:, are named with what their own NAVDATA.TXT says.
#pragma once

#include "formats/navdata_info.h"
#include "pc/disk.h"

#include <string>
#include <vector>

namespace print {

struct CheckDay {
    formats::Date date;
    bool dayOfFlight = false; // given by the pilot; else it is today
};

struct DataCycleCheck {
    std::vector<std::string> sentences; // for the box of the checks
    std::vector<std::string> warnings;  // a NAVDATA.TXT that cannot be read, for standard error
};

DataCycleCheck checkDataCycle(const pc::Disk& disk, CheckDay day);

// How old something of that date is on the day: "1 day old", "45 days old", "13 years old";
// empty for a date after the day.
std::string ageOn(formats::Date date, formats::Date day);

} // namespace print
