// Reading and writing YOURDATA.DAT: the split of a line into fields, the entry line, the file
// line, and the files as a whole, with the rotation to YOURDATA.OLD.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "editor_harness.h"
#include "pc/disk.h"
#include "wptedit/field_set.h"
#include "wptedit/yourdata_file.h"

namespace wptedit {
namespace {

namespace fs = std::filesystem;
using testing::fixture;

// Takes a file line through the steps in the order the tests rely on: split into fields, trim the
// padding, then lay the fields out in columns.
std::string entryLineOf(std::string_view fileLine) {
    FieldSet fields = splitFileLine(fileLine);
    trimFields(fields);
    return buildEntryLine(fields);
}

struct LineCase {
    const char* what;
    std::string fileLine;
    std::string entryLine;
};

// Runs the one check below for each row of the table. A new case needs only a new LineCase.
class ReadLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLine, GivesEntryLine) {
    EXPECT_EQ(entryLineOf(GetParam().fileLine), GetParam().entryLine);
}

// An entry line is 35 characters: widths 5, 6, 7, 3, 5 and 4 with a space between. The identifier
// is set to the left and cut at five; the other fields are set to the right and, as the long
// position shows, may push later columns along. Without usable fields, 5+1+6+1+7+1+3+1 = 25 blanks
// come before the dashes. A canonical line takes 47 characters, so its six fields lie within the
// 55 that are read. Test names use the index because googletest allows no spaces or commas in
// them.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLine,
    ::testing::Values(
        LineCase{"canonical", R"("LAKE1","42.220"," 71.010"," 14","112.5","  20")",
                 "LAKE1 42.220  71.010  14 112.5   20"},
        LineCase{"canonical, three-digit longitude, no elevation",
                 R"("FIELD","47.270","122.180","-15","-----","    ")",
                 "FIELD 47.270 122.180 -15 -----     "},
        LineCase{"appended by the planner", R"("FARM","42.220","71.010","14","-----","540 ")",
                 "FARM  42.220  71.010  14 -----  540"},
        LineCase{"six-character identifier cut to five in the entry line",
                 R"("ABCDEF","40.000"," 75.000"," 12","-----","    ")",
                 "ABCDE 40.000  75.000  12 -----     "},
        LineCase{"seven-character identifier", R"("ABCDEFG","40.000"," 75.000","12","-----","")",
                 "ABCDE 40.000  75.000  12 -----     "},
        LineCase{"inner space keeps the part before it",
                 R"("AB CD","40.000"," 75.000"," 12","112 5","    ")",
                 "AB    40.000  75.000  12   112     "},
        LineCase{"empty frequency shown as dashes", R"("X","40.000","75.000","0","","")",
                 "X     40.000  75.000   0 -----     "},
        LineCase{"no separator: only a quote gives the elevation", R"(540")",
                 std::string(25, ' ') + "-----  540"},
        LineCase{"no quote at all: every field as reset", "just some text",
                 std::string(25, ' ') + "-----     "},
        LineCase{"short position padded, never shifting the columns",
                 R"("SHORT","4.500","5.000","","1","")",
                 "SHORT"
                 " "
                 " 4.500"
                 " "
                 "  5.000"
                 " "
                 "   "
                 " "
                 "    1"
                 " "
                 "    "},
        LineCase{"long position kept whole", R"("LONG","40.0001","075.0001","12","-----","")",
                 "LONG  40.0001 075.0001  12 -----     "},
        LineCase{"text beyond 55 characters is not read",
                 R"("ABCDE","40.000"," 75.000"," 12","-----","1234","more fields beyond")",
                 "ABCDE 40.000  75.000  12 ----- 1234"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Compares the field sets themselves, not just the lines built from them. " 540" and "540 " are
// equal only because trimFields drops the padding on either side. The suite name may be shared
// with the table tests, as those run under Lines/ReadLine.
TEST(ReadLine, CanonicalAndAppendedFormsGiveTheSameEntry) {
    const std::pair<std::string, std::string> pairs[] = {
        {R"("FARM ","42.220"," 71.010"," 14","-----"," 540")",
         R"("FARM","42.220","71.010","14","-----","540 ")"},
        {R"("POND5","35.000","100.000"," -5","112.5","    ")",
         R"("POND5","35.000","100.000","-5","112.5","    ")"},
    };
    for (const auto& [canonical, appended] : pairs) {
        FieldSet fromCanonical = splitFileLine(canonical);
        FieldSet fromAppended = splitFileLine(appended);
        trimFields(fromCanonical);
        trimFields(fromAppended);
        EXPECT_EQ(fromCanonical, fromAppended) << appended;
    }
}

// The written line need not equal the one read, since padding may differ: "FARM" comes back as
// "FARM ". So the check reads the written line again and compares entry lines, which must match
// for short, long and cut values too.
TEST(WriteLine, ReadsBackToTheSameEntryLine) {
    const char* lines[] = {
        R"("HOME ","40.000"," 75.000"," 12","-----","    ")",
        R"("FARM","42.220","71.010","14","-----","540 ")",
        R"("FIELD","47.270","122.180","-15","-----"," 540")",
        R"("ABCDEFG","40.000"," 75.000"," 12","112.5","    ")",
        R"("SHORT","4.500","5.000","","1","")",
        R"("LONG","40.0001","075.0001","12","-----","")",
    };
    for (const char* line : lines) {
        FieldSet fields = splitFileLine(line);
        trimFields(fields);
        std::string written = buildFileLine(fields);
        EXPECT_EQ(entryLineOf(written), buildEntryLine(fields)) << line;
    }
}

// Pins the exact bytes: the identifier is padded on the right to five, while longitude, variation
// and elevation are padded on the left to 7, 3 and 4.
TEST(WriteLine, IsTheCanonicalLineForValuesThatFit) {
    FieldSet fields = splitFileLine(R"("FARM","42.220","71.010","14","-----","540 ")");
    trimFields(fields);
    EXPECT_EQ(buildFileLine(fields), R"("FARM ","42.220"," 71.010"," 14","-----"," 540")");
}

// Gives each test a folder of its own on the real file system, under the names ReadFile and
// WriteFile for the two groups of tests.
class TemporaryFolder : public ::testing::Test {
  protected:
    TemporaryFolder() {
        std::random_device random;
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("wptedit-test-" + std::to_string(random()));
        // Makes the parent folder as well. The inner b is the second folder handed to pc::Disk,
        // which is why it turns up in the expected folder listings.
        fs::create_directories(folder / "b");
    }
    ~TemporaryFolder() override { fs::remove_all(folder); }

    // Replaces a file of that name, so a loop over cases can reuse YOURDATA.DAT. The path is
    // returned to be passed straight to readEntryList.
    fs::path file(std::string_view name, std::string_view bytes) {
        fs::path path = folder / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }
    std::string read(std::string_view name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> entryLines(const EntryList& list) {
        std::vector<std::string> lines;
        for (const auto& entry : list.entries)
            lines.push_back(entryLine(entry));
        return lines;
    }
    // Lists the whole folder so that a temporary file left by a write would show.
    std::vector<std::string> folderNames() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // The iterator gives no fixed order. Sorting is by byte value, so capitals come before
        // small letters: YourData.Old, b, yourdata.dat.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

using ReadFile = TemporaryFolder;

// The three files must lead to the same entries whatever their line ends or padding. The appended
// one holds the four canonical entries plus two more.
TEST_F(ReadFile, FixturesGiveTheirEntries) {
    const std::vector<std::string> canonicalEntries = {
        "HOME  40.000  75.000  12 -----     ",
        "LAKE1 42.220  71.010  14 112.5   20",
        "FIELD 47.270 122.180 -15 -----  540",
        "2NDPT 35.000 100.000  -5 -----     ",
    };
    std::vector<std::string> appendedEntries = canonicalEntries;
    appendedEntries.push_back("FARM  42.220  71.010  14 -----  540");
    appendedEntries.push_back("POND5 35.000 100.000  -5 112.5     ");

    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"canonical.dat", canonicalEntries},
        {"lf_only.dat", canonicalEntries},
        {"appended.dat", appendedEntries},
    };
    for (const auto& [name, expected] : cases) {
        auto list = readEntryList(file("YOURDATA.DAT", fixture(name)));
        ASSERT_TRUE(list) << name;
        EXPECT_EQ(entryLines(*list), expected) << name;
        EXPECT_TRUE(list->linesBeyondEntries.empty()) << name;
    }
}

TEST_F(ReadFile, EndsAtCtrlZAndKeepsALastLineWithoutLineEnd) {
    const std::string home = R"("HOME ","40.000"," 75.000"," 12","-----","    ")";
    // Ctrl-Z ends the file wherever it stands: in the third case the line after it is not counted,
    // which leaves 2. The text before it counts even without a line end, but a Ctrl-Z with nothing
    // before it adds no entry.
    const std::pair<std::string, std::size_t> cases[] = {
        {home + "\r\n" + std::string(16, '\x1a'), 1},
        {home + "\r\n" + home, 2},
        {home + "\r\n" + home + "\x1a" + home + "\r\n", 2},
        {std::string(16, '\x1a'), 0},
        {"", 0},
        {home + "\r\n\r\n" + home + "\r\n", 3}, // an empty line is an entry
    };
    for (const auto& [bytes, count] : cases) {
        auto list = readEntryList(file("YOURDATA.DAT", bytes));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->count(), count) << bytes;
    }
}

// A missing file gives no list at all, while an empty file gives a list with count 0; callers can
// tell the two apart.
TEST_F(ReadFile, MissingFileGivesNothing) {
    EXPECT_FALSE(readEntryList(folder / "YOURDATA.DAT"));
}

// The callback receives the running count, starting at 1, so a caller can show progress; the last
// number is the total.
TEST_F(ReadFile, CountsEveryEntryAsItIsRead) {
    std::vector<std::size_t> told;
    readEntryList(file("YOURDATA.DAT", fixture("appended.dat")),
                  [&](std::size_t k) { told.push_back(k); });
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ReadFile, LinesBeyondFiveHundredAreKeptAndWrittenBackUnchanged) {
    std::string bytes;
    for (int k = 1; k <= 503; ++k)
        bytes += testing::canonicalLine("P" + std::to_string(k));
    // Checks that a lone LF also ends a line here, and that writing turns it into CR LF: the
    // expected bytes below have the usual line end for P503.
    bytes.replace(bytes.size() - 2, 2, "\n"); // the last line ended by a lone LF
    bytes += "odd line, kept as it is\r\n";
    auto list = readEntryList(file("YOURDATA.DAT", bytes));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 500u);
    EXPECT_TRUE(list->full());
    // 504 lines were read and 500 became entries, so P501 to P503 and the odd line remain. They
    // are held as text without line ends, which lets a line that is no entry survive.
    ASSERT_EQ(list->linesBeyondEntries.size(), 4u);
    EXPECT_EQ(list->linesBeyondEntries.back(), "odd line, kept as it is");

