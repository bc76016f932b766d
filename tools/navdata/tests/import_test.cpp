/*
 * Runs the import of nav.dat, apt.dat and the OurAirports list on short excerpts held in this
 * source. The three texts are parsed, merged into one table of facilities and accompanied by a
 * report of what was kept or dropped. The tests look up single facilities, and also count the
 * table, because a lookup cannot reveal surplus rows. The later ones carry the table further: CSV
 * against JSON input, through writing and reading into a build, and by way of the command line
 * tool. The rows of the excerpts depend on one another, so a row changed for one test can alter
 * the counts in others.
 */
#include "build.hpp"
#include "import.hpp"
#include "temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace navdata {
namespace {

// Excerpts of the sources, lines as they stand in them.
const char* const navExcerpt =
    "I\n"
    "810 Version - data cycle 2013.10, build 20131334, metadata NavXP810.\n"
    "\n"
    "2  39.91202778 -089.60305556      0   375  50    0.0 LQ   LICOL NDB\n"
    "2  42.45202778 -070.96330556      0   382  50    0.0 LQ   LYNDY NDB\n"
    "3  42.74727778 -073.80319444    272 11530  40  -13.0 ALB  ALBANY VORTAC\n"
    "12  42.74728056 -073.80318611    272 11530  40    0.0 ALB  ALBANY VORTAC\n"
    "3  42.35744444 -070.98955556     20 11270 130  -16.0 BOS  BOSTON VOR-DME\n"
    "3  40.39090800 -075.28876700    552 10885  25  -12.0 CKZ  PENNRIDGE VOR-DME\n"
    "3  44.04816900  008.12761700    136 11695  40    0.0 ALB  ALBENGA VOR-DME\n"
    "3  42.24972222 -082.82894444    625 11380  40   -6.0 YQG  WINDSOR VOR-DME\n"
    "99\n";

// Besides ordinary airports there are a heliport, a seaplane base and rows that must be dropped.
// CYQG also matters for the navaids, as it stands beside WINDSOR. Row 21 under 0B5 has a position
// but is no runway, so it must stay out of the airport's mean position.
const char* const aptExcerpt =
    "I\n"
    "1000 Version - data cycle 2013.10, build 20131335, metadata AptXP1000.\n"
    "\n"
    "1       20 1 0 KBOS Boston Logan Intl\n"
    "100   46.02   1   1 0.00 1 3 1 15R  42.37428432 -071.01792575  267.92   60.96 3  8 1 0 33L  "
    "42.35466419 -070.99162135    0.00   53.04 3  8 1 0\n"
    "1      285 1 0 KALB ALBANY INTL\n"
    "100   45.72   1   0 0.00 1 3 1 01   42.73756500 -073.80425290   46.02   60.96 3  8 1 0 19   "
    "42.76087000 -073.80526629   46.02   60.96 3  8 1 0\n"
    "1      356 0 1 0B5  TURNERS FALLS\n"
    "100   22.86   1   0 0.25 0 2 0 16   42.59466700 -072.52615300    0.00    0.00 2  0 0 0 34   "
    "42.58808900 -072.51937200    0.00    0.00 2  0 0 1\n"
    "21   42.58935722 -072.52114612  1 322.81   3.00 34  VASI\n"
    "17     100 0 1 MA98 [H] Anna Jaques Hospital\n"
    "102 H1   42.81452777 -070.89088889   0.00   15.24   15.24   2 2   0 0.25 0\n"
    "16       0 0 1 6MA8 [S] Acushnet River\n"
    "101   60.96 0 02   41.64253759 -070.91798616 20   41.65211463 -070.91708996\n"
    "101   60.96 0 16   41.65120957 -070.92131390 34   41.64344265 -070.91376222\n"
    "1      597 1 0 KSPI Capital\n"
    "100   45.72   2   0 0.25 0 3 1 04   39.83690000 -089.68643600    0.00  304.80 3  8 0 0 22   "
    "39.85331400 -089.66751400    0.00    0.00 3  8 0 0\n"
    "1      622 1 0 CYQG Windsor\n"
    "100   60.96   1   0 0.00 0 3 0 07   42.27333600 -082.97055800  274.93    0.00 2 10 0 1 25   "
    "42.28488900 -082.94116400  348.08    0.00 3 10 0 0\n"
    "1      100 0 0 SGJ  Sargarai\n"
    "100   18.00   3   0 0.25 0 0 0 10   -6.59000000  146.20000000    0.00    0.00 1  0 0 0 28   "
    "-6.59000000  146.21000000    0.00    0.00 1  0 0 0\n"
    "1       15 1 0 VHXX [X] CLOSED Kai Tak\n"
    "100   60.96   1   0 0.00 0 3 0 13   22.32000000  114.19000000    0.00    0.00 2 10 0 1 31   "
    "22.30000000  114.21000000    0.00    0.00 2 10 0 1\n"
    "99\n";

// Holds three airports. KBOS and KALB are also in the apt.dat excerpt; KSGJ is not, but its local
// code SGJ is the identifier of a different airport there.
const char* const ourAirportsCsv =
    "\"id\",\"ident\",\"type\",\"name\",\"latitude_deg\",\"longitude_deg\",\"elevation_ft\","
    "\"continent\","
    "\"iso_country\",\"iso_region\",\"municipality\",\"scheduled_service\",\"gps_code\",\"iata_"
    "code\","
    "\"local_code\",\"home_link\",\"wikipedia_link\",\"keywords\"\n"
    "3422,\"KBOS\",\"large_airport\",\"Logan International "
    "Airport\",42.3643,-71.005203,20,\"NA\",\"US\","
    "\"US-MA\",\"Boston\",\"yes\",\"KBOS\",\"BOS\",\"BOS\",\"\",\"\",\"General Edward Lawrence "
    "Logan International "
    "Airport\"\n"
    "3371,\"KALB\",\"medium_airport\",\"Albany International "
    "Airport\",42.74829864501953,-73.80169677734375,"
    "285,\"NA\",\"US\",\"US-NY\",\"Albany\",\"yes\",\"KALB\",\"ALB\",\"ALB\",\"\",\"\",\"\"\n"
    "3601,\"KSGJ\",\"medium_airport\",\"Northeast Florida Regional "
    "Airport\",29.9592,-81.339798,10,\"NA\",\"US\","
    "\"US-FL\",\"St Augustine\",\"no\",\"KSGJ\",\"UST\",\"SGJ\",\"\",\"\",\"\"\n";

// The same three airports as the CSV, with numbers given as strings. Some members are absent, such
// as the continent of KALB, and one is null; neither may change the result.
const char* const ourAirportsJson = R"([
  {"id": "3422", "ident": "KBOS", "type": "large_airport", "name": "Logan International Airport",
   "latitude_deg": "42.3643", "longitude_deg": "-71.005203", "elevation_ft": "20", "continent": "NA",
   "iso_country": "US", "iso_region": "US-MA", "municipality": "Boston", "gps_code": "KBOS",
   "iata_code": "BOS", "local_code": "BOS", "keywords": "General Edward Lawrence Logan International Airport"},
  {"id": "3371", "ident": "KALB", "type": "medium_airport", "name": "Albany International Airport",
   "latitude_deg": "42.74829864501953", "longitude_deg": "-73.80169677734375", "elevation_ft": "285",
   "iso_country": "US", "iso_region": "US-NY", "municipality": "Albany", "gps_code": "KALB",
   "local_code": "ALB", "home_link": null},
  {"id": "3601", "ident": "KSGJ", "type": "medium_airport", "name": "Northeast Florida Regional Airport",
   "latitude_deg": "29.9592", "longitude_deg": "-81.339798", "elevation_ft": "10", "iso_country": "US",
   "iso_region": "US-FL", "municipality": "St Augustine", "gps_code": "KSGJ", "local_code": "SGJ"}
])";

