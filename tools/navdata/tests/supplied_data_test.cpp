// The files the build supplies on drive B:, read back record by record as their readers do.
#include "command_support.hpp"
#include "decoded_file.hpp"
#include "fields.hpp"
#include "formats/navdata_info.h"
#include "source_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "formats/navigation_files.h"

namespace navdata {
namespace {

using testing::DecodedFile;
using testing::readWholeFile;

const std::string share = NAVDATA_SHARE_DIR "/";

// Decoded once, at the first call, and then shared by the tests. A record has 21 bytes: 3 of
// identifier, 5 of latitude, 6 of longitude, 3 of variation and 4 of frequency.
const DecodedFile& navaids() {
    static const DecodedFile file(readWholeFile(share + "NAVAIDS.DAT"), 21, 3);
    return file;
}
// Airport records are one byte longer, as their identifier has 4 characters; the last 4 bytes hold
// the elevation.
const DecodedFile& airport1() {
    static const DecodedFile file(readWholeFile(share + "AIRPORT1.DAT"), 22, 4);
    return file;
}
const DecodedFile& airportX() {
    static const DecodedFile file(readWholeFile(share + "AIRPORTX.DAT"), 22, 4);
    return file;
}

// A reader goes straight to the bucket of an identifier's first character and scans only there. A
// record in the wrong bucket or out of order would exist in the file and never be found.
TEST(SuppliedData, EveryFileIsWellFormedForTheBucketScan) {
    const std::pair<const char*, const DecodedFile*> files[] = {
        {"NAVAIDS.DAT", &navaids()}, {"AIRPORT1.DAT", &airport1()}, {"AIRPORTX.DAT", &airportX()}};
    for (const auto& [name, file] : files) {
        // If the size is not a whole number of records, everything decoded after it is
        // meaningless, so the test stops here.
        ASSERT_TRUE(file->sizeIsWholeRecords) << name;
        size_t sum = 0;
        // Buckets are numbered from 1 to 36.
        for (int b = 1; b <= 36; ++b) {
            sum += size_t(file->counts[b]);
            ASSERT_EQ(file->buckets[b].size(), size_t(file->counts[b])) << name << " bucket " << b;
            for (size_t i = 0; i < file->buckets[b].size(); ++i) {
                const std::string& r = file->buckets[b][i];
                EXPECT_EQ(formats::bucketOf(r[0]), b) << name << " [" << r << "]";
                if (i > 0) {
                    // Only the first two characters have to ascend, and equal pairs are allowed:
                    // ALB may stand before or after ALA, but not after AMA.
                    EXPECT_LE(file->buckets[b][i - 1].substr(0, 2), r.substr(0, 2))
                        << name << " [" << r << "]";
                }
            }
        }
        // Together the buckets account for each record, so none lies where no scan would reach it.
        EXPECT_EQ(sum, file->recordCount) << name;
        // An empty file would pass all the checks above; this makes sure that there was something
        // to check.
        EXPECT_GT(sum, 1000u) << name;
    }
}

// One record expected byte for byte. The file is given as a function, so that it is decoded only
// when the test runs, and the identifier carries the blanks that pad it to its full width.
struct KnownRecord {
    const DecodedFile* (*file)();
    const char* ident;
    const char* record;
    const char* what;
};

const DecodedFile* navaidsFile() {
    return &navaids();
}
const DecodedFile* airport1File() {
    return &airport1();
}
const DecodedFile* airportXFile() {
    return &airportX();
}

// Positions, frequencies and elevations from the sources (nav.dat, apt.dat, OurAirports), in
// the record layout; variations from the model at the data's date.
TEST(SuppliedData, KnownFacilities) {
    // In the record of ALB, 42448 is 42 degrees 44.8 minutes and 073482 is 73 degrees 48.2
    // minutes, west being positive. Variation counts west as positive too, so the eastern one at
    // PANC is -14. A frequency drops its leading 1: 15.3 stands for 115.3, and 0885 for 108.85,
    // which has no room for the point.
    const KnownRecord known[] = {
        {navaidsFile, "ALB", "ALB42448073482 1315.3", "ALBANY VORTAC 115.30, 13 W"},
        {navaidsFile, "BOS", "BOS42214070594 1412.7", "BOSTON VOR-DME 112.70"},
        {navaidsFile, "LQ ", "LQ 39547089362  3375 ", "LICOL NDB 375 kHz"},
        {navaidsFile, "CKZ", "CKZ40235075173 120885", "PENNRIDGE VOR-DME 108.85"},
        {airport1File, "BOS ", "BOS 42219071003 14  20", "KBOS under the K rule"},
        {airport1File, "ALB ", "ALB 42449073481 13 285", "KALB"},
        {airport1File, "TRM ", "TRM 33376116096-11-115", "KTRM below sea level"},
        {airport1File, "PANC", "PANC61105149598-14 152", "Anchorage, east variation"},
        {airportXFile, "MA52", "MA5242263071280 14 220", "Sids, a private strip"},
        {airportXFile, "MA98", "MA9842489070535 14 100", "a heliport"},
    };
    // A facility that is not found compares unequal to the record, so it fails with its
    // description like a wrong one.
    for (const KnownRecord& k : known)
        EXPECT_EQ(k.file()->find(k.ident), k.record) << k.what;
    EXPECT_FALSE(airport1().find("MA52")) << "a private strip only in AIRPORTX.DAT";
    // The airport is stored without its K, as \"BOS \", so a search for the full identifier must
    // find nothing.
    EXPECT_FALSE(airport1().find("KBOS"));
}

// The frequency the FLIGHT PLAN shows (a "1" before a text whose third character is a point)
// is the source's frequency for every navaid of the table.
TEST(SuppliedData, FlightPlanFrequenciesAreTheSourceFrequencies) {
    // If the table cannot be read, no navaid is checked, and the count at the end fails.
    std::ifstream in(NAVDATA_SOURCE_DIR "/data/us.csv");
    size_t checked = 0;
    for (const Facility& f : readTable(in)) {
        if (f.set != DataSet::navaids) continue;
        // The identifier is brought to the form it has in the record, such as \"LQ \" for LQ,
        // before the search.
        const auto record = navaids().find(navaidIdentField(f.ident));
        ASSERT_TRUE(record) << f.ident;
        const std::string field = record->substr(17, 4);
        if (isVhfKind(f.kind)) {
            // Compared in whole hundredths of a MHz, rounded, because 115.3 * 100 need not come
            // out exact in floating point.
            const long expected = std::lround(std::stod(f.freq) * 100);
            // \"15.3\" has a point as its third character and becomes 115.3, thus 11530. \"0885\"
            // has none and is read as 10000 + 885 = 10885, thus 108.85.
            const long shown = field[2] == '.' ? std::lround(std::stod("1" + field) * 100)
                                               : 10000 + std::stol(field);
            EXPECT_EQ(shown, expected) << f.ident << " [" << field << "]";
        } else {
            EXPECT_EQ(std::stol(field), std::stol(f.freq)) << f.ident;
            // A point in this place would make the display put a 1 before the frequency of an NDB,
            // which is in whole kHz.
            EXPECT_NE(field[2], '.') << f.ident;
        }
        ++checked;
    }
    // The other direction: no record of NAVAIDS.DAT is without a row in the table.
    EXPECT_EQ(checked, navaids().recordCount);
}

TEST(SuppliedData, NameFilesFindACityAndHoldEveryFacility) {
    const std::string us = readWholeFile(share + "US");
    EXPECT_NE(us.find("KBOS  AIRPORT  LOGAN INTERNATIONAL AIRPORT"), std::string::npos);
    size_t bostonLines = 0, lines = 0;
    // A line counts only if it ends in CR LF, so a last line without one would make the total
    // below too small.
    for (size_t start = 0, end; (end = us.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        const std::string line = us.substr(start, end - start);
        ++lines;
        EXPECT_LE(line.size(), 77u) << line;
        // The name files are in capitals throughout; a lower-case letter in the data would break
        // that rule.
        for (char c : line)
            ASSERT_FALSE(c >= 'a' && c <= 'z') << line;
        bostonLines += line.find("BOSTON, MA") != std::string::npos;
    }
    EXPECT_GE(bostonLines, 1u);
    // One line for each record of the three data files, so no facility is missing from the name
    // search and none is listed twice without a record for it.
    EXPECT_EQ(lines, navaids().recordCount + airport1().recordCount + airportX().recordCount);
    // The regions share out the lines of US (the blanks that keep line ends off the name
    // search's chunk boundaries differ from file to file).
    size_t regionalLines = 0;
    // Only the number of lines is compared: it shows that no facility was lost or repeated
    // overall, and the three searches below show that the regions are the right ones.
    for (const char* region : {"WEST", "MID", "EAST"}) {
        const std::string text = readWholeFile(share + region);
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
            ++regionalLines;
    }
    EXPECT_EQ(regionalLines, lines);
    // The line end in the searched text ties the identifier to the start of a line, so a match in
    // the middle of a name does not count.
    EXPECT_NE(readWholeFile(share + "EAST").find("\r\nALB   VORTAC   ALBANY"), std::string::npos);
    EXPECT_NE(readWholeFile(share + "WEST").find("\r\nPANC  AIRPORT"), std::string::npos);
    EXPECT_NE(readWholeFile(share + "MID").find("\r\nLQ    NDB      LICOL"), std::string::npos);
}

} // namespace
} // namespace navdata

namespace navdata {
namespace {

// NAVDATA.TXT of the supplied data: marked as the old data of the suite, with the commands that
// replace them, and describing the files as they are.
TEST(SuppliedData, NavdataTxtMarksTheOldDataAndDescribesTheFiles) {
    const auto info = formats::readNavdataInfo(NAVDATA_SHARE_DIR);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dataCycle, "2013.10");
    EXPECT_NE(info->supplied.find("2013.10"), std::string::npos) << info->supplied;
    EXPECT_EQ(info->magneticModel, "WMM2025 for 2027.0");
    const std::vector<std::string> commands = {
        "corvella-navdata update --nasr NASR-FOLDER --ourairports OURAIRPORTS-FOLDER --dry-run",
        "corvella-navdata update --nasr NASR-FOLDER --ourairports OURAIRPORTS-FOLDER",
        "corvella-navdata info"};
    // Three notes are needed before the step back from the end below is allowed.
    ASSERT_GE(info->notes.size(), commands.size());
    // Only the last three notes are compared, whole and in order, as a user would type them; other
    // notes may stand before them.
    EXPECT_EQ(std::vector<std::string>(info->notes.end() - 3, info->notes.end()), commands);
    std::vector<std::string> names;
    for (const formats::NavdataFile& file : info->files)
        names.push_back(file.name);
    // The order is part of the check, and the lines below rely on it when they take the first
    // entry for NAVAIDS.DAT.
    EXPECT_EQ(names, (std::vector<std::string>{"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT",
                                               "WEST", "MID", "EAST", "US"}));
    EXPECT_EQ(info->files[0].count, navaids().recordCount);
    EXPECT_EQ(info->files[0].unit, "navaids");
    // The description must fit the files beside it by the same check that an installed drive has
    // to pass.
    EXPECT_TRUE(faultsOfInstalledSet(NAVDATA_SHARE_DIR).empty());
    // Depends on today's date, but data of 2013 stay older than a year on every later day.
    EXPECT_TRUE(formats::dataAge(*info, formats::todayUtc()).olderThanAYear);
}

} // namespace
} // namespace navdata
