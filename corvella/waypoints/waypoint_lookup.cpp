/*
 * Finds the position, frequency and elevation texts of one route slot by asking the data files in
 * turn. lookupWaypoint decides which files to ask and combines their answers; searchNavaids and
 * searchAirportFile open their file if needed, scan it with the bucket directory read from it, and
 * turn a found record into texts. Open files and directories are kept in the object between calls,
 * so a directory must belong to the file that is now open. A fixed file that cannot be opened
 * counts as not knowing the key.
 */
#include "corvella/waypoints/waypoint_lookup.h"

#include "corvella/waypoints/user_data_file.h"

#include "pc/blanks.h"

namespace corvella {

namespace {

constexpr std::string_view navaidFileName = "NAVAIDS.DAT";

// The elevation of a YOURDATA.DAT line as "e" and its digits. The editor writes the field
// right-justified (" 980"); taken with its leading blanks, the elevation would read as absent.
std::string userElevationText(std::string_view field) {
    // A field of nothing but blanks keeps them behind the "e".
    std::string_view digits = pc::withoutLeadingBlanks(field);
    return "e" + std::string(digits.empty() ? field : digits);
}

std::string_view airportFileName(AirportFile which) {
    return which == AirportFile::airport1 ? "AIRPORT1.DAT" : "AIRPORTX.DAT";
}

// Whatever text is not exactly "OFF" enables the file.
bool searched(const std::string& toggle) {
    return toggle != "OFF";
}

void showCaution(pc::Console& console, int row, std::string_view fileName) {
    // The cursor is put back at the end, so that the caller's own printing goes on where it was.
    int oldRow = console.row(), oldColumn = console.column();
    console.beep();
    console.locate(row, 1);
    console.print("CAUTION: ");
    console.print(fileName);
    console.print(" not found on \"default\" drive or \"B\" drive");
    console.locate(oldRow, oldColumn);
}

// Opens the file in the current directory, else on drive B:; a missing file is never created.
std::unique_ptr<pc::RecordFile> openFixedFile(const pc::Disk& disk, std::string_view name) {
    // Null stands both for a file not found and for one that would not open; the callers show the
    // same caution for either.
    auto path = disk.findHereThenB(name);
    if (!path) return nullptr;
    auto file = std::make_unique<pc::RecordFile>();
    if (!file->open(*path)) return nullptr;
    return file;
}

// A key of the K rule: "K" and three characters none of which is a blank or a digit.
bool isKAirportKey(std::string_view key) {
    if (key.size() != 4 || key[0] != 'K') return false;
    for (char ch : key.substr(1))
        if (ch == ' ' || (ch >= '0' && ch <= '9')) return false;
    return true;
}

void accept(Waypoint& waypoint, const PositionTexts& position) {
    waypoint.latText = position.latText;
    waypoint.lonText = position.lonText;
    waypoint.varText = position.varText;
}

} // namespace

bool WaypointLookup::openNavaids(pc::Console& console, const pc::Disk& disk) {
    if (navaids_) return true;
    navaids_ = openFixedFile(disk, navaidFileName);
    if (!navaids_) {
        showCaution(console, 18, navaidFileName);
        return false;
    }
    // Kept across closing and reopening, unless the reopened file is another one: an update
    // of the navigation data while the program runs replaces it, and the former directory
    // would send the scan to the wrong records.
    if (!navaidStart_ || navaids_->identity() != navaidsIndexed_) {
        navaidStart_ = readBucketStart(*navaids_, formats::navaidLayout);
        navaidsIndexed_ = navaids_->identity();
    }
    return true;
}

bool WaypointLookup::openAirportFile(pc::Console& console, const pc::Disk& disk,
                                     AirportFile which) {
    // openAirport_ has a meaning only while airportFile_ is set, so closing need not reset it. A
    // failed open leaves the pointer null, and the next search tries again.
    if (airportFile_ && openAirport_ == which && which == AirportFile::airport1) return true;
    closeAirportFile();
    airportFile_ = openFixedFile(disk, airportFileName(which));
    if (!airportFile_) {
        showCaution(console, 19, airportFileName(which));
        return false;
    }
    openAirport_ = which;
    airportStart_ = readBucketStart(*airportFile_, formats::airportLayout);
    return true;
}

void WaypointLookup::closeNavaids() {
    navaids_.reset();
}

void WaypointLookup::closeAirportFile() {
    airportFile_.reset();
}

std::optional<NavaidTexts> WaypointLookup::searchNavaids(pc::Console& console, const pc::Disk& disk,
                                                         std::string_view key) {
    if (!openNavaids(console, disk)) return std::nullopt;
    // A successful openNavaids leaves both the file and its directory set, which is what allows
    // the two dereferences here.
    ScanResult scan = splitScan(*navaids_, *navaidStart_, formats::navaidLayout, key);
    if (!scan.record) return std::nullopt;
    return navaidTexts(*scan.record);
}

std::optional<AirportTexts> WaypointLookup::searchAirportFile(pc::Console& console,
                                                              const pc::Disk& disk,
                                                              AirportFile which,
                                                              std::string_view key) {
    if (!openAirportFile(console, disk, which)) return std::nullopt;
    ScanResult scan = splitScan(*airportFile_, airportStart_, formats::airportLayout, key);
    if (!scan.record) return std::nullopt;
    return airportTexts(*scan.record);
}

bool WaypointLookup::lookupWaypoint(pc::Console& console, const pc::Disk& disk,
                                    const PlannerFlags& flags, Route& route, int slot) {
    Waypoint& waypoint = route.waypoints[slot];
    // At the ends of the route a navaid hit does not finish the search: the airport files are
    // still asked, for the elevation.
    bool endSlot = slot == 1 || slot == route.count;
    waypoint.freqText = "-----";
    std::optional<PositionTexts> navaidCandidate;

    bool searchNavaidFile = true;
    bool searchAirports = true;
    // "KBOS" becomes the prefix "K" and the key "BOS ", and skips the navaids. "K1B " contains a
    // digit, so it stays whole and may be looked for in the navaids too. Five characters starting
    // with K, such as "KABCD", pass over the three fixed files and go straight to YOURDATA.DAT.
    if (waypoint.ident.size() >= 4 && waypoint.ident[0] == 'K') {
        if (waypoint.ident.size() == 5) {
            searchNavaidFile = searchAirports = false;
        } else if (isKAirportKey(waypoint.ident)) {
            waypoint.identPrefix = "K";
            waypoint.ident = waypoint.ident.substr(1) + " ";
            searchNavaidFile = false;
        }
    }
    // Taken after the K rule has rewritten the identifier, so that the searches below use the
    // short form.
    const std::string key = waypoint.ident;

    if (searchNavaidFile && searched(flags.navaidsToggle)) {
        if (auto navaid = searchNavaids(console, disk, key)) {
            waypoint.freqText = navaid->freqText;
            if (!endSlot) {
                waypoint.elevText = "     ";
                accept(waypoint, navaid->position);
                return true;
            }
            navaidCandidate = navaid->position;
        }
    }

    if (searchAirports) {
        waypoint.elevText = "     ";
        for (AirportFile which : {AirportFile::airport1, AirportFile::airportX}) {
            const std::string& toggle =
                which == AirportFile::airport1 ? flags.airport1Toggle : flags.airportXToggle;
            if (!searched(toggle)) continue;
            if (auto airport = searchAirportFile(console, disk, which, key)) {
                waypoint.elevText = airport->elevText;
                // An end slot known to both kinds of file combines them: the elevation from the
                // airport, the position and frequency from the navaid.
                accept(waypoint, navaidCandidate ? *navaidCandidate : airport->position);
                return true;
            }
        }
    }

    // No airport file knew this end slot, so the navaid serves after all, with the blank elevation
    // set above.
    if (navaidCandidate) {
        accept(waypoint, *navaidCandidate);
        return true;
    }
    // A miss from here on leaves the dashes in freqText and the position texts as they were.
    if (!searched(flags.yourDataToggle)) return false;
    auto entry = searchUserFile(disk, key);
    if (!entry) return false;
    waypoint.freqText = entry->frequency;
    waypoint.elevText = userElevationText(entry->elevation);
    accept(waypoint, {entry->latitude, entry->longitude, entry->variation});
    return true;
}

} // namespace corvella