// Loaded once and shared, since each test that imports needs it and none changes it.
const MagneticModel& wmm2025() {
    static const MagneticModel model =
        MagneticModel::readFile(NAVDATA_SOURCE_DIR "/data/WMM2025.COF");
    return model;
}

// Owns its table, so pointers obtained from find() are valid only as long as this object.
struct Imported {
    std::vector<Facility> table;
    std::string report;
};

// Takes the list as CSV or JSON. The reader gets nothing but the text, so it has to tell the two
// apart from the content.
Imported importExcerpts(const std::string& ourAirports) {
    std::istringstream nav(navExcerpt), apt(aptExcerpt), airports(ourAirports);
    ImportSources sources{readNavDat(nav), readAptDat(apt), readOurAirports(airports)};
    std::ostringstream report;
    // The fixed year 2027.0 keeps the expected variations stable.
    auto table = importFacilities(sources, wmm2025(), 2027.0, report);
    return {table, report.str()};
}

// The set is part of the key because one identifier can name both a navaid and an airport. Returns
// the first match, or null, so callers must check before they dereference.
const Facility* find(const std::vector<Facility>& table, DataSet set, const std::string& ident) {
    for (const Facility& f : table)
        if (f.set == set && f.ident == ident) return &f;
    return nullptr;
}

