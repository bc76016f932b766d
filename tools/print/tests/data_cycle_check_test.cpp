/*
 * Checks the sentences that tell how old the navigation data are on a given day. Date pairs test
 * ageOn by itself; the other tests write a NAVDATA.TXT into temporary folders that play the
 * current folder and drive B: of a pc::Disk, then examine the sentences and warnings of
 * checkDataCycle. The files start from dataSet and are mostly written with navdataInfoText, so
 * writer and reader are tested together. The day is passed in each time, so the results do not
 * depend on the clock.
 */
#include "data_cycle_check.h"

#include "pc/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace print {
namespace {

using pc::testing::TempFolder;
using pc::testing::writeBytes;

// For valid dates only: the result of the parse is dereferenced without a check.
formats::Date date(const char* text) {
    return *formats::parseIsoDate(text);
}

// The age that data of one date have on another day; an empty age is expected when the data are
// dated after that day.
struct AgeCase {
    const char* name;
    const char* date;
    const char* on;
    const char* age;
};

class AgeOn : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeOn, InDaysUpToTwoYearsThenInWholeYears) {
    EXPECT_EQ(ageOn(date(GetParam().date), date(GetParam().on)), GetParam().age);
}

// The cases sit at the edges of the rule. From 2024-01-01 to 2025-12-30 is 366 + 363 = 729 days,
// still told in days, while 2026-01-01 completes two years. Years count only when complete:
// 2013-12-27 to 2026-12-26 is a day short of thirteen, so twelve. The leap day of 2028 makes 28
// February to 1 March two days.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgeOn,
    ::testing::Values(AgeCase{"thatDay", "2026-08-06", "2026-08-06", "0 days old"},
                      AgeCase{"oneDay", "2026-08-06", "2026-08-07", "1 day old"},
                      AgeCase{"aCycle", "2026-08-06", "2026-09-03", "28 days old"},
                      AgeCase{"acrossALeapDay", "2028-02-28", "2028-03-01", "2 days old"},
                      AgeCase{"lastDayInDays", "2024-01-01", "2025-12-30", "729 days old"},
                      AgeCase{"twoYears", "2024-01-01", "2026-01-01", "2 years old"},
                      AgeCase{"aDayShortOfThirteen", "2013-12-27", "2026-12-26", "12 years old"},
                      AgeCase{"thirteen", "2013-01-01", "2026-12-26", "13 years old"},
                      AgeCase{"afterTheDay", "2026-08-07", "2026-08-06", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A data set with no date for its data: each test adds the NASR date, the OurAirports date or the
// data cycle it is about. The day it was built is set, but no expected sentence gives an age from
// it.
formats::NavdataInfo dataSet() {
    formats::NavdataInfo info;
    info.sources = {"a source"};
    info.built = date("2026-08-12");
    info.magneticModel = "WMM2025 for 2027.0";
    info.files = {{"NAVAIDS.DAT", 1534, "navaids", 32970, 0x0a1b2c3d}};
    return info;
}

// What NAVDATA.TXT says and the sentences due on the day "on". A nullopt leaves the date out of
// the file. dayOfFlight chooses between "(the day of the flight)" and "(today)" in the first
// sentence.
struct CycleCase {
    const char* name;
    std::optional<const char*> nasr;
    std::optional<const char*> ourAirports;
    const char* cycle;
    const char* supplied;
    const char* on;
    bool dayOfFlight;
    std::vector<std::string> sentences;
};

class DataCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(DataCycle, OfDriveB) {
    const CycleCase& c = GetParam();
    // The current folder stays empty, so no data file there takes the place of drive B:'s and adds
    // a sentence.
    TempFolder here, driveB;
    formats::NavdataInfo info = dataSet();
    if (c.nasr) info.nasrEffective = date(*c.nasr);
    if (c.ourAirports) info.ourAirportsDownloaded = date(*c.ourAirports);
    info.dataCycle = c.cycle;
    info.supplied = c.supplied;
    writeBytes(driveB / "NAVDATA.TXT", formats::navdataInfoText(info));
    DataCycleCheck check =
        checkDataCycle(pc::Disk(here.path(), driveB.path()), {date(c.on), c.dayOfFlight});
    EXPECT_EQ(check.sentences, c.sentences);
    // Expired or old data are told in the sentences alone; a warning is expected only where
    // NAVDATA.TXT cannot be read.
    EXPECT_TRUE(check.warnings.empty());
}

// A NASR cycle lasts 28 days: one effective 2026-08-06 is in force through 2026-09-02, at 27 days
// old, and is expired on 2026-09-03, when the next begins. A cycle still to come gets no age.
// OurAirports data of 2025-08-10 are 366 days old on 2026-08-11, just past the year. The sentences
// are compared as a list, so their order counts: the age comes first, then what follows from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataCycle,
    ::testing::Values(
        CycleCase{"nasrInForce",
                  "2026-08-06",
                  "2026-08-10",
                  "",
                  "",
                  "2026-08-20",
                  false,
                  {"Navigation data of drive B: on 2026-08-20 (today): NASR cycle effective "
                   "2026-08-06, 14 days old, replaced on 2026-09-03; OurAirports of 2026-08-10, "
                   "10 days old."}},
        CycleCase{"nasrOnItsLastDay",
                  "2026-08-06",
                  std::nullopt,
                  "",
                  "",
                  "2026-09-02",
                  true,
                  {"Navigation data of drive B: on 2026-09-02 (the day of the flight): NASR cycle "
                   "effective 2026-08-06, 27 days old, replaced on 2026-09-03."}},
        CycleCase{"nasrExpiredOnTheDayOfTheFlight",
                  "2026-08-06",
                  std::nullopt,
                  "",
                  "",
                  "2026-09-03",
                  true,
                  {"Navigation data of drive B: on 2026-09-03 (the day of the flight): NASR cycle "
                   "effective 2026-08-06, 28 days old.",
                   "The NASR cycle effective 2026-08-06 expired on 2026-09-03: install the current "
                   "cycle before planning a flight."}},
        CycleCase{"nasrNotYetInForce",
                  "2026-09-03",
                  std::nullopt,
                  "",
                  "",
                  "2026-08-30",
                  true,
                  {"Navigation data of drive B: on 2026-08-30 (the day of the flight): NASR cycle "
                   "effective 2026-09-03.",
                   "The NASR cycle effective 2026-09-03 is not yet in force: until then the former "
                   "cycle is the current one."}},
        CycleCase{"ourAirportsOlderThanAYear",
                  std::nullopt,
                  "2025-08-10",
                  "",
                  "",
                  "2026-08-11",
                  false,
                  {"Navigation data of drive B: on 2026-08-11 (today): OurAirports of 2025-08-10, "
                   "366 days old.",
                   "The data are older than a year (from 2025-08-10): facilities and frequencies "
                   "have changed since."}},
        CycleCase{
            "theSuppliedData",
            std::nullopt,
            std::nullopt,
            "2013.10",
            "the data of the 2013.10 cycle that come with the suite, not for navigation",
            "2026-12-26",
            false,
            {"Navigation data of drive B: on 2026-12-26 (today): data cycle 2013.10, 13 years "
             "old.",
             "These are the data of the 2013.10 cycle that come with the suite, not for "
             "navigation: replace them with current data before planning a flight.",
             "The data are older than a year (data cycle 2013.10): facilities and "
             "frequencies have changed since."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file is an ordinary state: it gets its one sentence and no warning, unlike the damaged
// file in the next test.
TEST(DataCycle, WithoutNavdataTxtTheAgeIsNotKnown) {
    TempFolder here, driveB;
    DataCycleCheck check =
        checkDataCycle(pc::Disk(here.path(), driveB.path()), {date("2026-08-20"), false});
    EXPECT_EQ(check.sentences,
              std::vector<std::string>{"Navigation data of drive B: on 2026-08-20 (today): drive "
                                       "B: holds no NAVDATA.TXT, so how old they are is not "
                                       "known."});
    EXPECT_TRUE(check.warnings.empty());
}

TEST(DataCycle, ADamagedNavdataTxtIsSaidOnThePageAndOnStandardError) {
    TempFolder here, driveB;
    writeBytes(driveB / "NAVDATA.TXT",
               "Corvella navigation data, layout 1\r\nBuilt: yesterday\r\n");
    DataCycleCheck check =
        checkDataCycle(pc::Disk(here.path(), driveB.path()), {date("2026-08-20"), false});
    // The size is asserted before the element is used, so a wrong count ends the test instead of
    // reading past the end.
    ASSERT_EQ(check.sentences.size(), 1u);
    EXPECT_NE(check.sentences[0].find("Navigation data of drive B: on 2026-08-20 (today): their "
                                      "NAVDATA.TXT cannot be read ("),
              std::string::npos)
        << check.sentences[0];
    EXPECT_NE(check.sentences[0].find("\"yesterday\" is not a date YYYY-MM-DD"), std::string::npos)
        << check.sentences[0];
    ASSERT_EQ(check.warnings.size(), 1u);
    EXPECT_NE(check.warnings[0].find("NAVDATA.TXT line 2"), std::string::npos) << check.warnings[0];
}

// The lookup reads a data file of the current folder before drive B:'s: what the current folder
// says of its files is told as well.
TEST(DataCycle, DataFilesOfTheCurrentFolderAreNamedWithTheirOwnAge) {
    TempFolder here, driveB;
    formats::NavdataInfo supplied = dataSet();
    // So old a cycle takes two sentences, its age and the notice that the data are older than a
    // year. That puts the sentence about the current folder third, at index 2.
    supplied.dataCycle = "2013.10";
    writeBytes(driveB / "NAVDATA.TXT", formats::navdataInfoText(supplied));
    // Empty files are enough here: their presence in the current folder is what gets them named.
    writeBytes(here / "NAVAIDS.DAT", "");
    writeBytes(here / "AIRPORT1.DAT", "");
    // Both checks below use this one disk, so files written between them must be seen by the
    // second check.
    pc::Disk disk(here.path(), driveB.path());

    DataCycleCheck check = checkDataCycle(disk, {date("2026-08-20"), false});
    ASSERT_EQ(check.sentences.size(), 3u);
    EXPECT_EQ(check.sentences[2], "NAVAIDS.DAT and AIRPORT1.DAT are read from the current folder "
                                  "instead: it holds no NAVDATA.TXT, so how old they are is not "
                                  "known.");

    formats::NavdataInfo current = dataSet();
    current.nasrEffective = date("2026-08-06");
    // The current folder now has a NAVDATA.TXT of its own, and the age must come from it and not
    // from drive B:'s. It lists only NAVAIDS.DAT, yet all three files are to be named. The third
    // also tests the comma in the list.
    writeBytes(here / "NAVDATA.TXT", formats::navdataInfoText(current));
    writeBytes(here / "AIRPORTX.DAT", "");
    check = checkDataCycle(disk, {date("2026-08-20"), false});
    ASSERT_EQ(check.sentences.size(), 3u);
    EXPECT_EQ(check.sentences[2],
              "NAVAIDS.DAT, AIRPORT1.DAT and AIRPORTX.DAT are read from the current folder "
              "instead: NASR cycle effective 2026-08-06, 14 days old, replaced on 2026-09-03.");
}

TEST(DataCycle, TheCurrentFolderThatIsDriveBIsToldOnce) {
    TempFolder driveB;
    formats::NavdataInfo info = dataSet();
    info.nasrEffective = date("2026-08-06");
    writeBytes(driveB / "NAVDATA.TXT", formats::navdataInfoText(info));
    // Found in the current folder, this file would call for a sentence of its own. As both are the
    // same folder it replaces nothing, and the NASR cycle in force needs no notice either, so one
    // sentence is left.
    writeBytes(driveB / "NAVAIDS.DAT", "");
    DataCycleCheck check =
        checkDataCycle(pc::Disk(driveB.path(), driveB.path()), {date("2026-08-20"), false});
    EXPECT_EQ(check.sentences.size(), 1u);
}

} // namespace
} // namespace print
