// The change report between two source tables, as the planner reads their files.
#include "build.hpp"
#include "change_report.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace navdata {
namespace {

// Fills the fields in the order of Facility; the elevation stays empty, as do place and state,
// which the data files do not carry.
Facility navaid(const char* ident, const char* kind, const char* name, const char* lat,
                const char* lon, const char* var, const char* freq) {
    return {DataSet::navaids, ident, kind, lat, lon, var, freq, "", name, "", ""};
}

// The counterpart for both airport sets: the frequency is empty and the elevation is given.
Facility airport(DataSet set, const char* ident, const char* name, const char* lat, const char* lon,
                 const char* var, const char* elev) {
    return {set, ident, "AIRPORT", lat, lon, var, "", elev, name, "", ""};
}

// Takes facilities through the real builder, so the comparison sees positions already rounded to
// tenths of a minute. EXPECT is used because gtest's ASSERT macros need a function returning void.
FileSet filesOf(const std::vector<Facility>& facilities) {
    BuildResult built = buildFiles(facilities);
    EXPECT_TRUE(built.refusals.empty());
    return built.files;
}

// The installed side of the comparison. Each entry is paired by file and identifier with one in
// `next`, or is missing there on purpose.
const std::vector<Facility> former = {
    navaid("ALB", "VORTAC", "ALBANY", "42.74727778", "-73.80319444", "13", "115.30"),
    navaid("GDM", "VOR-DME", "GARDNER", "42.54591667", "-72.05819444", "14", "110.60"),
    navaid("AA", "NDB", "CEDAR", "33.53327778", "-82.61436111", "7", "341"),
    navaid("BOS", "VOR-DME", "BOSTON", "42.35744444", "-70.98955556", "14", "112.70"),
    airport(DataSet::airport1, "KBOS", "LOGAN", "42.3643", "-71.005203", "14", "20"),
    airport(DataSet::airport1, "KALB", "ALBANY INTL", "42.74829865", "-73.80169678", "13", "285"),
};

// The new side. KALB goes from AIRPORT1 to AIRPORTX, which must count as a removal in one file and
// an addition in the other, since files are compared one by one.
const std::vector<Facility> next = {
    // A new frequency, and a position 0.1' further north: the rounding of the field, no move.
    navaid("ALB", "VORTAC", "ALBANY", "42.74894444", "-73.80319444", "13", "115.40"),
    // Shut down: gone. A new navaid on a 50 kHz step.
    navaid("XQV", "VOR-DME", "TESTVILLE", "42.5", "-72.5", "13", "113.85"),
    // Another facility under the same identifier, far away.
    navaid("AA", "NDB", "KENIE", "47.00905216", "-96.8151835", "-3", "365"),
    // Moved by 0.3' to the east.
    navaid("BOS", "VOR-DME", "BOSTON", "42.35744444", "-70.98455556", "15", "112.70"),
    // The airport BOS is not the navaid BOS.
    airport(DataSet::airport1, "KBOS", "LOGAN", "42.3643", "-71.005203", "14", "19"),
    airport(DataSet::airportX, "KALB", "ALBANY INTL", "42.74829865", "-73.80169678", "13", "285"),
};

// ALB's latitude goes from 44.84 to 44.94 minutes, stored as 44.8 and 44.9: one step of the field,
// so only its frequency is reported. BOS goes from 59.4 to 59.1 minutes of longitude, which does
// count as a move, and its variation adds a second line. AA lies so far from its old place that it
// appears as one facility removed and another added.
TEST(ChangeReport, EachChangeOfEachFileIsFound) {
    const ChangeReport report = compareSets(filesOf(former), filesOf(next));
    EXPECT_TRUE(report.formerSetFound);
    std::vector<std::string> lines;
    for (const FacilityChange& c : report.changes)
        lines.push_back(std::to_string(int(c.kind)) + " " + c.file + " " + c.ident + " " +
                        c.facilityKind + " " + c.name + ": " + c.before + " | " + c.after);
    // The leading number is the kind of change: 0 added, 1 removed, 2 frequency, 3 moved, 4
    // elevation, 5 variation. Lines are grouped by kind, then by file, then by identifier. An
    // addition has no text before the bar and a removal none after it.
    const std::vector<std::string> expected = {
        "0 NAVAIDS.DAT AA NDB KENIE:  | 47.005/096.489  365 kHz",
        "0 NAVAIDS.DAT XQV VOR-DME TESTVILLE:  | 42.300/072.300  113.85",
        "0 AIRPORTX.DAT KALB AIRPORT ALBANY INTL:  | 42.449/073.481  285 ft",
        "1 NAVAIDS.DAT AA NDB CEDAR: 33.320/082.369  341 kHz | ",
        "1 NAVAIDS.DAT GDM VOR-DME GARDNER: 42.328/072.035  110.6 | ",
        "1 AIRPORT1.DAT KALB AIRPORT ALBANY INTL: 42.449/073.481  285 ft | ",
        "2 NAVAIDS.DAT ALB VORTAC ALBANY: 115.3 | 115.4",
        "3 NAVAIDS.DAT BOS VOR-DME BOSTON: 42.214/070.594 | 42.214/070.591",
        "4 AIRPORT1.DAT KBOS AIRPORT LOGAN: 20 ft | 19 ft",
        "5 NAVAIDS.DAT BOS VOR-DME BOSTON: +14 | +15",
    };
    EXPECT_EQ(lines, expected);
    // The six counts stand in the same order as the kinds; AA adds one to both of the first two.
    EXPECT_EQ(report.counts.at("NAVAIDS.DAT"), (std::array<int, 6>{2, 2, 1, 1, 0, 1}));
    EXPECT_EQ(report.counts.at("AIRPORT1.DAT"), (std::array<int, 6>{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(report.counts.at("AIRPORTX.DAT"), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

// Sixty new navaids against a limit of 50 leave 10 unlisted, while the table of counts still shows
// all 60. The four navaids and two airports of `former` are gone, which makes the six removals.
TEST(ChangeReport, CountsComeFirstThenTheLinesOfEachKind) {
    std::vector<Facility> many;
    for (int i = 0; i < 60; ++i)
        many.push_back(navaid(("N" + std::to_string(i)).c_str(), "NDB", "NEW", "40.0",
                              ("-" + std::to_string(80 + i / 10.0)).c_str(), "5", "300"));
    const ChangeReport report = compareSets(filesOf(former), filesOf(many));
    std::ostringstream shown, all;
    printChangeReport(shown, report, 50);
    // The largest size_t serves as no limit.
    printChangeReport(all, report, std::size_t(-1));
    // The column title is written "added" in lower case, so the first "Added" is the heading of
    // the list and the text before it is the whole summary. A dash marks a column that cannot
    // apply: elevation for navaids, frequency for airports.
    EXPECT_EQ(shown.str().substr(0, shown.str().find("Added")),
              "                    added   removed frequency     moved elevation variation\n"
              "  NAVAIDS.DAT          60         4         0         0         -         0\n"
              "  AIRPORT1.DAT          0         2         -         0         0         0\n"
              "  AIRPORTX.DAT          0         0         -         0         0         0\n"
              "Positions are north/west in degrees and minutes, as in the FLIGHT PLAN's LAT/LON\n"
              "column: 42.448/073.482 is 42 degrees 44.8' N, 73 degrees 48.2' W.\n");
    EXPECT_NE(shown.str().find("Added (60):\n  NAVAIDS.DAT   N0    NDB      NEW"),
              std::string::npos)
        << shown.str();
    // The limit applies within a kind: the note on the ten others closes the additions, and the
    // removals follow in full.
    EXPECT_NE(shown.str().find("  ... and 10 more (--changes all lists every one)\nRemoved (6):\n"),
              std::string::npos)
        << shown.str();
    EXPECT_EQ(all.str().find("more (--changes all"), std::string::npos);
    EXPECT_NE(all.str().find("  NAVAIDS.DAT   N59 "), std::string::npos);
}

// An empty former set stands for a first install, and two equal sets for no change.
TEST(ChangeReport, AFirstInstallAndAnUnchangedSetSaySo) {
    std::ostringstream first, same;
    printChangeReport(first, compareSets({}, filesOf(former)), 50);
    printChangeReport(same, compareSets(filesOf(former), filesOf(former)), 50);
    // rfind with position 0 can match only at the start, so this checks that the report opens with
    // the sentence.
    EXPECT_EQ(first.str().rfind("No navigation files are installed: every facility is new.\n", 0),
              0u);
    EXPECT_NE(first.str().find("Added (6):"), std::string::npos);
    EXPECT_NE(same.str().find("No facility changed.\n"), std::string::npos) << same.str();
}

} // namespace
} // namespace navdata