TEST(Import, NavaidsOfTheUnitedStates) {
    const Imported imported = importExcerpts(ourAirportsCsv);
    // The variation comes from the magnetic model and not from the excerpt: BOS has -16.0 there
    // but 14 here, and LQ has 0.0 but 3. Westerly values are positive. Positions keep their
    // decimals as text and lose only the leading zeros, and 11530 becomes 115.30.
    struct Case {
        const char *ident, *kind, *name, *lat, *lon, *freq, *var;
    } cases[] = {
        {"ALB", "VORTAC", "ALBANY", "42.74727778", "-73.80319444", "115.30", "13"},
        {"BOS", "VOR-DME", "BOSTON", "42.35744444", "-70.98955556", "112.70", "14"},
        {"CKZ", "VOR-DME", "PENNRIDGE", "40.39090800", "-75.28876700", "108.85", "12"},
        {"LQ", "NDB", "LICOL", "39.91202778", "-89.60305556", "375", "3"},
    };
    for (const Case& c : cases) {
        const Facility* f = find(imported.table, DataSet::navaids, c.ident);
        // Stops the test at a missing navaid, as the lines below read through the pointer.
        ASSERT_TRUE(f) << c.ident;
        EXPECT_EQ(f->kind, c.kind);
        EXPECT_EQ(f->name, c.name);
        EXPECT_EQ(f->lat, c.lat);
        EXPECT_EQ(f->lon, c.lon);
        EXPECT_EQ(f->freq, c.freq);
        EXPECT_EQ(f->var, c.var) << c.ident;
    }
    // find() returns only the first match, so a second LQ or a navaid from abroad would go
    // unnoticed without this count.
    size_t navaids = 0;
    for (const Facility& f : imported.table)
        navaids += f.set == DataSet::navaids;
    // ALBENGA lies east of Greenwich, WINDSOR beside a Canadian airport, the DME row is no
    // VOR, and the second LQ loses to the first.
    EXPECT_EQ(navaids, 4u);
    // The loser of a duplicate must be reported together with the one that was kept, so that the
    // choice can be followed.
    EXPECT_NE(imported.report.find("kept LQ NDB LICOL"), std::string::npos) << imported.report;
    EXPECT_NE(imported.report.find("left out LQ NDB LYNDY"), std::string::npos) << imported.report;
}