    // The held lines follow the entries and come before the Ctrl-Z bytes; behind those, the next
    // reading would miss them.
    std::string written = encodeEntryList(*list);
    std::string expected;
    for (int k = 1; k <= 503; ++k)
        expected += testing::canonicalLine("P" + std::to_string(k));
    expected += "odd line, kept as it is\r\n" + std::string(16, '\x1a');
    EXPECT_EQ(written, expected);
}

TEST(Encode, NoEntriesGiveSixteenCtrlZ) {
    EXPECT_EQ(encodeEntryList({}), std::string(16, '\x1a'));
}

using WriteFile = TemporaryFolder;

TEST_F(WriteFile, ReplacesTheFileAndKeepsTheFormerAsBackup) {
    const std::string former = fixture("appended.dat");
    file("YOURDATA.DAT", former);
    file("YOURDATA.OLD", "an older backup");
    pc::Disk disk(folder, folder / "b");
    auto list = readEntryList(folder / "YOURDATA.DAT");
    ASSERT_TRUE(list);
    // The result is an error, so false means that the write succeeded.
    EXPECT_FALSE(writeEntryList(disk, *list));
    std::string expected = fixture("canonical.dat");
    // Takes off the 16 Ctrl-Z bytes to make room for the two appended entries, which are expected
    // in canonical form although the file held them in the planner's form.
    expected.resize(expected.size() - 16);
    expected += "\"FARM \",\"42.220\",\" 71.010\",\" 14\",\"-----\",\" 540\"\r\n"
                "\"POND5\",\"35.000\",\"100.000\",\" -5\",\"112.5\",\"    \"\r\n" +
                std::string(16, '\x1a');
    EXPECT_EQ(read("YOURDATA.DAT"), expected);
    // The backup holds the file from just before this write; the older backup is gone.
    EXPECT_EQ(read("YOURDATA.OLD"), former);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD", "b"}));
}

