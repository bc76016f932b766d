// What an update changes for a pilot: the facilities of the fixed files installed now against
// those of the new set, record by record as the planner reads them (positions to the tenth of
// a minute, variation, frequency, elevation), with the kind and name from each set's US name
// file. A facility is keyed by its file and its identifier field, so that a navaid and an
// airport of one identifier stay two.
#pragma once

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace navdata {

enum class ChangeKind { added, removed, frequency, moved, elevation, variation };
inline constexpr std::size_t changeKindCount = 6;

struct FacilityChange {
    ChangeKind kind;
    std::string file;  // NAVAIDS.DAT, AIRPORT1.DAT, AIRPORTX.DAT
    std::string ident; // as typed on WAYPOINT ENTRY when the name file tells, else as stored
    std::string facilityKind, name;
    std::string before, after; // what changed, as a pilot reads it
};

struct ChangeReport {
    bool formerSetFound = false;
    std::vector<FacilityChange> changes; // by kind, then file, then identifier
    std::map<std::string, std::array<int, changeKindCount>> counts; // by file
};

// A set of files by name (NAVAIDS.DAT, AIRPORT1.DAT, AIRPORTX.DAT, US; any may be missing).
using FileSet = std::map<std::string, std::string>;

// A position moves when its latitude or longitude changes by more than a tenth of a minute; a
// facility of the same identifier more than 10 NM away is another one (removed and added).
ChangeReport compareSets(const FileSet& former, const FileSet& next);

// Counts first, then the lines of each kind: the first `linesPerKind` of them, or all.
void printChangeReport(std::ostream& out, const ChangeReport& report, std::size_t linesPerKind);

} // namespace navdata
