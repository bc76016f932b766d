// A route session whose current directory holds small fictional navigation files: the VOR
// ABC with the airport KABC (stored as ABC), the airport KXYZ (stored as XYZ), and the user
// points MYPT and HOME (41.000 N 073.000 W, variation 0).
#pragma once

#include "navigation_fixture.h"
#include "route_session.h"

namespace corvella::testing {

struct FindingSession : RouteSession {
    FindingSession() {
        writeFile(here() / "NAVAIDS.DAT",
                  navaidFile({navaid("ABC", "41000", "073000", " 14", "12.5")}));
        writeFile(here() / "AIRPORT1.DAT",
                  airportFile({airport("ABC", "41010", "073010", " 15", " 540"),
                               airport("XYZ", "45000", "077000", " 10", "1200")}));
        writeFile(here() / "AIRPORTX.DAT", airportFile({}));
        writeFile(here() / "YOURDATA.DAT",
                  "\"MYPT\",\"48.000\",\" 80.000\",\"-3\",\"122.9\",\"999 \"\r\n"
                  "\"HOME\",\"41.000\",\"073.000\",\"0\",\"-----\",\"    \"\r\n");
    }
};

// Text placed from the given column (1-based), blank-filled up to it.
inline std::string at(std::string line, std::size_t column, const std::string& text) {
    line.resize(column - 1, ' ');
    return line + text;
}

} // namespace corvella::testing
