/*
 * Checks how NAVDATA.TXT is written and parsed, and how the age of the data is judged from its
 * fields. The first tests send a description through navdataInfoText and parseNavdataInfo, then
 * give the parser loosely formatted and malformed texts. The later ones pass a description and a
 * chosen day to dataAge, ageWarnings and dataCycleSummary, so no result depends on the clock. Most
 * start from the same sample set, whose dates the expected values are worked out from.
 */
#include "formats/navdata_info.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace formats {
namespace {

using namespace std::chrono;

// The text must be a valid YYYY-MM-DD date, as the optional is dereferenced without a check.
Date date(const char* text) {
    return *parseIsoDate(text);
}

// A set with both dated sources and no cycle or supplied text. Changing its dates shifts the
// expected days in the age and summary tests.
NavdataInfo currentSet() {
    NavdataInfo info;
    info.sources = {"FAA NASR 28-day subscription, CSV edition",
                    "OurAirports data files (airports.csv, navaids.csv)"};
    info.nasrEffective = date("2026-08-06");
    info.ourAirportsDownloaded = date("2026-08-10");
    info.built = date("2026-08-12");
    info.magneticModel = "WMM2025 for 2027.0";
    // The sizes agree with the layout: 32970 bytes are 1570 records of 21 bytes, 36 of the
    // directory and 1534 navaids.
    info.files = {{"NAVAIDS.DAT", 1534, "navaids", 32970, 0x0a1b2c3d},
                  {"US", 21780, "lines", 1554321, 0xffffffff}};
    return info;
}

TEST(NavdataInfo, TheTextReadsBackAsWritten) {
    NavdataInfo info = currentSet();
    // The sample set leaves these fields empty, so they are filled here to take every field
    // through the round trip.
    info.dataCycle = "2013.10";
    info.supplied = "the 2013 data of the suite";
    info.notes = {"Replace them with:", "corvella-navdata info"};
    const std::string text = navdataInfoText(info);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Corvella navigation data, layout 1\r\n");
    // The line breaks at both ends make this match a whole line. The CRC keeps its leading zero,
    // as the parser wants eight digits.
    EXPECT_NE(text.find("\r\nFile: NAVAIDS.DAT, 1534 navaids, 32970 bytes, CRC-32 0a1b2c3d\r\n"),
              std::string::npos)
        << text;
    // A note gets its two blanks when written and loses them when read, which is why the notes
    // compare equal below.
    EXPECT_NE(text.find("\r\n  corvella-navdata info\r\n"), std::string::npos) << text;

    const NavdataInfo back = parseNavdataInfo(text);
    EXPECT_EQ(back.sources, info.sources);
    EXPECT_EQ(back.nasrEffective, info.nasrEffective);
    EXPECT_EQ(back.ourAirportsDownloaded, info.ourAirportsDownloaded);
    EXPECT_EQ(back.dataCycle, "2013.10");
    EXPECT_EQ(back.supplied, info.supplied);
    EXPECT_EQ(back.built, info.built);
    EXPECT_EQ(back.magneticModel, info.magneticModel);
    EXPECT_EQ(back.notes, info.notes);
    ASSERT_EQ(back.files.size(), 2u);
    EXPECT_EQ(back.files[1].name, "US");
    EXPECT_EQ(back.files[1].count, 21780);
    EXPECT_EQ(back.files[1].unit, "lines");
    EXPECT_EQ(back.files[1].bytes, 1554321u);
    // The largest CRC shows that all 32 bits survive the hexadecimal text.
    EXPECT_EQ(back.files[1].crc32, 0xffffffffu);
}

// The text has bare LF line ends, a field of unknown name, an empty line and no line end after the
// last line; none of these may stop the parser.
TEST(NavdataInfo, LineEndsOfAnEditorAndUnknownFieldsAreRead) {
    const NavdataInfo info = parseNavdataInfo("Corvella navigation data, layout 1\n"
                                              "Source: a source\n"
                                              "Checked by: a later version\n"
                                              "\n"
                                              "Built: 2026-01-31\n"
                                              "File: AIRPORT1.DAT, 3 airports, 858 bytes, CRC-32 "
                                              "00000001");
    EXPECT_EQ(info.built, date("2026-01-31"));
    ASSERT_EQ(info.files.size(), 1u);
    EXPECT_EQ(info.files[0].crc32, 1u);
}

TEST(NavdataInfo, AMalformedFileIsRefusedNamingTheLine) {
    const std::string head = "Corvella navigation data, layout 1\r\nSource: s\r\n";
    const std::string tail =
        "Built: 2026-08-12\r\nFile: US, 1 lines, 80 bytes, CRC-32 0000abcd\r\n";
    // 2026-02-30 has the right shape but is no day of the calendar. The CRC cases are one digit
    // short and one letter past f. The last three cases each lack one required field.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: the file is empty"},
        {"Corvella navigation data, layout 2\r\n" + tail, "line 1: expected"},
        {head + "NASR effective: 2026/08/06\r\n" + tail, "line 3: \"2026/08/06\" is not a date"},
        {head + "NASR effective: 2026-02-30\r\n" + tail, "line 3: \"2026-02-30\" is not a date"},
        {head + "Data cycle: 2013\r\n" + tail, "line 3: \"2013\" is not a data cycle"},
        {head + "just words\r\n" + tail, "line 3: \"just words\" is neither"},
        {head + "File: US, lines, 80 bytes, CRC-32 0000abcd\r\n" + tail, "line 3: \"US, lines"},
        {head + "File: US, 1 lines, 80 bytes, CRC-32 0000abc\r\n" + tail, "line 3:"},
        {head + "File: US, 1 lines, 80 bytes, CRC-32 0000abcg\r\n" + tail, "line 3:"},
        {head + "File: US, 1 lines, -80 bytes, CRC-32 0000abcd\r\n" + tail, "line 3:"},
        {head + "File: US, 1 lines, 80 bytes\r\n" + tail, "line 3:"},
        {head + "File: US, 1 lines, 80 bytes, CRC-32 0000abcd\r\n", "no Built line"},
        {head + "Built: 2026-08-12\r\n", "no File line"},
        {"Corvella navigation data, layout 1\r\n" + tail, "no Source line"},
    };
    for (const auto& [text, message] : cases) {
        try {
            parseNavdataInfo(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match at the start alone, so this tests the
            // beginning of the message. It holds for a missing field too.
            EXPECT_EQ(std::string(e.what()).rfind("NAVDATA.TXT line ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// What is expected on one day for the sample set.
struct AgeCase {
    const char* today;
    bool expired, notYetEffective, olderThanAYear;
};

TEST(NavdataInfo, ANasrCycleExpiresTwentyEightDaysAfterItsEffectiveDate) {
    const NavdataInfo info = currentSet(); // NASR of 2026-08-06, OurAirports of 2026-08-10
    // Each pair of days straddles a limit. 6 August plus 28 days is 3 September, the first day out
    // of force, so 2 September is still good. A year is counted from the NASR date, the older of
    // the two sources: 2027-08-06 is exactly a year and passes, the next day doesn't.
    const AgeCase cases[] = {
        {"2026-08-05", false, true, false},  {"2026-08-06", false, false, false},
        {"2026-09-02", false, false, false}, {"2026-09-03", true, false, false},
        {"2027-08-06", true, false, false},  {"2027-08-07", true, false, true},
    };
    for (const AgeCase& c : cases) {
        const DataAge age = dataAge(info, date(c.today));
        EXPECT_EQ(isoDate(*age.nasrExpires), "2026-09-03");
        EXPECT_EQ(age.nasrExpired, c.expired) << c.today;
        EXPECT_EQ(age.nasrNotYetEffective, c.notYetEffective) << c.today;
        EXPECT_EQ(age.olderThanAYear, c.olderThanAYear) << c.today;
        // Each flag that is set brings one warning, so their sum is the number expected: two on
        // 2027-08-07, expired and older than a year. The sample set isn't a supplied one, which
        // would add another.
        EXPECT_EQ(ageWarnings(info, date(c.today)).size(),
                  size_t(c.expired + c.notYetEffective + c.olderThanAYear))
            << c.today;
    }
}

TEST(NavdataInfo, TheOldestSourceDatesTheData) {
    NavdataInfo info;
    info.built = date("2026-08-12");
    // A leap day has no anniversary in 2025: 1 March still counts as within the year, and 2 March
    // is the first day beyond it.
    info.ourAirportsDownloaded = date("2024-02-29");
    EXPECT_FALSE(dataAge(info, date("2025-03-01")).olderThanAYear);
    EXPECT_TRUE(dataAge(info, date("2025-03-02")).olderThanAYear);
    EXPECT_FALSE(dataAge(info, date("2025-03-02")).nasrExpired); // no NASR source

    // A source dated by its cycle alone counts from the first day of its year.
    info.dataCycle = "2013.10";
    // The cycle now outranks the OurAirports date as the oldest, and its number 10 within the year
    // has no influence.
    EXPECT_EQ(isoDate(*dataAge(info, date("2014-01-01")).oldest), "2013-01-01");
    EXPECT_FALSE(dataAge(info, date("2014-01-01")).olderThanAYear);
    EXPECT_TRUE(dataAge(info, date("2014-01-02")).olderThanAYear);
}

TEST(NavdataInfo, TheSummaryLineSaysWhatMakesTheDataUnfit) {
    NavdataInfo supplied;
    supplied.dataCycle = "2013.10";
    supplied.supplied = "the 2013 data of the suite";
    // Built only days before the day asked about, yet the data count as older than a year: the age
    // comes from the cycle.
    supplied.built = date("2026-08-12");
    const std::pair<NavdataInfo, std::string> cases[] = {
        {currentSet(), "NASR cycle effective 2026-08-06, OurAirports of 2026-08-10, built "
                       "2026-08-12"},
        {supplied, "data cycle 2013.10, built 2026-08-12 (supplied with the suite, not current; "
                   "older than a year)"},
    };
    // On this day the NASR cycle is in force, so the current set's summary ends without brackets.
    // The supplied set has two reasons, joined by a semicolon.
    for (const auto& [info, summary] : cases)
        EXPECT_EQ(dataCycleSummary(info, date("2026-08-20")), summary);
    EXPECT_EQ(dataCycleSummary(currentSet(), date("2026-09-03")),
              "NASR cycle effective 2026-08-06, OurAirports of 2026-08-10, built 2026-08-12 "
              "(NASR cycle expired on 2026-09-03)");
    const auto warnings = ageWarnings(supplied, date("2026-08-20"));
    ASSERT_EQ(warnings.size(), 2u);
    // The supplied text is set into the sentence after "These are", so it has to read as a noun
    // phrase.
    EXPECT_EQ(warnings[0], "These are the 2013 data of the suite: replace them with current data "
                           "before planning a flight.");
    EXPECT_EQ(warnings[1], "The data are older than a year (data cycle 2013.10): facilities and "
                           "frequencies have changed since.");
}

} // namespace
} // namespace formats
