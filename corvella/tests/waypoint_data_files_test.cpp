#include <gtest/gtest.h>

#include "corvella/waypoints/data_records.h"
#include "corvella/waypoints/navigation_file.h"
#include "navigation_fixture.h"
#include "pc/scripted.h"

namespace corvella {
namespace {

using testing::airport;
using testing::navaid;

TEST(BucketOf, DigitsAndLettersOfEitherCaseHaveBuckets) {
    const std::pair<char, std::optional<int>> cases[] = {
        {'0', 1},
        {'9', 10},
        {'A', 11},
        {'Z', 36},
        {'a', 11},
        {'z', 36},
        {'k', 21},
        {' ', std::nullopt},
        {'.', std::nullopt},
        {'/', std::nullopt},
        {':', std::nullopt},
        {'@', std::nullopt},
        {'[', std::nullopt},
        {'`', std::nullopt},
        {'{', std::nullopt},
        {'\x1A', std::nullopt},
        {'\x80', std::nullopt},
    };
    for (auto [first, bucket] : cases)
        EXPECT_EQ(formats::bucketOf(first), bucket) << "character code " << int(first);
}

TEST(DirectoryCount, OnlyDigitsWithBlanksAroundCount) {
    const std::pair<const char*, long long> cases[] = {
        {"  5", 5},
        {"12 ", 12},
        {"999", 999},
        {"", 0},
        {"   ", 0},
        {"-5", 0},
        {"1x", 0},
        {"+3", 0},
        {"1 2", 0},
        {"\x01"
         "12",
         0},
    };
    for (auto [field, count] : cases)
        EXPECT_EQ(formats::directoryCount(field), count) << '"' << field << '"';
}

// A scripted PC only for its fresh folder.
struct FixedFileTest : ::testing::Test {
    pc::testing::ScriptedMachine pc;
    pc::RecordFile file;
    BucketStart start{};