TEST(Import, AirportsAndTheirSets) {
    const Imported imported = importExcerpts(ourAirportsCsv);
    // Positions are written with eight decimals, so 42.74829864501953 becomes 42.74829865. The
    // state is taken from the region, US-MA giving MA. For 0B5 the latitude is (42.594667 +
    // 42.588089) / 2 = 42.591378, and for 6MA8 the mean runs over the four ends of two water
    // runways. MA98 is about 27.5 NM from KBOS and is placed near Boston; 6MA8, some 43 NM away,
    // gets no place.
    struct Case {
        DataSet set;
        const char *ident, *kind, *lat, *lon, *elev, *name, *place, *state;
    } cases[] = {
        // Listed by OurAirports: its position, name, place and state.
        {DataSet::airport1, "KBOS", "AIRPORT", "42.36430000", "-71.00520300", "20",
         "Logan International Airport", "Boston", "MA"},
        {DataSet::airport1, "KALB", "AIRPORT", "42.74829865", "-73.80169678", "285",
         "Albany International Airport", "Albany", "NY"},
        // Only in apt.dat: the mean of its runway ends, helipad or water runway ends.
        {DataSet::airportX, "0B5", "AIRPORT", "42.59137800", "-72.52276250", "356", "TURNERS FALLS",
         "", ""},
        // Near an airport that OurAirports lists (within 30 NM): placed near it.
        {DataSet::airportX, "MA98", "HELIPORT", "42.81452777", "-70.89088889", "100",
         "Anna Jaques Hospital", "near Boston", "MA"},
        {DataSet::airportX, "6MA8", "SEAPLANE", "41.64732611", "-70.91753806", "0",
         "Acushnet River", "", ""},
    };
    for (const Case& c : cases) {
        // The set is part of the lookup, so an airport in the wrong file counts as missing.
        const Facility* f = find(imported.table, c.set, c.ident);
        ASSERT_TRUE(f) << c.ident;
        EXPECT_EQ(f->kind, c.kind) << c.ident;
        EXPECT_EQ(f->lat, c.lat) << c.ident;
        EXPECT_EQ(f->lon, c.lon) << c.ident;
        EXPECT_EQ(f->elev, c.elev) << c.ident;
        EXPECT_EQ(f->name, c.name) << c.ident;
        EXPECT_EQ(f->place, c.place) << c.ident;
        EXPECT_EQ(f->state, c.state) << c.ident;
    }
    // CYQG is Canadian, Kai Tak closed and east, Sargarai abroad despite sharing SGJ with a
    // Florida airport, which OurAirports alone supplies.
    for (const char* ident : {"CYQG", "VHXX", "SGJ"})
        for (DataSet set : {DataSet::airport1, DataSet::airportX})
            EXPECT_FALSE(find(imported.table, set, ident)) << ident;
    // The Florida airport is found under its full identifier, while SGJ was just shown to be
    // absent.
    const Facility* sgj = find(imported.table, DataSet::airport1, "KSGJ");
    ASSERT_TRUE(sgj);
    // The latitude proves that this is the Florida airport: Sargarai lies at 6.59 degrees south.
    EXPECT_EQ(sgj->lat, "29.95920000");
    // Four navaids and seven airports. The seventh is KSPI, which the cases above do not list.
    EXPECT_EQ(imported.table.size(), 4u + 7u);
}

// Compares the written tables, so a difference in any column or in the order of the rows would
// show. The reports are not compared.
TEST(Import, ReadsTheJsonAsTheCsv) {
    const Imported fromCsv = importExcerpts(ourAirportsCsv);
    const Imported fromJson = importExcerpts(ourAirportsJson);
    std::ostringstream csvTable, jsonTable;
    writeTable(csvTable, fromCsv.table);
    writeTable(jsonTable, fromJson.table);
    EXPECT_EQ(csvTable.str(), jsonTable.str());
}

// Goes through the text form before building, so it also shows that what writeTable puts out can
// be read by readTable. An empty list of refusals means that each imported value fits its field.
TEST(Import, TheImportedTableBuilds) {
    const Imported imported = importExcerpts(ourAirportsCsv);
    std::ostringstream table;
    writeTable(table, imported.table);
    std::istringstream in(table.str());
    const BuildResult result = buildFiles(readTable(in));
    EXPECT_TRUE(result.refusals.empty());
}

TEST(Import, CommandWritesTheTable) {
    testing::TempDir dir;
    // Uses the JSON form, which gives the format detection a run through the tool as well.
    // Standard error goes to a file in the temporary folder to keep the report out of the test
    // output.
    const std::string command = std::string(NAVDATA_TOOL) + " import --nav " +
                                dir.write("nav.dat", navExcerpt) + " --apt " +
                                dir.write("apt.dat", aptExcerpt) + " --airports " +
                                dir.write("airports.json", ourAirportsJson) +
                                " --wmm " NAVDATA_SOURCE_DIR "/data/WMM2025.COF --out " +
                                dir.file("table.csv") + " 2>" + dir.file("report");
    // Without success there may be no table to read, so the test ends here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir.file("table.csv"));
    const auto table = readTable(in);
    // The same 4 + 7 facilities as in the direct import.
    EXPECT_EQ(table.size(), 11u);
    const Facility* alb = find(table, DataSet::navaids, "ALB");
    ASSERT_TRUE(alb);
    // No year is passed on the command line, so this rests on the one the tool uses by itself.
    EXPECT_EQ(alb->var, "13");
}

} // namespace
} // namespace navdata
