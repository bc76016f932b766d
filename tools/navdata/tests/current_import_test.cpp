// The current sources, from the fixtures in their published layouts: what goes into which file,
// what is left out, which source wins, and the airport details.
#include "data_set.hpp"
#include "fields.hpp"
#include "fixed_files.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace navdata {
namespace {

// NAVDATA_SOURCE_DIR has to be a string literal, since it is joined to the text beside it at
// compile time. The closing slash lets the folder names be appended directly.
const std::string fixtures = NAVDATA_SOURCE_DIR "/tests/fixtures/";

// The coefficient file is read on the first call and the model is then shared, so the three
// imports below work from the same field values.
const MagneticModel& wmm2025() {
    static const MagneticModel model =
        MagneticModel::readFile(NAVDATA_SOURCE_DIR "/data/WMM2025.COF");
    return model;
}

// Names the sources handed to an import. The same identifier can come out differently under each
// value: ALB has 115.40 from NASR and 115.30 from OurAirports.
enum class Given { nasr, ourAirports, both };

struct Imported {
    ImportedSources sources;
    std::string report;
};

// A source counts as given when its place is set, so the one not wanted is left unset instead of
// being pointed at an empty folder. The year 2027.0 is fixed, which keeps the variations in the
// expected records independent of the day the tests run.
Imported importFixtures(Given given) {
    CurrentSourcePlaces places;
    if (given != Given::ourAirports) places.nasr = fixtures + "nasr";
    if (given != Given::nasr) places.ourAirports = fixtures + "ourairports";
    std::ostringstream report;
    Progress progress(report, false);
    // The import has to finish before the return statement reads the report, because it writes its
    // messages into that stream as it goes.
    ImportedSources sources = importSources(places, wmm2025(), 2027.0, report, progress);
    return {std::move(sources), report.str()};
}

// The first call runs all three imports, whichever one it asks for; later calls only choose among
// them. The results live until the program ends, so references and pointers into them stay valid
// across tests. They are const because the tests share them.
const Imported& imported(Given given) {
    static const Imported nasr = importFixtures(Given::nasr);
    static const Imported ourAirports = importFixtures(Given::ourAirports);
    static const Imported both = importFixtures(Given::both);
    return given == Given::nasr ? nasr : given == Given::ourAirports ? ourAirports : both;
}

// Returns every match instead of the first, so that a facility taken from both sources would show
// up as two entries. The pointers lead into the static results of imported().
std::vector<const Facility*> withIdent(Given given, const std::string& ident) {
    std::vector<const Facility*> found;
    for (const Facility& f : imported(given).sources.imported.facilities)
        if (f.ident == ident) found.push_back(&f);
    return found;
}

// One expected outcome. With an empty set the facility must be absent, and kind and value are not
// looked at.
struct Placement {
    Given given;
    const char* ident;
    std::optional<DataSet> set; // nothing: left out
    const char* kind;
    const char* value; // frequency of a navaid, elevation of an airport
    const char* why;
};

TEST(CurrentImport, EachFacilityGoesIntoItsFile) {
    using enum Given;
    // Where both sources know a facility, their fixtures differ on purpose-built points that show
    // which one was used: KBOS has elevation 19 in NASR and 20 in OurAirports, so 19 under both
    // proves that NASR's row was taken. KDEN and XQ5 move from AIRPORT1 to AIRPORTX once NASR is
    // given and does not list them.
    const Placement cases[] = {
        {nasr, "AA", DataSet::navaids, "NDB", "365", "an operational NDB (published sample)"},
        {nasr, "EWR", {}, "", "", "a shut-down DME (published sample)"},
        {nasr, "ALB", DataSet::navaids, "VORTAC", "115.40", "MHz with two decimals"},
        {nasr, "BOS", DataSet::navaids, "VOR-DME", "112.70", "VOR/DME is VOR-DME"},
        {nasr, "GDM", {}, "", "", "a shut-down VOR/DME"},
        {nasr, "XQV", DataSet::navaids, "VOR-DME", "113.85", "a 50 kHz step, restricted"},
        {nasr, "XQN", {}, "", "", "a decommissioned NDB"},
        {nasr, "XQT", {}, "", "", "a TACAN"},
        {nasr, "YQG", {}, "", "", "a navaid abroad"},
        {nasr, "KBOS", DataSet::airport1, "AIRPORT", "19", "public use, ELEV 19.1 rounded"},
        {nasr, "KALB", DataSet::airport1, "AIRPORT", "285", "public use, by its ICAO_ID"},
        {nasr, "0B5", DataSet::airport1, "AIRPORT", "356", "public use, no ICAO_ID"},
        {nasr, "XQ1", DataSet::airportX, "AIRPORT", "820", "a private airport"},
        {nasr, "MA98", DataSet::airportX, "HELIPORT", "100", "a heliport"},
        {nasr, "6MA8", DataSet::airportX, "SEAPLANE", "0", "a public seaplane base"},
        {nasr, "XQ2", {}, "", "", "a closed airport"},
        {nasr, "XQ3", DataSet::airportX, "AIRPORT", "650", "a gliderport"},
        {nasr, "XQ4", {}, "", "", "a balloonport"},
        {nasr, "CYQG", {}, "", "", "an airport abroad"},
        {ourAirports, "ALB", DataSet::navaids, "VORTAC", "115.30", "115300 kHz"},
        {ourAirports, "CKZ", DataSet::navaids, "VOR-DME", "108.85", "108850 kHz"},
        {ourAirports, "GDM", DataSet::navaids, "VOR-DME", "110.60", "listed, no status"},
        {ourAirports, "XQH", DataSet::navaids, "NDB", "415", "an NDB"},
        {ourAirports, "XQK", {}, "", "", "an NDB of four digits of kHz"},
        {ourAirports, "XQC", {}, "", "", "a navaid abroad"},
        {ourAirports, "XQD", {}, "", "", "a DME"},
        {ourAirports, "KDEN", DataSet::airport1, "AIRPORT", "5431", "published sample"},
        {ourAirports, "KBOS", DataSet::airport1, "AIRPORT", "20", "a large airport"},
        {ourAirports, "XQ5", DataSet::airport1, "AIRPORT", "900", "by its gps_code"},
        {ourAirports, "XQ6", {}, "", "", "a closed airport"},
        {ourAirports, "CXQ7", {}, "", "", "an airport abroad"},
        {both, "ALB", DataSet::navaids, "VORTAC", "115.40", "NASR wins"},
        {both, "GDM", {}, "", "", "NASR knows it is shut down"},
        {both, "CKZ", DataSet::navaids, "VOR-DME", "108.85", "OurAirports adds"},
        {both, "KBOS", DataSet::airport1, "AIRPORT", "19", "NASR wins"},
        {both, "KDEN", DataSet::airportX, "AIRPORT", "5431", "public use not confirmed"},
        {both, "XQ5", DataSet::airportX, "AIRPORT", "900", "public use not confirmed"},
    };
    for (const Placement& c : cases) {
        // Names the row in any failure below, as the checks themselves are the same for each row.
        SCOPED_TRACE(std::string(c.ident) + ": " + c.why);
        const auto found = withIdent(c.given, c.ident);
        if (!c.set) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        // Guards found[0] and at the same time rules out duplicates. A failure here ends the whole
        // test, so the rows after it are not checked.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->set, *c.set);
        EXPECT_EQ(found[0]->kind, c.kind);
        // The value is compared as text, so the form counts too: 115.4 would not match 115.40.
        EXPECT_EQ(*c.set == DataSet::navaids ? found[0]->freq : found[0]->elev, c.value);
    }
}

TEST(CurrentImport, RecordsHoldTheKRuleAndThe50KilohertzForm) {
    // Builds from the combined import. No refusals means that each facility could be written in
    // its fixed-width fields.
    const BuildResult built = buildFiles(imported(Given::both).sources.imported.facilities);
    ASSERT_TRUE(built.refusals.empty());
    const std::string& navaids = built.files.at("NAVAIDS.DAT");
    const std::string& airports = built.files.at("AIRPORT1.DAT");
    // Finds a record by its leading bytes. The search starts behind the 36 directory records, at
    // byte 36 * 21 = 756 for navaids, and moves in whole records, so a match in the middle of a
    // record does not count. The result is empty if nothing matches.
    auto record = [](const std::string& image, std::size_t length, const std::string& field) {
        for (std::size_t at = 36 * length; at < image.size(); at += length)
            if (image.compare(at, field.size(), field) == 0) return image.substr(at, length);
        return std::string();
    };
    // 42.5 N 72.5 W, 13 W, 113.85 MHz written as the four digits after the 1.
    EXPECT_EQ(record(navaids, 21, "XQV"), "XQV42300072300 131385");
    // The 21 bytes are ALB, 42448 for 42 degrees 44.8 minutes, 073482 for 73 degrees 48.2 minutes,
    // " 13" for the variation and 15.4 for 115.40 MHz.
    EXPECT_EQ(record(navaids, 21, "ALB"), "ALB42448073482 1315.4");
    // KBOS is stored without its K and padded to four characters. The elevation takes four more,
    // which makes 22 bytes.
    EXPECT_EQ(record(airports, 22, "BOS "), "BOS 42219071003 14  19");
    // The airport must not also stand under its published identifier.
    EXPECT_EQ(record(airports, 22, "KBOS"), "");
}

TEST(CurrentImport, TheReportCountsWhatWasLeftOutAndWhy) {
    const std::string& report = imported(Given::both).report;
    // Each text runs to its line end, so the reason has to match in full. The two navaids that
    // NASR gives are ALB and GDM: GDM is counted here although NASR itself leaves it out as shut
    // down. The one airport is KBOS.
    for (const char* line : {
             "import: left out 1: NASR navaids not in operation (NAV_STATUS SHUTDOWN)\n",
             "import: left out 1: NASR navaids not in operation (NAV_STATUS DECOMMISSIONED)\n",
             "import: left out 1: NASR navaids of the type TACAN\n",
             "import: left out 1: NASR airports closed (ARPT_STATUS CP)\n",
             "import: left out 1: NASR airports abroad (COUNTRY_CODE CA)\n",
             "import: left out 2: OurAirports navaids that NASR gives (NASR wins)\n",
             "import: left out 1: OurAirports airports that NASR gives (NASR wins)\n",
             "import: left out 1: NDBs of 1000 kHz or more (four digits would read as a VOR "
             "frequency)\n",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
}

TEST(CurrentImport, AirportDetailsAreKeyedAsThePlannerStoresTheAirport) {
    // NASR alone yields no details at all, which is different from an empty list.
    EXPECT_FALSE(imported(Given::nasr).sources.imported.airportDetails);
    const auto& details = imported(Given::both).sources.imported.airportDetails;
    ASSERT_TRUE(details);
    // Two details with the same identifier would fall together here, so the size below counts
    // distinct identifiers. The pointers lead into the static import.
    std::map<std::string, const formats::AirportDetails*> byIdent;
    for (const formats::AirportDetails& d : *details)
        byIdent[d.ident] = &d;
    // KDEN has neither runways nor frequencies in the files.
    EXPECT_EQ(byIdent.size(), 3u);

    // OurAirports' KBOS gives the details of NASR's airport: its name, in AIRPORT1.DAT.
    ASSERT_TRUE(byIdent.count("BOS"));
    // operator[] would insert a null pointer for an unknown identifier, which is why each lookup
    // follows an ASSERT on count().
    const formats::AirportDetails& bos = *byIdent["BOS"];
    EXPECT_EQ(bos.file, '1');
    EXPECT_EQ(bos.publishedIdent, "KBOS");
    EXPECT_EQ(bos.name, "GENERAL EDWARD LAWRENCE LOGAN INTL");
    ASSERT_EQ(bos.runways.size(), 1u); // the closed 15L/33R is left out
    EXPECT_EQ(bos.runways[0].lowEnd, "04L");
    EXPECT_EQ(bos.runways[0].highEnd, "22R");
    EXPECT_EQ(bos.runways[0].lengthFt, 7861);
    EXPECT_TRUE(bos.runways[0].lighted);
    ASSERT_EQ(bos.frequencies.size(), 2u);
    EXPECT_EQ(bos.frequencies[0].type, "TWR");
    // The literal 128.8f is itself rounded to a float, so the comparison allows for a few units in
    // the last place.
    EXPECT_FLOAT_EQ(bos.frequencies[0].mhz, 128.8f);

    // The published runway and frequency rows of KIAH.
    ASSERT_TRUE(byIdent.count("IAH"));
    // Only OurAirports gives KIAH, so like KDEN it goes to AIRPORTX, and its details must name
    // that same file.
    EXPECT_EQ(byIdent["IAH"]->file, 'X');
    ASSERT_EQ(byIdent["IAH"]->runways.size(), 1u);
    EXPECT_EQ(byIdent["IAH"]->runways[0].surface, "CON");
    EXPECT_EQ(byIdent["IAH"]->runways[0].widthFt, 150);
    ASSERT_EQ(byIdent["IAH"]->frequencies.size(), 1u);
    EXPECT_FLOAT_EQ(byIdent["IAH"]->frequencies[0].mhz, 118.1f);

    // A helipad has one end; an unknown width stays unknown.
    ASSERT_TRUE(byIdent.count("XQ5"));
    ASSERT_EQ(byIdent["XQ5"]->runways.size(), 2u);
    // An unknown width is an empty optional and not 0, so it cannot be taken for a measured one.
    EXPECT_EQ(byIdent["XQ5"]->runways[0].widthFt, std::nullopt);
    EXPECT_EQ(byIdent["XQ5"]->runways[1].lowEnd, "H1");
    EXPECT_EQ(byIdent["XQ5"]->runways[1].highEnd, "");
}

TEST(CurrentImport, TheDescriptionNamesTheSourcesAndTheCycle) {
    const formats::NavdataInfo& d = imported(Given::both).sources.description;
    // Guards the indices below. The order is fixed as well: NASR first, then OurAirports.
    ASSERT_EQ(d.sources.size(), 2u);
    EXPECT_EQ(d.sources[0], "FAA NASR 28-day subscription, CSV edition (NAV_BASE.csv, "
                            "APT_BASE.csv), effective 2026-08-06");
    // rfind with position 0 tests for a prefix. The download date that follows is left open.
    EXPECT_EQ(d.sources[1].rfind("OurAirports data files (airports.csv, navaids.csv, "
                                 "runways.csv, airport-frequencies.csv), downloaded ",
                                 0),
              0u)
        << d.sources[1];
    EXPECT_EQ(formats::isoDate(*d.nasrEffective), "2026-08-06");
    EXPECT_TRUE(d.ourAirportsDownloaded);
    // The year is the 2027.0 that importFixtures passes in.
    EXPECT_EQ(d.magneticModel, "WMM2025 for 2027.0");
}

} // namespace
} // namespace navdata
