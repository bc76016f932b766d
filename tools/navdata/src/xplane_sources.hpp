// Readers of the navaid file (version 810) and the airport file (version 1000) in the
// X-Plane layout, as shipped uncompressed.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace navdata {

struct NavSourceRecord {
    int rowCode = 0; // 2 NDB, 3 VOR family
    double lat = 0, lon = 0;
    std::string frequency; // as in the file: kHz for an NDB, tens of kHz for a VOR
    std::string ident;
    std::string name; // the name with its kind word (ALBANY VORTAC)
};

// Only the VOR and NDB rows; the other kinds (localisers, markers, DMEs) are skipped.
std::vector<NavSourceRecord> readNavDat(std::istream& in);

struct AptSourceRecord {
    int rowCode = 0; // 1 land airport, 16 seaplane base, 17 heliport
    std::string elevation;
    std::string ident;
    std::string name;
    // Mean of the runway ends, water runway ends and helipad centres listed under the header.
    double lat = 0, lon = 0;
    bool hasPosition = false;
};

std::vector<AptSourceRecord> readAptDat(std::istream& in);

} // namespace navdata
