/*
 * Checks the navigation files that buildFiles makes in memory from a source table. Text goes
 * through readTable into facilities and then into a BuildResult, which carries either file images
 * by name or refusals. The small golden table is compared byte for byte and also taken apart with
 * DecodedFile, so that a failure points at the directory, the record order or a field. Other tests
 * write their tables inline to reach rounding, cutting, line-end padding, refusals and bucket
 * limits.
 */
#include "build.hpp"
#include "decoded_file.hpp"
#include "fields.hpp"
#include "name_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace navdata {
namespace {

using testing::DecodedFile;
using testing::readWholeFile;

const std::string goldenDir = NAVDATA_SOURCE_DIR "/tests/golden/";

// Errors of readTable pass through as exceptions; the malformed table test counts on that, while
// the refusal tests need their tables to get past this step.
std::vector<Facility> tableFrom(const std::string& text) {
    std::istringstream in(text);
    return readTable(in);
}

BuildResult buildSmallTable() {
    return buildFiles(tableFrom(readWholeFile(goldenDir + "small.csv")));
}

std::string row(const std::string& fields) {
    return std::string(tableHeader) + "\n" + fields + "\n";
}

TEST(Build, SmallTableGivesTheGoldenBytes) {
    const BuildResult result = buildSmallTable();
    ASSERT_TRUE(result.refusals.empty()) << result.refusals.front();
    for (const char* name :
         {"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT", "WEST", "MID", "EAST", "US"}) {
        // The presence check comes first because at() would throw without naming the file that is
        // absent.
        ASSERT_TRUE(result.files.count(name)) << name;
        EXPECT_EQ(result.files.at(name), readWholeFile(goldenDir + name)) << name;
    }
}

// The bucket follows from the first character of the stored identifier: 0 to 9 give 1 to 10 and A
// to Z give 11 to 36, so MA52 falls in 11 + 12 = 23 and 6MA8 in 7.
TEST(Build, BucketDirectoryCountsEachBucket) {
    const BuildResult result = buildSmallTable();
    struct Case {
        const char* file;
        size_t length, countWidth;
        std::vector<std::pair<int, int>> counts; // bucket, count; all others 0
    } cases[] = {
        {"NAVAIDS.DAT", 21, 3, {{11, 3}, {12, 2}, {13, 1}, {22, 1}}},
        {"AIRPORT1.DAT", 22, 4, {{11, 1}, {12, 1}, {26, 1}, {30, 2}}},
        {"AIRPORTX.DAT", 22, 4, {{1, 1}, {2, 1}, {7, 1}, {23, 2}}},
    };
    for (const Case& c : cases) {
        const std::string& image = result.files.at(c.file);
        const DecodedFile file(image, c.length, c.countWidth);
        ASSERT_TRUE(file.sizeIsWholeRecords) << c.file;
        // Indexed by bucket number from 1 to 36; element 0 stays zero.
        std::vector<int> expected(37, 0);
        size_t sum = 0;
        for (auto [b, n] : c.counts)
            expected[b] = n, sum += n;
        EXPECT_EQ(file.counts, expected) << c.file;
        EXPECT_EQ(file.recordCount, sum) << c.file;
        // Directory entries are as long as the data records, and everything after the count must
        // be blank.
        for (const std::string& d : file.directory)
            EXPECT_EQ(d.find_first_not_of(' ', c.countWidth), std::string::npos)
                << c.file << " [" << d << "]";
    }
    // The count is right-justified in its characters.
    const DecodedFile navaids(result.files.at("NAVAIDS.DAT"), 21, 3);
    // `directory` counts from 0, so entry 10 belongs to bucket 11.
    EXPECT_EQ(navaids.directory[10].substr(0, 3), "  3");
    EXPECT_EQ(navaids.directory[0].substr(0, 3), "  0");
}

// A navaid record has 3 characters of identifier, 5 of latitude, 6 of longitude, 3 of variation
// and 4 of frequency, 21 in all. An airport record has 4 of identifier and ends in 4 of elevation,
// which makes 22. Short identifiers are padded with blanks, and a blank sorts before a letter, so
// BO comes ahead of BOS.
TEST(Build, RecordsFollowBucketThenIdentifierOrder) {
    const BuildResult result = buildSmallTable();
    const DecodedFile navaids(result.files.at("NAVAIDS.DAT"), 21, 3);
    EXPECT_EQ(navaids.buckets[11],
              (std::vector<std::string>{"AAA40096089203  3329 ", "AB 31274084166  5227 ",
                                        "ALB42448073482 1315.3"}));
    EXPECT_EQ(navaids.buckets[12],
              (std::vector<std::string>{"BO 36239082298  7221 ", "BOS42214070594 1412.7"}));
    EXPECT_EQ(navaids.buckets[13], (std::vector<std::string>{"CKZ40235075173 120885"}));
    const DecodedFile airportX(result.files.at("AIRPORTX.DAT"), 22, 4);
    EXPECT_EQ(airportX.buckets[23],
              (std::vector<std::string>{"MA5242263071280 14 220", "MA9842489070535 14 100"}));
}

// In AIRPORT1.DAT the K goes before the bucket is chosen: KTRM is stored as "TRM " and sorts under
// T behind TJSJ, not under K. PANC has no K to lose and fills all four characters. TRM's record
// also shows negative values at full width, -11 and -115 with no blank between them.
TEST(Build, KAirportsAreStoredWithoutTheirK) {
    const BuildResult result = buildSmallTable();
    const DecodedFile airport1(result.files.at("AIRPORT1.DAT"), 22, 4);
    EXPECT_EQ(airport1.find("BOS "), "BOS 42219071003 14  20");
    EXPECT_EQ(airport1.find("TRM "), "TRM 33376116096-11-115");
    EXPECT_EQ(airport1.find("PANC"), "PANC61105149598-14 152");
    EXPECT_FALSE(airport1.find("KBOS"));
    EXPECT_EQ(airport1.buckets[30],
              (std::vector<std::string>{"TJSJ18264066001 14   9", "TRM 33376116096-11-115"}));
}

// 41.9995 degrees is 41 degrees 59.97 minutes, which rounds to 60.0 tenths-of-minute style and
// must carry: 42000, not 41600. The longitude carries the same way, from 71.9995 to 072000.
TEST(Build, PositionOfFiftyNineDotNineSevenMinutesRoundsToTheNextDegree) {
    const BuildResult result =
        buildFiles(tableFrom(row("AIRPORTX,MA52,AIRPORT,41.9995,-71.9995,14,,220,Sids,,MA")));
    ASSERT_TRUE(result.refusals.empty());
    const DecodedFile file(result.files.at("AIRPORTX.DAT"), 22, 4);
    EXPECT_EQ(file.find("MA52"), "MA5242000072000 14 220");
}

TEST(Build, NameFilesSplitByLongitudeAndListEveryFacility) {
    const BuildResult result = buildSmallTable();
    const std::string& us = result.files.at("US");
    // Identifier from column 1, kind from 7, name from 16, place and state from 49.
    const std::pair<const char*, std::vector<const char*>> expectedLines[] = {
        {"KBOS", {"KBOS ", "AIRPORT ", "LOGAN INTERNATIONAL AIRPORT", "BOSTON, MA"}},
        {"ALB ", {"ALB  ", "VORTAC  ", "ALBANY", "NEAR ALBANY, NY"}},
        {"6MA8", {"6MA8 ", "SEAPLANE", "ACUSHNET RIVER", "NEAR NEW BEDFORD, MA"}},
    };
    for (const auto& [ident, columns] : expectedLines) {
        // The line feed in front ties the match to the start of a line, so an identifier inside a
        // name cannot match. The file's first line has no line feed before it and cannot be found
        // this way.
        const size_t at = us.find(std::string("\n") + ident);
        ASSERT_NE(at, std::string::npos) << ident;
        // `at` is the line feed that ends the previous line, so the text starts one further on and
        // the next CR LF closes it.
        const std::string line = us.substr(at + 1, us.find("\r\n", at) - at - 1);
        EXPECT_EQ(line.substr(0, 6), std::string(columns[0]) + " ") << line;
        EXPECT_EQ(line.substr(6, 9), std::string(columns[1]) + " ") << line;
        EXPECT_EQ(line.substr(15, 33).find(columns[2]), 0u) << line;
        // The rest of the 32 name columns and the separator after them must be blank.
        EXPECT_EQ(
            line.substr(15 + std::string(columns[2]).size(), 33 - std::string(columns[2]).size()),
            std::string(33 - std::string(columns[2]).size(), ' '))
            << line;
        // Compared up to the line end, so these lines may not carry trailing blanks.
        EXPECT_EQ(line.substr(48), columns[3]) << line;
    }
    EXPECT_NE(result.files.at("WEST").find("KTRM "), std::string::npos);
    EXPECT_NE(result.files.at("WEST").find("PANC "), std::string::npos);
    EXPECT_NE(result.files.at("MID").find("LQ    NDB"), std::string::npos);
    EXPECT_NE(result.files.at("EAST").find("TJSJ "), std::string::npos);
    // A facility belongs to one region: KTRM, found in WEST above, must be absent here.
    EXPECT_EQ(result.files.at("EAST").find("KTRM"), std::string::npos);
    size_t lines = 0;
    for (size_t start = 0, end; (end = us.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        ++lines;
        EXPECT_LE(end - start, 77u);
    }
    // One line for each record of the three data files: 7 navaids, 5 in AIRPORT1.DAT and 5 in
    // AIRPORTX.DAT.
    EXPECT_EQ(lines, 17u);
    // A line dropped from the regional files or repeated among them would change this sum.
    EXPECT_EQ(result.files.at("WEST").size() + result.files.at("MID").size() +
                  result.files.at("EAST").size(),
              us.size());
}

// Identifier, kind and name with their separators take 48 columns, which leaves 29 of the 77. The
// ending ", MA" needs 4 of these, so the place keeps its first 25 characters, "A MUNICIPALITY OF
// QUITE S".
TEST(Build, NameLinesAreCutToSeventySevenCharacters) {
    const BuildResult result =
        buildFiles(tableFrom(row("AIRPORTX,MA52,AIRPORT,42.43842638,-71.46617417,14,,220,A very "
                                 "long airport name that runs on and on,"
                                 "A municipality of quite some length,MA")));
    ASSERT_TRUE(result.refusals.empty());
    const std::string& us = result.files.at("US");
    // The name is cut to its 32 columns and the place shortened so that the state stays.
    EXPECT_EQ(us,
              "MA52  AIRPORT  A VERY LONG AIRPORT NAME THAT RU A MUNICIPALITY OF QUITE S, MA\r\n");
}

// A field of AIRPORTX.DAT in EAST whose name line is "IDENT AIRPORT  " and the name, or,
// with a place, the full 77 characters.
std::string fieldRow(const std::string& ident, const std::string& name, bool withPlace) {
    // Without a place, the last comma still supplies the empty place and state, since a row needs
    // all its fields.
    return "AIRPORTX," + ident + ",AIRPORT,40,-75,10,,100," + name + "," +
           (withPlace ? "A municipality of quite some length,MA" : ",");
}

// The name search finds the first CR LF of each 10000-byte chunk from the chunk's third byte
// on. Two leading lines of 16 to 47 characters shift a body of full and short lines over 63
// positions, so that unpadded line ends would fall on the last byte of the first chunk and
// on the first two bytes of the second, after short lines and after full ones (the third
// leading line sets the phase for that).
TEST(Build, NoLineEndOfANameFileStartsWhereTheNameSearchMissesIt) {
    int missedAfterShortLines = 0, missedAfterFullLines = 0;
    for (int first = 1; first <= 32; ++first) {
        // The two name lengths add up to 2 to 33 with a second name of 1, and to 33 to 64 with one
        // of 32: 63 different shifts of the body.
        for (int second : {1, 32}) {
            std::string table = std::string(tableHeader) + "\n" +
                                fieldRow("A0", std::string(first, 'N'), false) + "\n" +
                                fieldRow("A1", std::string(second, 'N'), false) + "\n" +
                                fieldRow("A2", "NNNNN", false) + "\n";
            // Three body lines take 79 + 79 + 49 = 207 bytes with their line ends, so 180 lines
            // give 12420 bytes and reach past the first chunk boundary at 10000 but not the
            // second.
            for (int i = 0; i < 180; ++i) {
                char ident[8];
                // Identifiers rise in table order, A0 to A2 and then B000 to B179, so the same
                // list of lines serves as the expected order of the file.
                std::snprintf(ident, sizeof ident, "B%03d", i);
                table +=
                    fieldRow(ident, "A very long airport name that runs on and on", i % 3 != 2) +
                    "\n";
            }
            const std::vector<Facility> facilities = tableFrom(table);
            std::vector<std::string> expectedLines;
            // Size the file would have without padding. After a line's text is added, it is the
            // offset of that line's CR.
            size_t unpadded = 0;
            for (const Facility& f : facilities) {
                expectedLines.push_back(nameLine(f));
                unpadded += expectedLines.back().size();
                // Offsets 9999, 10000 and 10001 give 0, 1 and 2 here: the last byte of a chunk and
                // the first two of the next. The counters record which kind of line ends there.
                if ((unpadded + 1) % 10000 <= 2)
                    ++(expectedLines.back().size() == 77 ? missedAfterFullLines
                                                         : missedAfterShortLines);
                unpadded += 2;
            }
            const BuildResult result = buildFiles(facilities);
            ASSERT_TRUE(result.refusals.empty()) << result.refusals.front();
            // All rows lie at longitude -75, so EAST must hold the same lines as US.
            for (const char* name : {"EAST", "US"}) {
                const std::string& file = result.files.at(name);
                std::vector<std::string> lines;
                for (size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos;
                     start = end + 2) {
                    // The same arithmetic as above, now on the real file, where no line end may
                    // give 0, 1 or 2.
                    EXPECT_GT((end + 1) % 10000, 2u) << name << " line end at " << end;
                    std::string line = file.substr(start, end - start);
                    // Measured before the blanks are cut off, so padding has to fit within the 77
                    // columns too.
                    EXPECT_LE(line.size(), 77u) << line;
                    // Trailing blanks are the only difference allowed between a line in the file
                    // and nameLine's text.
                    line.erase(line.find_last_not_of(' ') + 1);
                    lines.push_back(line);
                }
                EXPECT_EQ(lines, expectedLines) << name;
            }
        }
    }
    // Without these two checks the test could pass on tables that never bring a line end to a
    // critical offset.
    EXPECT_GT(missedAfterShortLines, 0);
    EXPECT_GT(missedAfterFullLines, 0);
}

// `what` labels a failure; `message` is a part of the text that at least one refusal must contain.
struct RefusalCase {
    const char* what;
    std::string table;
    const char* message;
};

// Makes rows that all land in bucket 11 under distinct identifiers, so that only the size of the
// bucket can be refused. After the A come identChars - 1 digits in base 36: two digits allow 1296
// identifiers and three allow 46656, enough for the limits tested.
std::string manyRows(const char* set, int count, int identChars) {
    std::string rows;
    const char* alnum = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < count; ++i) {
        std::string ident = "A";
        // Digits come out lowest first and are reversed below: 40 with three characters gives "4",
        // "1" and so "A14".
        for (int k = identChars - 2, n = i; k >= 0; --k, n /= 36)
            ident += alnum[n % 36];
        std::reverse(ident.begin() + 1, ident.end());
        rows += std::string(set) + "," + ident +
                (std::string(set) == "NAVAIDS" ? ",NDB,40,-75,10,338,,N,,\n"
                                               : ",AIRPORT,40,-75,10,,100,N,,\n");
    }
    return rows;
}

// These tables are well formed, so readTable accepts them and buildFiles has to object. Even "42
// 44" gets that far, because a position is still text in a Facility. The limits come from the
// field widths: 12442 and -1000 need five characters where four exist, and a count of 1000 does
// not fit three. Two kinds of navaid still clash under one identifier, and KSGJ clashes with SGJ
// once its K is gone.
TEST(Build, RefusesWhatTheFilesCannotHold) {
    const std::string h = std::string(tableHeader) + "\n";
    const RefusalCase cases[] = {
        {"southern latitude", h + "NAVAIDS,ALB,VORTAC,-42.7,-73.8,13,115.30,,ALBANY,,\n",
         "southern latitude"},
        {"eastern longitude", h + "AIRPORT1,KBOS,AIRPORT,42.3,71.0,14,,20,Logan,,\n",
         "eastern longitude"},
        {"navaid identifier", h + "NAVAIDS,ALBY,VORTAC,42.7,-73.8,13,115.30,,ALBANY,,\n",
         "longer than 3"},
        {"airport identifier", h + "AIRPORTX,KBOSX,AIRPORT,42.3,-71.0,14,,20,Logan,,\n",
         "longer than 4"},
        {"no bucket", h + "AIRPORTX,-AB,AIRPORT,42.3,-71.0,14,,20,Logan,,\n",
         "character other than"},
        {"high elevation", h + "AIRPORTX,CD37,HELIPORT,39.5,-106.1,-8,,12442,Peak,,\n",
         "does not fit 4"},
        {"deep elevation", h + "AIRPORTX,XX1,AIRPORT,33.0,-116.0,-11,,-1000,Pit,,\n",
         "does not fit 4"},
        {"no elevation", h + "AIRPORT1,KBOS,AIRPORT,42.3,-71.0,14,,,Logan,,\n",
         "without elevation"},
        {"variation", h + "NAVAIDS,ALB,VORTAC,42.7,-73.8,-100,115.30,,ALBANY,,\n",
         "variation -100"},
        {"frequency step", h + "NAVAIDS,ALB,VORTAC,42.7,-73.8,13,115.33,,ALBANY,,\n", "50 kHz"},
        {"position text", h + "NAVAIDS,ALB,VORTAC,42 44,-73.8,13,115.30,,ALBANY,,\n",
         "not a decimal number"},
        {"duplicate navaid",
         h + "NAVAIDS,ALB,VORTAC,42.7,-73.8,13,115.30,,ALBANY,,\nNAVAIDS,ALB,NDB,40.0,-80.0,9,338,,"
             "OTHER,,\n",
         "\"ALB\" is held by both line 2 (ALB VORTAC) and line 3 (ALB NDB)"},
        {"duplicate by the K rule",
         h + "AIRPORT1,KSGJ,AIRPORT,29.9,-81.3,6,,10,St "
             "Augustine,,\nAIRPORT1,SGJ,AIRPORT,29.9,-81.3,6,,10,Same,,\n",
         "\"SGJ \" is held by both"},
        {"navaid bucket", h + manyRows("NAVAIDS", 1000, 3),
         "bucket 11 holds 1000 records, more than 999"},
        {"airport bucket", h + manyRows("AIRPORTX", 10000, 4),
         "bucket 11 holds 10000 records, more than 9999"},
    };
    for (const RefusalCase& c : cases) {
        const BuildResult result = buildFiles(tableFrom(c.table));
        ASSERT_FALSE(result.refusals.empty()) << c.what;
        bool named = false;
        // A table may draw several refusals, so the expected one may stand anywhere in the list.
        for (const std::string& r : result.refusals)
            named = named || r.find(c.message) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": " << result.refusals.front();
        EXPECT_FALSE(result.files.count("US")) << c.what;
    }
}

// The other side of the bucket limits: 999 and 9999 are the largest counts that fit 3 and 4
// characters, and the full count must fill its field without a blank.
TEST(Build, FullBucketsAtTheirLimitsAreAccepted) {
    const std::string h = std::string(tableHeader) + "\n";
    EXPECT_TRUE(buildFiles(tableFrom(h + manyRows("NAVAIDS", 999, 3))).refusals.empty());
    const BuildResult airports = buildFiles(tableFrom(h + manyRows("AIRPORTX", 9999, 4)));
    ASSERT_TRUE(airports.refusals.empty());
    EXPECT_EQ(DecodedFile(airports.files.at("AIRPORTX.DAT"), 22, 4).directory[10].substr(0, 4),
              "9999");
}

// In turn: a wrong header, a row with ten fields instead of eleven, an unknown set name and a
// quote that is never closed. Each must stop the reading itself, before buildFiles sees a
// facility.
TEST(Build, MalformedTablesAreRefused) {
    const char* tables[] = {
        "ident,set\nNAVAIDS,ALB\n",
        "set,ident,kind,lat,lon,var,freq,elev,name,place,state\nNAVAIDS,ALB,VORTAC,42.7,-73.8,13,"
        "115.30,,ALBANY,\n",
        "set,ident,kind,lat,lon,var,freq,elev,name,place,state\nNAVAID,ALB,VORTAC,42.7,-73.8,13,"
        "115.30,,ALBANY,,\n",
        "set,ident,kind,lat,lon,var,freq,elev,name,place,state\nNAVAIDS,ALB,VORTAC,42.7,-73.8,13,"
        "115.30,,\"ALBANY,,\n",
    };
    for (const char* t : tables)
        EXPECT_THROW(tableFrom(t), std::runtime_error) << t;
}

} // namespace
} // namespace navdata
