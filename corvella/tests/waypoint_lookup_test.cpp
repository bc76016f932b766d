#include <gtest/gtest.h>

#include <filesystem>

#include "corvella/waypoints/waypoint_lookup.h"
#include "navigation_fixture.h"
#include "pc/scripted.h"

namespace corvella {
namespace {

using testing::airport;
using testing::navaid;

// Fictional data: a VOR ABC with an airport KABC (stored as ABC), navaids K1X and KAB, the
// airport KXYZ (stored as XYZ), DUP in both airport files, QQQ only in AIRPORTX.DAT, NAV a
// navaid that YOURDATA.DAT also holds, and user points.
const std::string navaids = testing::navaidFile({
    navaid("ABC", "41000", "073000", " 14", "12.5"),
    navaid("K1X", "42000", "074000", " 13", "13.2"),
    navaid("KAB", "42100", "074100", " 13", "330 "),
    navaid("NAV", "43000", "075000", " 12", "11.0"),
});
const std::string airports1 = testing::airportFile({
    airport("ABC", "41010", "073010", " 15", " 540"),
    airport("DUP", "44000", "076000", " 11", " 100"),
    airport("XYZ", "45000", "077000", " 10", "1200"),
});
const std::string airportsX = testing::airportFile({
    airport("DUP", "44500", "076500", " 11", " 200"),
    airport("QQQ", "46000", "078000", "  9", "  15"),
});
const std::string yourData = "\"KWXYZ\",\"47.000\",\"79.000\",\"8\",\"-----\",\"    \"\r\n"
                             "\"MYPT\",\"48.000\",\" 80.000\",\"7\",\"122.9\",\"999 \"\r\n"
                             "\".AB\",\"49.000\",\"81.000\",\"6\",\"-----\",\"    \"\r\n"
                             "\"NAV\",\"50.000\",\"82.000\",\"5\",\"-----\",\"    \"\r\n"
                             // As the editor writes it: columns right-justified.
                             "\"EDIT \",\"41.300\",\" 72.100\",\" 14\",\"  375\",\" 980\"\r\n";

struct LookupTest : ::testing::Test {
    pc::testing::ScriptedMachine pc;
    WaypointLookup lookup;
    PlannerFlags flags;
    Route route;

