// The navigation data supplied on drive B: of the build tree, checked as a user would check
// them: real facilities looked up by identifier, the FLIGHT PLAN rows of short real routes,
// and a town's airport found by the name search.
// The expected texts are those of the source table tools/navdata/data/us.csv, positions
// rounded to the tenth of a minute.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "corvella/waypoints/name_search_reader.h"
#include "corvella/waypoints/waypoint_lookup.h"
#include "finding_fixture.h"
#include "planner_fixture.h"

namespace corvella {
namespace {

struct SuppliedDataLookup : ::testing::Test {
    pc::testing::ScriptedMachine pc;
    pc::Disk supplied{pc.here(), CORVELLA_SHARE_DIR};
    WaypointLookup lookup;
    PlannerFlags flags;
    Route route;

    void SetUp() override {
        flags.navaidsToggle = flags.airport1Toggle = flags.yourDataToggle = "ON";
        flags.airportXToggle = "OFF";
        route.count = 3;
    }
    std::optional<Waypoint> find(const std::string& ident, int slot) {
        route.waypoints[slot] = Waypoint{};
        route.waypoints[slot].ident = ident;
        if (!lookup.lookupWaypoint(pc.console, supplied, flags, route, slot)) return std::nullopt;
        return route.waypoints[slot];
    }
};

Waypoint found(std::string ident, std::string prefix, std::string lat, std::string lon,
               std::string var, std::string freq, std::string elev) {
    return {ident, prefix, lat, lon, var, freq, elev};
}

TEST_F(SuppliedDataLookup, RealFacilitiesAreFoundWithTheirPublishedFigures) {
    struct Case {
        const char* ident;
        int slot;
        Waypoint expected;
    };
    const Case cases[] = {
        // Albany VORTAC 115.30, 13 W; the airport KALB (285 ft) is stored as ALB.
        {"ALB ", 2, found("ALB ", "", "42.448", "073.482", " 13", "15.3", "     ")},
        {"ALB ", 1, found("ALB ", "", "42.448", "073.482", " 13", "15.3", "e285")},
        {"KALB", 1, found("ALB ", "K", "42.449", "073.481", " 13", "-----", "e285")},
        // Boston VOR-DME 112.70 and Logan (KBOS, 20 ft) share BOS: the end slots take the
        // VOR with Logan's elevation, a middle slot the VOR alone, KBOS the airport.
        {"BOS ", 3, found("BOS ", "", "42.214", "070.594", " 14", "12.7", "e20")},
        {"BOS ", 2, found("BOS ", "", "42.214", "070.594", " 14", "12.7", "     ")},
        {"KBOS", 1, found("BOS ", "K", "42.219", "071.003", " 14", "-----", "e20")},
        {"KBOS", 2, found("BOS ", "K", "42.219", "071.003", " 14", "-----", "e20")},
        // NDBs: CHERN 359 kHz under a two-letter identifier, FITCHBURG 365 kHz beside the
        // airport KFIT (348 ft).
        {"AS  ", 2, found("AS  ", "", "42.494", "071.361", " 14", "359 ", "     ")},
        {"AS  ", 3, found("AS  ", "", "42.494", "071.361", " 14", "359 ", "     ")},
        {"FIT ", 2, found("FIT ", "", "42.331", "071.454", " 14", "365 ", "     ")},
        {"FIT ", 1, found("FIT ", "", "42.331", "071.454", " 14", "365 ", "e348")},
        // PENNRIDGE 108.85 MHz, a 50 kHz step, in its four-digit form.
        {"CKZ ", 2, found("CKZ ", "", "40.235", "075.173", " 12", "0885", "     ")},
        // NORWICH lies at 71°59.96' W, stored as 72°00.0'.
        {"ORW ", 2, found("ORW ", "", "41.334", "072.000", " 13", "10.0", "     ")},
        // Jacqueline Cochran Regional, 115 ft below sea level, 11 E; THERMAL VORTAC 116.20
        // beside it takes its elevation at an end slot.
        {"KTRM", 1, found("TRM ", "K", "33.376", "116.096", "-11", "-----", "e-115")},
        {"TRM ", 3, found("TRM ", "", "33.377", "116.096", "-11", "16.2", "e-115")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find(c.ident, c.slot), c.expected) << c.ident << " in slot " << c.slot;
    EXPECT_EQ(pc.backend.bells, 0) << pc.trimmedRow(18) << pc.trimmedRow(19);
}

TEST_F(SuppliedDataLookup, AFieldOfAirportXIsFoundOnlyWithItsToggleOn) {
    struct Case {
        const char* airportX;
        const char* ident;
        std::optional<Waypoint> expected;
    };
    const Case cases[] = {
        // Woodstock (01B, 465 ft): a small field with an FAA identifier.
        {"OFF", "01B ", std::nullopt},
        {"ON", "01B ", found("01B ", "", "41.553", "071.572", " 14", "-----", "e465")},
        // Gardner (KGDM) is in AIRPORT1.DAT: found either way.
        {"OFF", "KGDM", found("GDM ", "K", "42.330", "072.010", " 14", "-----", "e955")},
        {"ON", "KGDM", found("GDM ", "K", "42.330", "072.010", " 14", "-----", "e955")},
    };
    for (const Case& c : cases) {
        flags.airportXToggle = c.airportX;
        EXPECT_EQ(find(c.ident, 2), c.expected) << c.ident << " with AIRPORTX.DAT " << c.airportX;
    }
    EXPECT_EQ(pc.backend.bells, 0);
}

// Every record of a supplied file, searched by the split scan under its own identifier, is
// found as itself: the directory and the order inside each bucket hold for the whole file,
// and no identifier field is held twice. Every record converts to waypoint texts.
TEST(SuppliedDataFiles, EveryRecordIsFoundUnderItsOwnIdentifier) {
    struct Case {
        const char* file;
        formats::FixedLayout layout;
        long long records;
    };
    const Case cases[] = {
        {"NAVAIDS.DAT", formats::navaidLayout, 2284},
        {"AIRPORT1.DAT", formats::airportLayout, 2476},
        {"AIRPORTX.DAT", formats::airportLayout, 15936},
    };
    for (const Case& c : cases) {
        pc::RecordFile file;
        ASSERT_TRUE(file.open(std::filesystem::path(CORVELLA_SHARE_DIR) / c.file)) << c.file;
        const BucketStart start = readBucketStart(file, c.layout);
        EXPECT_EQ(start[formats::bucketCount + 1] - formats::firstDataRecord, c.records) << c.file;
        std::vector<std::string> wrong;
        long long r = formats::firstDataRecord;
        for (; auto record = file.read(r, c.layout.recordLength); ++r) {
            std::string key = record->substr(0, static_cast<std::size_t>(c.layout.identWidth));
            key.resize(4, ' ');
            const bool converts = c.layout.recordLength == formats::navaidLayout.recordLength
                                      ? navaidTexts(*record).has_value()
                                      : airportTexts(*record).has_value();
            if (splitScan(file, start, c.layout, key).record != record || !converts)
                wrong.push_back(key);
        }
        EXPECT_EQ(r - formats::firstDataRecord, c.records) << c.file;
        EXPECT_EQ(wrong, std::vector<std::string>{}) << c.file;
    }
}

// The planner with the demo airplane (LAT/LON/VAR ON, AIRPORTX.DAT OFF) and the supplied
// data on drive B:.
struct SuppliedDataPlanner : testing::Planner {
    pc::Disk supplied{here(), CORVELLA_SHARE_DIR};

    int start() {
        backend.script.push_front({pc::testing::ScriptedBackend::Step::key, pc::Key::single(' ')});
        return run([&](pc::Machine& machine) {
            pc::Machine withSuppliedData{machine.console, machine.printer, supplied};
            runPlanner(withSuppliedData);
        });
    }
};

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(SuppliedDataFlightPlan, RowsShowTheFixFrequencyCourseDistanceAndPosition) {
    // Row texts are checked where the data decide them: the fix, its frequency, the magnetic
    // course and distance of the rhumb-line leg that ends there, the position and variation,
    // and the elevation line below; the total distance is the sum of the rounded legs.
    struct Row {
        std::string start;
        std::string end;
        std::string elevationLine;
    };
    struct Case {
        const char* typed;
        const char* head;
        std::vector<Row> rows; // departure, then one per leg
        const char* totals;
    };
    const std::vector<Case> cases = {
        {"KTRM\rPSP\rKBNG\r\r",
         "  SAMPLE.APL                *** FLIGHT PLAN ***                   KTRM to KBNG",
         {{" KTRM -----               OFF______       53.0     00000", "33.376/116.096/-11",
           "e-115"},
          {" PSP  115.5  306  20", "33.522/116.258/-11", ""},
          {" KBNG -----  268  21", "33.554/116.511/-11", "e2219"}},
         "  TOTALS==>       41"},
        {"KDYL\rCKZ\rKABE\r\r",
         "  SAMPLE.APL                *** FLIGHT PLAN ***                   KDYL to KABE",
         {{" KDYL -----               OFF______       53.0     00000", "40.200/075.073/+12",
           "e394"},
          {" CKZ  0885   307   8", "40.235/075.173/+12", ""},
          {" KABE -----  348  17", "40.391/075.266/+12", "e393"}},
         "  TOTALS==>       25"},
    };
    for (const Case& c : cases) {
        SuppliedDataPlanner pc;
        pc.type("\r5500\r").type(c.typed);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(1), c.head);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const int row = 5 + 2 * static_cast<int>(i);
            const std::string shown = pc.trimmedRow(row);
            EXPECT_TRUE(startsWith(shown, c.rows[i].start)) << shown;
            EXPECT_TRUE(endsWith(shown, c.rows[i].end)) << shown;
            EXPECT_EQ(pc.trimmedRow(row + 1), c.rows[i].elevationLine) << c.typed << " row " << row;
        }
        const std::string totals = pc.trimmedRow(5 + 2 * static_cast<int>(c.rows.size()));
        EXPECT_TRUE(startsWith(totals, c.totals)) << totals;
        EXPECT_EQ(pc.backend.bells, 0);
    }
}

// The name search reads each supplied name file line by line, one facility a line: no line end
// is missed at a boundary of its chunks, so that no shown line holds two facilities, and the
// search reaches the last line even for a text as long as that line.
TEST(SuppliedDataNameFiles, TheNameSearchReadsEveryLineAsOneLine) {
    struct Case {
        const char* file;
        std::size_t lines;
    };
    const Case cases[] = {{"WEST", 4486}, {"MID", 8422}, {"EAST", 7788}, {"US", 20696}};
    for (const Case& c : cases) {
        const std::filesystem::path path = std::filesystem::path(CORVELLA_SHARE_DIR) / c.file;
        const auto matches = [&](const std::string& text) {
            NameSearchReader reader;
            EXPECT_TRUE(reader.open(path)) << c.file;
            reader.setSearchText(text);
            std::vector<std::string> found;
            while (reader.scanNextChunk([&](std::string_view line) {
                found.emplace_back(line);
                return true;
            }) == ChunkEnd::more) {
            }
            return found;
        };
        // Every line has a blank after its identifier.
        const std::vector<std::string> all = matches(" ");
        EXPECT_EQ(all.size(), c.lines) << c.file;
        for (const std::string& line : all)
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << c.file << ": " << line;
        ASSERT_FALSE(all.empty());
        std::string last = all.back();
        last.erase(last.find_last_not_of(' ') + 1);
        EXPECT_EQ(matches(last).size(), 1u) << c.file << ": " << last;
    }
}

// The town of Nantucket searched for in the supplied EAST file: its airport KACK is among the
// seven lines that name the town, and the identifier typed then is looked up and planned.
struct NantucketSearch : SuppliedDataPlanner {
    NantucketSearch() {
        // The default cruise altitude; "?" in slot 1 opens the search.
        type("\r\r?\rKBOS\r\r");
        // The search polls the keyboard once after each chunk of 10000 bytes: EAST (about
        // 500000 bytes) is read to its end before the key that follows is taken.
        const int polls = 60;
        type("ENANTUCKET\r").idle(polls).type("\r").idle(polls);
    }
};

std::string boxRow(const std::string& line) {
    return "║" + line + std::string(77 - line.size(), ' ') + "║";
}

TEST(SuppliedDataNameSearch, ATownsNameFindsItsAirport) {
    NantucketSearch searched;
    EXPECT_EQ(searched.start(), -1);
    // The five last of the seven matches, after the pause at the sixth.
    const std::vector<std::string> lastFive = {
        "ACK   VOR-DME  NANTUCKET                        NEAR NANTUCKET, MA",
        "KACK  AIRPORT  NANTUCKET MEMORIAL AIRPORT       NANTUCKET, MA",
        "MA55  AIRPORT  MUSKEGET ISLAND                  NEAR NANTUCKET, MA",
        "MA56  AIRPORT  SOMERSET AIRFIELD                NEAR NANTUCKET, MA",
        "MA72  AIRPORT  TUCKERNUCK                       NEAR NANTUCKET, MA",
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(searched.trimmedRow(18 + i), boxRow(lastFive[static_cast<std::size_t>(i)]));
    EXPECT_EQ(searched.trimmedRow(24), testing::at(" End of EAST encountered...", 35,
                                                   "<ESC>ape to quit...      <?> to search again"));

    NantucketSearch planned;
    planned.key(pc::keys::escape).type("KACK\r");
    EXPECT_EQ(planned.start(), -1);
    EXPECT_EQ(planned.trimmedRow(1),
              "  SAMPLE.APL                *** FLIGHT PLAN ***                   KACK to KBOS");
    // Nantucket Memorial, 47 ft, 14 W.
    EXPECT_EQ(planned.trimmedRow(5),
              " KACK -----               OFF______       53.0     00000    41.152/070.036/+14");
    EXPECT_EQ(planned.trimmedRow(6), "e47");
    EXPECT_EQ(planned.backend.bells, 0);
}

} // namespace
} // namespace corvella
