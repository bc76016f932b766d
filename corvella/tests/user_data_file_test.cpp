/*
 * Tests the user's own waypoint file, YOURDATA.DAT, at three levels: splitting one line into six
 * quoted fields, searching the file for an identifier, and deciding whether an entry may be
 * written to it. The levels depend on each other: the search passes over lines the parser refuses,
 * and an entry fits only if its text could not upset the quotes, lines or end mark that reading
 * relies on. File tests write the bytes first and then search through the scripted machine's disk.
 */
#include <gtest/gtest.h>

#include "corvella/waypoints/user_data_file.h"
#include "pc/scripted.h"
#include "source_files.h"

namespace corvella {
namespace {

using Entry = UserWaypointEntry;
using testing::fixtureFile;

TEST(UserFileLine, SixQuotedFieldsAreTakenBetweenTheirQuotes) {
    // The blanks inside the quotes are part of the field and stay; nothing is trimmed at this
    // level.
    EXPECT_EQ(parseUserWaypointLine(R"("MYPT ","41.230"," 73.500"," 14","-----"," 540")"),
              (Entry{"MYPT ", "41.230", " 73.500", " 14", "-----", " 540"}));
    EXPECT_EQ(parseUserWaypointLine(R"("","","","","","")"), (Entry{"", "", "", "", "", ""}));
    // The length of 21 is given because a string built from the bare literal would end at the NUL.
    // Control characters between the quotes are ordinary text to the parser.
    EXPECT_EQ(parseUserWaypointLine(std::string("\"A\0B\",\"\x1B\",\"\",\"\",\"\",\"\"", 21)),
              (Entry{std::string("A\0B", 3), "\x1B", "", "", "", ""}));
}

TEST(UserFileLine, LinesThatAreNotSixQuotedFieldsAreRefused) {
    // Each line breaks the form in one way: five or seven fields, a blank outside the quotes, a
    // missing last quote, a doubled comma, semicolons, a carriage return left at the end, nothing
    // at all, or no quotes. The parser therefore expects a line whose line end is already removed.
    const char* lines[] = {
        R"("BAD1","41.000","73.000","0","-----")",
        R"("BAD2","41.000","73.000","0","-----","0","x")",
        R"( "BAD3","41.000","73.000","0","-----","0")",
        R"("BAD4", "41.000","73.000","0","-----","0")",
        R"("BAD5","41.000","73.000","0","-----","0" )",
        R"("BAD6","41.000","73.000","0","-----","0)",
        R"("BAD7",,"41.000","73.000","0","-----","0")",
        R"("BAD8";"41.000";"73.000";"0";"-----";"0")",
        "\"BAD9\",\"41.000\",\"73.000\",\"0\",\"-----\",\"0\"\r",
        "",
        "BAD10,41.000,73.000,0,-----,0",
    };
    for (const char* line : lines)
        EXPECT_FALSE(parseUserWaypointLine(line)) << line;
}

struct UserFileTest : ::testing::Test {
    pc::testing::ScriptedMachine pc;
    // Replaces the whole file in the current directory, so a test can call it again for the next
    // set of bytes.
    void yourData(const std::string& bytes) { pc.writeFile(pc.here() / "YOURDATA.DAT", bytes); }
    std::optional<Entry> search(const char* key) { return searchUserFile(pc.disk, key); }
};

TEST_F(UserFileTest, BothLineFormsAndBothLineEndsAreRead) {
    struct Case {
        const char* file;
        const char* key;
        std::optional<Entry> found;
    };
    // Expected entries keep the padding of the file: "HOME " is stored with its blank although the
    // key HOME finds it.
    const Entry home{"HOME ", "40.000", " 75.000", " 12", "-----", "    "};
    const Entry lake{"LAKE1", "42.220", " 71.010", " 14", "112.5", "  20"};
    const Entry second{"2NDPT", "35.000", "100.000", " -5", "-----", "    "};
    // The key must equal the whole identifier apart from trailing blanks: HOM does not find HOME,
    // nor does home.
    const Case cases[] = {
        {"canonical.dat", "HOME", home},
        {"canonical.dat", "HOME ", home}, // trailing blanks of the key do not count
        {"canonical.dat", "LAKE1", lake},
        {"canonical.dat", "2NDPT", second},
        {"canonical.dat", "home", std::nullopt}, // case matters
        {"canonical.dat", "HOM", std::nullopt},
        {"appended.dat", "HOME", home},
        {"appended.dat", "FARM", Entry{"FARM", "42.220", "71.010", "14", "-----", "540 "}},
        {"appended.dat", "POND5", Entry{"POND5", "35.000", "100.000", "-5", "112.5", "    "}},
        {"lf_only.dat", "LAKE1", lake},
        {"lf_only.dat", "2NDPT", second}, // the last line, without a line end
        {"ctrlz_inside.dat", "HOME1", Entry{"HOME1", "40.456", "105.123", "-10", "122.8", "5280"}},
        {"ctrlz_inside.dat", "AFTER", std::nullopt}, // after the Ctrl-Z
    };
    for (const Case& c : cases) {
        yourData(fixtureFile(c.file));
        EXPECT_EQ(search(c.key), c.found) << c.file << " " << c.key;
    }
}

TEST_F(UserFileTest, DamagedLinesAreSkippedAndTheRestIsFound) {
    const std::string good = "\"GOOD\",\"41.000\",\"73.000\",\"0\",\"-----\",\"    \"\r\n";
    // Six proper fields followed by a megabyte of blanks. The beginning alone would parse, so a
    // reader that cut the line short and accepted it would wrongly find LONG.
    const std::string longBlank = "\"LONG\",\"41.000\",\"73.000\",\"0\",\"-----\",\"    \"" +
                                  std::string(1 << 20, ' ') + "\r\n";
    // The good line comes last, so finding it proves that the search got past all the damage. The
    // NUL line needs its length of 23 for the same reason as the key below needs 4: the NUL
    // belongs to the identifier.
    yourData("\"GOOD\",\"41.000\",\"73.000\",\"0\",\"-----\"\r\n" // five fields: skipped
             "garbage\r\n" +
             std::string(1 << 20, 'x') + "\r\n" + // a line of a megabyte
             longBlank + std::string("\"NUL\0\",\"\",\"\",\"\",\"\",\"\"\r\n", 23) + good);
    // The fields show which GOOD was found: the first has five fields and is passed over, and the
    // result has the four blanks of the complete line.
    EXPECT_EQ(search("GOOD"), (Entry{"GOOD", "41.000", "73.000", "0", "-----", "    "}));
    EXPECT_FALSE(search("LONG"));
    EXPECT_TRUE(searchUserFile(pc.disk, std::string("NUL\0", 4)));
}

TEST_F(UserFileTest, TheFirstMatchingLineWins) {
    yourData("\"TWICE\",\"41.230\",\" 73.500\",\"  0\",\"-----\",\"    \"\r\n"
             "\"TWICE\",\"39.000\",\" 75.000\",\"  0\",\"-----\",\"    \"\r\n");
    // The two lines differ in latitude, so 41.230 tells the first from the second.
    EXPECT_EQ(search("TWICE")->latitude, "41.230");
}

TEST_F(UserFileTest, OnlyTheCurrentDirectoryIsSearched) {
    EXPECT_FALSE(search("HOME"));
    // A valid file with HOME on drive B: must change nothing; the search still finds no entry.
    pc.writeFile(pc.driveB() / "YOURDATA.DAT", fixtureFile("canonical.dat"));
    EXPECT_FALSE(search("HOME"));
    // The lower-case file name is found too: case matters in the identifiers but not in the name
    // of the file.
    pc.writeFile(pc.here() / "yourdata.dat", fixtureFile("canonical.dat"));
    EXPECT_TRUE(search("HOME"));
}

TEST(UserFileEntry, EntriesThatWouldBreakTheFileDoNotFit) {
    const Entry fits{"MYPT", "41.230", "73.500", " 14", "-----", "540 "};
    EXPECT_TRUE(fitsUserFile(fits));
    // Trailing blanks are padding and fit, unlike the leading and inner blanks refused below.
    // Degrees of a single digit fit as well.
    EXPECT_TRUE(fitsUserFile(Entry{"AB  ", "1.000", "2.000", "  0", "-----", "    "}));
    // Each entry differs from the fitting one in a single field, so the refusal has one cause. A
    // quote would end its field early, CR or LF would split the line, and Ctrl-Z would end the
    // file for later searches, hiding the entries after it.
    const std::pair<const char*, Entry> broken[] = {
        {"inner blank", Entry{"AB C", "41.230", "73.500", " 14", "-----", "540 "}},
        {"leading blank", Entry{" ABC", "41.230", "73.500", " 14", "-----", "540 "}},
        {"quote", Entry{"MYPT", "41.230", "73.500", " 14", "12\"  ", "540 "}},
        {"Ctrl-Z", Entry{"MYPT", "41.230", "73.500", " 14", "-----", "5\x1A  "}},
        {"CR", Entry{"MY\rT", "41.230", "73.500", " 14", "-----", "540 "}},
        {"LF", Entry{"MYPT", "41.2\n0", "73.500", " 14", "-----", "540 "}},
    };
    for (const auto& [what, entry] : broken)
        EXPECT_FALSE(fitsUserFile(entry)) << what;
}

} // namespace
} // namespace corvella