    void writeAll(const std::filesystem::path& folder) {
        pc.writeFile(folder / "NAVAIDS.DAT", navaids);
        pc.writeFile(folder / "AIRPORT1.DAT", airports1);
        pc.writeFile(folder / "AIRPORTX.DAT", airportsX);
    }
    void SetUp() override {
        writeAll(pc.here());
        pc.writeFile(pc.here() / "YOURDATA.DAT", yourData);
        route.count = 3;
    }
    // Looks up the identifier in the slot given, in a fresh route of three.
    std::optional<Waypoint> find(const std::string& ident, int slot) {
        route.waypoints[slot] = Waypoint{};
        route.waypoints[slot].ident = ident;
        if (!lookup.lookupWaypoint(pc.console, pc.disk, flags, route, slot)) return std::nullopt;
        return route.waypoints[slot];
    }
};

Waypoint found(std::string ident, std::string prefix, std::string lat, std::string lon,
               std::string var, std::string freq, std::string elev) {
    return {ident, prefix, lat, lon, var, freq, elev};
}

TEST_F(LookupTest, FilesAreSearchedInOrderWithTheKAndEndSlotRules) {
    struct Case {
        const char* ident;
        int slot;
        std::optional<Waypoint> expected;
    };
    const Case cases[] = {
        // A VOR and an airport: the end slots take the VOR and the airport's elevation.
        {"ABC ", 1, found("ABC ", "", "41.000", "073.000", " 14", "12.5", "e540")},
        {"ABC ", 3, found("ABC ", "", "41.000", "073.000", " 14", "12.5", "e540")},
        {"ABC ", 2, found("ABC ", "", "41.000", "073.000", " 14", "12.5", "     ")},
        // Four letters after a K: the airport alone, the K set aside.
        {"KABC", 1, found("ABC ", "K", "41.010", "073.010", " 15", "-----", "e540")},
        {"KXYZ", 2, found("XYZ ", "K", "45.000", "077.000", " 10", "-----", "e1200")},
        // A digit or a blank in the key: no change, NAVAIDS.DAT first.
        {"K1X ", 2, found("K1X ", "", "42.000", "074.000", " 13", "13.2", "     ")},
        {"KAB ", 2, found("KAB ", "", "42.100", "074.100", " 13", "330 ", "     ")},
        // Five characters beginning with K: YOURDATA.DAT only.
        {"KWXYZ", 2, found("KWXYZ", "", "47.000", "79.000", "8", "-----", "e    ")},
        // AIRPORT1.DAT before AIRPORTX.DAT; AIRPORTX.DAT alone.
        {"DUP ", 2, found("DUP ", "", "44.000", "076.000", " 11", "-----", "e100")},
        {"QQQ ", 2, found("QQQ ", "", "46.000", "078.000", "  9", "-----", "e15")},
        // YOURDATA.DAT fields unchanged; a key without bucket is found there.
        {"MYPT", 2, found("MYPT", "", "48.000", " 80.000", "7", "122.9", "e999 ")},
        {".AB ", 2, found(".AB ", "", "49.000", "81.000", "6", "-----", "e    ")},
        // A right-justified elevation keeps its value: "e980", not a blank after the "e".
        {"EDIT", 2, found("EDIT", "", "41.300", " 72.100", " 14", "  375", "e980")},
        // An end slot that is a navaid never reaches YOURDATA.DAT; a middle one neither.
        {"NAV ", 1, found("NAV ", "", "43.000", "075.000", " 12", "11.0", "     ")},
        {"NAV ", 2, found("NAV ", "", "43.000", "075.000", " 12", "11.0", "     ")},
        // Case must agree; unknown keys are not found.
        {"abc ", 2, std::nullopt},
        {"ZZZ ", 2, std::nullopt},
        {"KQQQ", 1, found("QQQ ", "K", "46.000", "078.000", "  9", "-----", "e15")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find(c.ident, c.slot), c.expected) << c.ident << " in slot " << c.slot;
    EXPECT_EQ(pc.backend.bells, 0);
}

TEST_F(LookupTest, TogglesSwitchFilesOff) {
    struct Case {
        const char* navaids;
        const char* airport1;
        const char* airportX;
        const char* yourData;
        const char* ident;
        int slot;
        std::optional<Waypoint> expected;
    };
    const Case cases[] = {
        {"OFF", "ON", "ON", "ON", "ABC ", 1,
         found("ABC ", "", "41.010", "073.010", " 15", "-----", "e540")},
        {"ON", "OFF", "OFF", "ON", "ABC ", 1,
         found("ABC ", "", "41.000", "073.000", " 14", "12.5", "     ")},
        {"", "OFF", "", "", "DUP ", 2,
         found("DUP ", "", "44.500", "076.500", " 11", "-----", "e200")},
        {"ON", "ON", "ON", "OFF", "MYPT", 2, std::nullopt},
        {"OFF", "ON", "ON", "ON", "NAV ", 1,
         found("NAV ", "", "50.000", "82.000", "5", "-----", "e    ")},
        {"OFF", "OFF", "OFF", "OFF", "ABC ", 2, std::nullopt},
        {"OFF", "OFF", "OFF", "OFF", "MYPT", 1, std::nullopt},
    };
    for (const Case& c : cases) {
        flags.navaidsToggle = c.navaids;
        flags.airport1Toggle = c.airport1;
        flags.airportXToggle = c.airportX;
        flags.yourDataToggle = c.yourData;
        EXPECT_EQ(find(c.ident, c.slot), c.expected) << c.ident << " " << c.navaids;
    }
}

TEST_F(LookupTest, ANavaidOfOneRoutesLastSlotDoesNotCarryOver) {
    EXPECT_TRUE(find("NAV ", 3));
    EXPECT_EQ(find("MYPT", 1)->latText, "48.000");
}

TEST_F(LookupTest, MissingFilesShowTheirCautionAtEverySlotAndTheLookupGoesOn) {
    std::filesystem::remove(pc.here() / "NAVAIDS.DAT");
    std::filesystem::remove(pc.here() / "AIRPORTX.DAT");
    EXPECT_EQ(find("QQQ ", 2), std::nullopt);
    EXPECT_EQ(pc.trimmedRow(18),
              "CAUTION: NAVAIDS.DAT not found on \"default\" drive or \"B\" drive");
    EXPECT_EQ(pc.trimmedRow(19),
              "CAUTION: AIRPORTX.DAT not found on \"default\" drive or \"B\" drive");
    EXPECT_EQ(pc.backend.bells, 2);
    EXPECT_EQ(find("MYPT", 2)->latText, "48.000");
    EXPECT_EQ(pc.backend.bells, 4);
    EXPECT_EQ(find("DUP ", 2)->latText, "44.000"); // AIRPORT1.DAT before the missing file
    EXPECT_EQ(pc.backend.bells, 5);
}

TEST_F(LookupTest, ToggledOffFilesAreNotLookedFor) {
    std::filesystem::remove(pc.here() / "NAVAIDS.DAT");
    flags.navaidsToggle = "OFF";
    EXPECT_TRUE(find("DUP ", 2));
    EXPECT_EQ(pc.trimmedRow(18), "");
    EXPECT_EQ(pc.backend.bells, 0);
}

TEST_F(LookupTest, DriveBIsTheSecondPlaceAndTheCurrentDirectoryWins) {
    for (auto name : {"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT"})
        std::filesystem::remove(pc.here() / name);
    writeAll(pc.driveB());
    EXPECT_EQ(find("ABC ", 1)->latText, "41.000");
    EXPECT_EQ(find("QQQ ", 2)->latText, "46.000");
    EXPECT_EQ(pc.backend.bells, 0);

    WaypointLookup fresh;
    pc.writeFile(pc.here() / "navaids.dat",
                 testing::navaidFile({navaid("ABC", "30000", "090000", "  1", "15.0")}));
    route.waypoints[2] = Waypoint{};
    route.waypoints[2].ident = "ABC ";
    ASSERT_TRUE(fresh.lookupWaypoint(pc.console, pc.disk, flags, route, 2));
    EXPECT_EQ(route.waypoints[2].latText, "30.000");
}

TEST_F(LookupTest, NavaidsStayOpenUntilClosed) {
    EXPECT_TRUE(find("NAV ", 2));
    std::filesystem::remove(pc.here() / "NAVAIDS.DAT");
    EXPECT_TRUE(find("NAV ", 2)); // still open
    lookup.closeNavaids();
    EXPECT_EQ(find("NAV ", 2)->latText, "50.000"); // reopening fails: YOURDATA.DAT's
    EXPECT_EQ(pc.backend.bells, 1);
}

// An update of the data while the program runs renames a new file over NAVAIDS.DAT; once the
// airplane file list has closed it, the lookup reads the new file with its own directory.
TEST_F(LookupTest, ANavaidFileReplacedWhileTheProgramRunsIsReadWithItsOwnDirectory) {
    EXPECT_EQ(find("NAV ", 2)->latText, "43.000");
    lookup.closeNavaids();
    std::vector<std::string> records;
    for (char last = 'A'; last <= 'H'; ++last)
        records.push_back(navaid(std::string("AB") + last, "41000", "073000", " 14", "12.5"));
    records.push_back(navaid("NAV", "43300", "075300", " 12", "11.2"));
    pc.writeFile(pc.here() / "NAVAIDS.NEW", testing::navaidFile(records));
    std::filesystem::rename(pc.here() / "NAVAIDS.NEW", pc.here() / "NAVAIDS.DAT");
    const auto nav = find("NAV ", 2);
    EXPECT_EQ(nav->latText, "43.300");
    EXPECT_EQ(nav->freqText, "11.2");
    EXPECT_EQ(find("ABH ", 2)->latText, "41.000");
}

TEST_F(LookupTest, Airport1StaysOpenAndAirportXIsReadAnewAtEverySearch) {
    flags.navaidsToggle = "OFF";
    EXPECT_TRUE(find("XYZ ", 2));
    std::filesystem::remove(pc.here() / "AIRPORT1.DAT");
    EXPECT_TRUE(find("XYZ ", 2)); // AIRPORT1.DAT is still the open airport file

    EXPECT_EQ(find("QQQ ", 2)->latText, "46.000"); // searching AIRPORTX.DAT closes it
    EXPECT_EQ(pc.backend.bells, 0);
    EXPECT_EQ(find("XYZ ", 2), std::nullopt);
    EXPECT_EQ(pc.backend.bells, 1);
    EXPECT_EQ(pc.trimmedRow(19),
              "CAUTION: AIRPORT1.DAT not found on \"default\" drive or \"B\" drive");
    pc.writeFile(pc.here() / "AIRPORTX.DAT",
                 testing::airportFile({airport("QQQ", "46500", "078500", "  9", "  15")}));
    EXPECT_EQ(find("QQQ ", 2)->latText, "46.500");
}

TEST_F(LookupTest, DamagedRecordsAreNotTaken) {
    pc.writeFile(pc.here() / "NAVAIDS.DAT",
                 testing::navaidFile({navaid("NAV", "4X000", "075000", " 12", "11.0")}));
    EXPECT_EQ(find("NAV ", 2)->latText, "50.000");
}

} // namespace
} // namespace corvella