    void open(const std::string& bytes,
              const formats::FixedLayout& layout = formats::navaidLayout) {
        pc.writeFile(pc.here() / "FILE.DAT", bytes);
        ASSERT_TRUE(file.open(pc.here() / "FILE.DAT"));
        start = readBucketStart(file, layout);
    }
};

// Bucket "A" holds five navaids (records 37-41, middle 39 = ACE); bucket "C" one.
const std::vector<std::string> fiveInBucketA = {
    navaid("AAA", "40000", "070000", "  0", "10.0"),
    navaid("ABC", "40100", "070100", "  1", "10.1"),
    navaid("ACE", "40200", "070200", "  2", "10.2"),
    navaid("AXE", "40300", "070300", "  3", "10.3"),
    navaid("AZZ", "40400", "070400", "  4", "10.4"),
    navaid("CAT", "40500", "070500", "  5", "10.5"),
};

TEST_F(FixedFileTest, BucketStartAddsTheCountsFromRecord37) {
    open(testing::navaidFile(fiveInBucketA));
    EXPECT_EQ(start[1], 37);
    EXPECT_EQ(start[11], 37); // bucket "A"
    EXPECT_EQ(start[12], 42);
    EXPECT_EQ(start[13], 42); // bucket "C"
    EXPECT_EQ(start[14], 43);
    EXPECT_EQ(start[37], 43);
}

TEST_F(FixedFileTest, SplitScanSearchesFromTheMiddleThenTheFirstHalf) {
    open(testing::navaidFile(fiveInBucketA));
    struct Case {
        const char* key;
        const char* found; // identifier of the record found, or nullptr
        int recordsRead;
    };
    const Case cases[] = {
        {"ACE ", "ACE", 1},   // the middle record
        {"AZZ ", "AZZ", 3},   // upper half: ACE, AXE, AZZ
        {"AAA ", "AAA", 2},   // ACE sorts after "AA": stop, then the lower half
        {"ABC ", "ABC", 3},   // ACE stops; AAA, ABC
        {"AB  ", nullptr, 3}, // ACE stops; AAA, ABC: lower half ends at the middle
        {"ADD ", nullptr, 4}, // ACE, AXE stops; AAA, ABC
        {"acE ", nullptr, 5}, // same bucket, but case must agree: no early stop
        {"ACE", nullptr, 4},  // three characters never match the field and its blank
        {"ACEX", nullptr, 4}, // the blank after the field is part of the match
        {"CAT ", "CAT", 1},   // a bucket of one
        {"BAT ", nullptr, 0}, // an empty bucket reads nothing
        {".AB ", nullptr, 0}, // no bucket
    };
    for (const Case& c : cases) {
        ScanResult result = splitScan(file, start, formats::navaidLayout, c.key);
        EXPECT_EQ(result.recordsRead, c.recordsRead) << c.key;
        if (c.found) {
            ASSERT_TRUE(result.record) << c.key;
            EXPECT_EQ(result.record->substr(0, 3), c.found);
        } else {
            EXPECT_FALSE(result.record) << c.key;
        }
    }
}

// The opening reads the 36 directory records in one read; each search then reads its key's
// bucket, and nothing else, in one read.
TEST_F(FixedFileTest, TheDirectoryAndEachBucketAreReadInOneReadEach) {
    open(testing::navaidFile(fiveInBucketA));
    ASSERT_EQ(file.readsMade(), 1u);
    EXPECT_EQ(file.lastRead().offset, 0u);
    EXPECT_EQ(file.lastRead().length, 36u * 21);
    struct Case {
        const char* key;
        int firstRecord; // of the read, or 0 when nothing is read
        int records;
    };
    const Case cases[] = {
        {"ACE ", 37, 5}, {"AZZ ", 37, 5}, {"azz ", 37, 5}, // bucket "A", records 37-41
        {"CAT ", 42, 1},                                   // bucket "C"
        {"BAT ", 0, 0},                                    // an empty bucket
        {".AB ", 0, 0},                                    // no bucket
    };
    for (const Case& c : cases) {
        const std::uintmax_t readsBefore = file.readsMade();
        const pc::RecordFile::ByteSpan spanBefore = file.lastRead();
        splitScan(file, start, formats::navaidLayout, c.key);
        if (c.firstRecord == 0) {
            EXPECT_EQ(file.readsMade(), readsBefore) << c.key;
            EXPECT_EQ(file.lastRead().offset, spanBefore.offset) << c.key;
            continue;
        }
        EXPECT_EQ(file.readsMade(), readsBefore + 1) << c.key;
        EXPECT_EQ(file.lastRead().offset, (c.firstRecord - 1) * 21u) << c.key;
        EXPECT_EQ(file.lastRead().length, c.records * 21u) << c.key;
    }
}

TEST_F(FixedFileTest, AirportKeysMatchTheWholeFourCharacterField) {
    open(testing::airportFile({airport("ABC", "41000", "073000", " 14", " 540"),
                               airport("ABCD", "41100", "073100", " 14", "1200")}),
         formats::airportLayout);
    EXPECT_EQ(splitScan(file, start, formats::airportLayout, "ABC ").record->substr(0, 4), "ABC ");
    EXPECT_EQ(splitScan(file, start, formats::airportLayout, "ABCD").record->substr(0, 4), "ABCD");
    EXPECT_FALSE(splitScan(file, start, formats::airportLayout, "ABCE").record);
}

TEST_F(FixedFileTest, DamagedDirectoriesNeverReadOutsideTheDataRecords) {
    using testing::directoryOf;
    const std::string aaa = navaid("AAA", "40000", "070000", "  0", "10.0");
    const std::string abc = navaid("ABC", "40100", "070100", "  1", "10.1");
    struct Case {
        const char* what;
        std::string bytes;
        const char* key;
        bool found;
    };
    const Case cases[] = {
        {"count past the end of the file",
         directoryOf(formats::navaidLayout, {{11, "999"}}) + aaa + abc, "ABC ", true},
        {"count past the end, key absent",
         directoryOf(formats::navaidLayout, {{11, "999"}}) + aaa + abc, "AZZ ", false},
        {"negative count before the bucket",
         directoryOf(formats::navaidLayout, {{10, " -5"}, {11, "  2"}}) + aaa + abc, "AAA ", true},
        {"letters in a count",
         directoryOf(formats::navaidLayout, {{1, "1x"}, {11, "  2"}}) + aaa + abc, "ABC ", true},
        {"truncated last record",
         directoryOf(formats::navaidLayout, {{11, "  2"}}) + aaa + abc.substr(0, 10), "AAA ", true},
        {"truncated record not read",
         directoryOf(formats::navaidLayout, {{11, "  2"}}) + aaa + abc.substr(0, 10), "ABC ",
         false},
        {"directory cut short", directoryOf(formats::navaidLayout, {{11, "  2"}}).substr(0, 210),
         "AAA ", false},
        {"empty file", "", "AAA ", false},
    };
    for (const Case& c : cases) {
        pc::testing::ScriptedMachine fresh;
        fresh.writeFile(fresh.here() / "N.DAT", c.bytes);
        pc::RecordFile damaged;
        ASSERT_TRUE(damaged.open(fresh.here() / "N.DAT"));
        BucketStart s = readBucketStart(damaged, formats::navaidLayout);
        for (int k = 1; k <= formats::bucketCount + 1; ++k)
            EXPECT_GE(s[k], formats::firstDataRecord) << c.what;
        ScanResult result = splitScan(damaged, s, formats::navaidLayout, c.key);
        EXPECT_EQ(result.record.has_value(), c.found) << c.what;
        EXPECT_LE(result.recordsRead, 2) << c.what;
        // At most the directory's read and one read of whole data records within the file.
        EXPECT_LE(damaged.readsMade(), 2u) << c.what;
        if (damaged.readsMade() == 2) {
            const pc::RecordFile::ByteSpan read = damaged.lastRead();
            EXPECT_GE(read.offset, 36u * 21) << c.what;
            EXPECT_EQ(read.length % 21, 0u) << c.what;
            EXPECT_LE(read.offset + read.length, c.bytes.size()) << c.what;
        }
    }
}

TEST(RecordConversion, NavaidRecordsGiveTheWaypointTexts) {
    auto texts = navaidTexts(navaid("ABC", "40123", "074123", " 14", "12.5"));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->position.latText, "40.123");
    EXPECT_EQ(texts->position.lonText, "074.123");
    EXPECT_EQ(texts->position.varText, " 14");
    EXPECT_EQ(texts->freqText, "12.5");
}

TEST(RecordConversion, AirportElevationIsWrittenInItsShortestForm) {
    const std::pair<const char*, const char*> cases[] = {
        {" 540", "e540"}, {"540 ", "e540"}, {"   0", "e0"},    {"5280", "e5280"},
        {"0012", "e12"},  {" -12", "e-12"}, {"12.5", "e12.5"}, {"    ", "e0"},
    };
    for (auto [field, elevText] : cases) {
        auto texts = airportTexts(airport("KXY", "41000", "073500", "-14", field));
        ASSERT_TRUE(texts) << field;
        EXPECT_EQ(texts->elevText, elevText) << field;
        EXPECT_EQ(texts->position.latText, "41.000");
        EXPECT_EQ(texts->position.lonText, "073.500");
        EXPECT_EQ(texts->position.varText, "-14");
    }
}

TEST(RecordConversion, RecordsWithoutDigitPositionsAreRefused) {
    EXPECT_FALSE(navaidTexts(navaid("ABC", "4O123", "074123", " 14", "12.5")));
    EXPECT_FALSE(navaidTexts(navaid("ABC", "40123", "07412 ", " 14", "12.5")));
    EXPECT_FALSE(navaidTexts(navaid("ABC", "40123", "074123", " 14", "12.")));
    EXPECT_FALSE(airportTexts(airport("ABC", "40123",
                                      "0741\x1B"
                                      "3",
                                      " 14", " 540")));
    EXPECT_FALSE(airportTexts(airport("ABC", "40123", "074123", " 14", " 54")));
}

} // namespace
} // namespace corvella