// Names match without regard to case, and the files keep the spelling they had. On a system that
// tells case apart, a plain write to YOURDATA.DAT would add a second file, which the listing would
// show.
TEST_F(WriteFile, MatchesNamesAsThePcDoes) {
    file("yourdata.dat", fixture("canonical.dat"));
    file("YourData.Old", "an older backup");
    pc::Disk disk(folder, folder / "b");
    EXPECT_FALSE(writeEntryList(disk, {}));
    EXPECT_EQ(read("yourdata.dat"), std::string(16, '\x1a'));
    EXPECT_EQ(read("YourData.Old"), fixture("canonical.dat"));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"YourData.Old", "b", "yourdata.dat"}));
}

// The backup step is made to fail, and the write must then report an error with the former bytes
// still under YOURDATA.DAT and no temporary file beside them.
TEST_F(WriteFile, AFailedStepLeavesTheFileAsItWas) {
    const std::string former = fixture("canonical.dat");
    file("YOURDATA.DAT", former);
    // A backup name taken by a folder cannot be replaced by a file.
    fs::create_directories(folder / "YOURDATA.OLD" / "inside");
    pc::Disk disk(folder, folder / "b");
    EXPECT_TRUE(writeEntryList(disk, {}));
    EXPECT_EQ(read("YOURDATA.DAT"), former);
    // The folder in the way must survive with its contents; clearing it to make room for the
    // backup would be data loss.
    EXPECT_TRUE(fs::is_directory(folder / "YOURDATA.OLD" / "inside"));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD", "b"}));
}

// Writing needs a file to replace. Without one it reports an error and leaves neither a new file
// nor a backup, so only b is listed.
TEST_F(WriteFile, AMissingFileIsAFailureThatCreatesNothing) {
    pc::Disk disk(folder, folder / "b");
    EXPECT_TRUE(writeEntryList(disk, {}));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"b"}));
}

} // namespace
} // namespace wptedit
