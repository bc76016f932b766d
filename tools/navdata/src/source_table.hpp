// The reviewable source table: one facility per CSV line, written by `import` and read by
// `build`.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace navdata {

enum class DataSet { navaids, airport1, airportX };

// Column order of the table; the first line of a table names them.
inline constexpr const char* tableHeader = "set,ident,kind,lat,lon,var,freq,elev,name,place,state";

struct Facility {
    DataSet set = DataSet::navaids;
    std::string ident; // as published, a leading K included
    std::string kind;  // VOR, VOR-DME, VORTAC, NDB, ..., AIRPORT, HELIPORT, SEAPLANE
    std::string lat;   // decimal degrees, north positive
    std::string lon;   // decimal degrees, east positive (so west longitudes are negative)
    std::string var;   // whole degrees, west positive
    std::string freq;  // navaids: MHz for VHF (115.30), kHz for NDB (338); airports: empty
    std::string elev;  // airports: feet; navaids: empty
    std::string name;
    std::string place;
    std::string state;
    int line = 0; // line of the table it was read from, for messages
};

const char* dataSetName(DataSet set);
// The file the set is built into: NAVAIDS.DAT, AIRPORT1.DAT, AIRPORTX.DAT.
const char* dataSetFile(DataSet set);

void writeTable(std::ostream& out, const std::vector<Facility>& facilities);
// The table as a file, replaced only once it is written in full; throws std::runtime_error
// naming the file and the cause, with the former file as it was.
void writeTableFile(const std::string& path, const std::vector<Facility>& facilities);

// Reads a whole table; throws std::runtime_error naming the line of a malformed row (wrong
// header, wrong number of fields, unknown set).
std::vector<Facility> readTable(std::istream& in);

} // namespace navdata
