/*
 * Runs the disk code on temporary folders and checks what it finds, reads, writes and removes
 * there. Names are treated as the PC treats them: cut to eight and three characters, matched
 * without regard to case, and refused when they contain a path. A Disk works on two folders, the
 * current directory and drive B. The free functions take real paths, and the readers hand out a
 * file as lines, numbered records or chunks. Calls that change something return an error, so false
 * means success in these checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "pc/disk.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pc::Disk;
using pc::Drive;
using pc::testing::readBytes;
using pc::testing::TempFolder;
using pc::testing::writeBytes;

// Sorted, because a directory is read in no particular order. Folders, links and any temporary
// file left behind are listed as well, so comparing the result shows leftovers.
std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DiskTest : public ::testing::Test {
  protected:
    // Both folders are declared before disk because its constructor takes their paths.
    TempFolder here;
    TempFolder driveB;
    Disk disk{here.path(), driveB.path()};
};

TEST(DosName, CutsToEightThreeAndRefusesWhatThePcRefuses) {
    // TWELVELETTER.APL keeps 8 letters and 3, giving TWELVELE.APL, with the case as typed. A null
    // pointer marks a name that is refused: one with a slash or backslash, a NUL, a second dot, or
    // nothing before the dot.
    const std::pair<std::string, const char*> cases[] = {
        {"TWELVELETTER.APL", "TWELVELE.APL"},
        {"comanche.APL", "comanche.APL"},
        {"CES210C.APLX", "CES210C.APL"},
        {"NAME.", "NAME"},
        {"YOURDATA", "YOURDATA"},
        {"ABCDEFGHIJ", "ABCDEFGH"},
        {"a/b", nullptr},
        {"..\\x", nullptr},
        {std::string("A\0B", 3), nullptr},
        {"..", nullptr},
        {".", nullptr},
        {".APL", nullptr},
        {"A.B.C", nullptr},
        {"", nullptr},
        {"/etc/passwd", nullptr},
    };
    for (const auto& [name, expected] : cases) {
        auto got = pc::dosName(name);
        if (expected)
            EXPECT_EQ(got, std::optional<std::string>(expected)) << name;
        else
            EXPECT_FALSE(got.has_value()) << name;
    }
}

TEST_F(DiskTest, FindsNamesAsThePcMatchesThem) {
    writeBytes(here / "COMANCHE.APL", "c");
    writeBytes(here / "TwelveLetter.apl", "t");
    fs::create_directory(here / "sub");
    writeBytes(here / "sub" / "X.DAT", "x");
    // The name asked for and the name on disk are both cut before they are compared, so
    // twelvele.APL finds TwelveLetter.apl. A missing extension is not filled in. Names with a path
    // are refused even where the file exists, as with sub/X.DAT.
    const std::pair<const char*, const char*> cases[] = {
        {"comanche.APL", "COMANCHE.APL"},
        {"COMANCHE.apl", "COMANCHE.APL"},
        {"comanche.aplx", "COMANCHE.APL"},
        {"TWELVELETTER.APL", "TwelveLetter.apl"},
        {"twelvele.APL", "TwelveLetter.apl"},
        {"COMANCHE", nullptr},
        {"sub/X.DAT", nullptr},
        {"../sub/X.DAT", nullptr},
        {"./COMANCHE.APL", nullptr},
        {"MISSING.APL", nullptr},
    };
    for (const auto& [name, found] : cases) {
        auto path = disk.find(name);
        if (found) {
            ASSERT_TRUE(path.has_value()) << name;
            // The path has the spelling found on disk, not the one asked for; on a file system
            // that tells case apart, the other spelling could not be opened.
            EXPECT_EQ(*path, here / found) << name;
        } else {
            EXPECT_FALSE(path.has_value()) << name;
        }
    }
}

TEST_F(DiskTest, TriesTheCurrentDirectoryThenDriveB) {
    writeBytes(driveB / "HELP4.OVL", "b");
    writeBytes(driveB / "NAVAIDS.DAT", "b");
    // Present in both folders under different spellings: the current directory must win, though
    // drive B holds the exact name.
    writeBytes(here / "navaids.dat", "here");
    EXPECT_EQ(disk.findHereThenB("help4.ovl"), driveB / "HELP4.OVL");
    EXPECT_EQ(disk.findHereThenB("NAVAIDS.DAT"), here / "navaids.dat");
    EXPECT_FALSE(disk.findHereThenB("README4.OVL").has_value());
    // Without the drive, find looks in the current directory alone and does not fall back to B.
    EXPECT_FALSE(disk.find("HELP4.OVL").has_value());
    EXPECT_TRUE(disk.fileExists("HELP4.OVL", Drive::b));
}

TEST_F(DiskTest, FileExistsOnlyForARegularFileAndCreatesNothing) {
    writeBytes(here / "YOURDATA.DAT", "");
    fs::create_directory(here / "PLANES.APL");
    // A link that points nowhere does not count as a file.
    fs::create_symlink(here / "nowhere", here / "LINK.DAT");
    const auto before = entriesOf(here.path());
    EXPECT_TRUE(disk.fileExists("yourdata.dat"));
    EXPECT_FALSE(disk.fileExists("PLANES.APL"));
    EXPECT_FALSE(disk.fileExists("LINK.DAT"));
    EXPECT_FALSE(disk.fileExists("AIRPORT1.DAT"));
    EXPECT_FALSE(disk.fileExists("../here/YOURDATA.DAT"));
    // Asking must leave no trace, as it would if a file were opened for writing to see whether it
    // is there.
    EXPECT_EQ(entriesOf(here.path()), before);
}

TEST_F(DiskTest, ListsMatchesInAscendingOrderOfTheirListedNames) {
    for (const char* name : {"zeta.apl", "CES210C.APL", "A-B.APL", "A.APL", "ALPHA.APL",
                             "notes.txt", "ROUTE1.RTE", "LongerName.APLX"})
        writeBytes(here / name, "");
    fs::create_directory(here / "PLANES.APL");
    std::vector<std::string> listed;
    for (const auto& entry : disk.list("*.APL"))
        listed.push_back(entry.listing());
    // The order follows the padded, upper-case names: A comes before A-B because a blank sorts
    // before a hyphen, and zeta.apl is last as ZETA. LongerName.APLX matches *.APL because its
    // extension is cut first. Folders are listed too, marked with <DIR>.
    EXPECT_EQ(listed, (std::vector<std::string>{"A       .APL      ", "A-B     .APL      ",
                                                "ALPHA   .APL      ", "CES210C .APL      ",
                                                "LONGERNA.APL      ", "PLANES  .APL<DIR> ",
                                                "ZETA    .APL      "}));
    // Eight characters for the name, four for the dot and extension, and six for the folder mark
    // or blanks make 18.
    for (const auto& entry : listed)
        EXPECT_EQ(entry.size(), 18u) << entry;
    auto routes = disk.list("*.rte");
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0].name, "ROUTE1.RTE");
    EXPECT_TRUE(disk.list("a/*.APL").empty());
}

TEST_F(DiskTest, ReplaceFileSwapsTheWholeContentAndLeavesNoTemporaryFile) {
    // Longer than what replaces it, so a write over the old file that did not shorten it would
    // show a leftover tail.
    writeBytes(here / "CES210C.APL", "old content that is longer");
    writeBytes(here / "TwelveLetter.apl", "old");
    EXPECT_FALSE(disk.replaceFile("ces210c.apl", "new\r\n"));
    EXPECT_FALSE(disk.replaceFile("TWELVELE.APL", "cut"));
    // An existing file keeps its own spelling, as the two above do. A new one is created under the
    // cut name, so this becomes NewLongN.RTE.
    EXPECT_FALSE(disk.replaceFile("NewLongName.RTEX", "made"));
    EXPECT_EQ(readBytes(here / "CES210C.APL"), "new\r\n");
    EXPECT_EQ(readBytes(here / "TwelveLetter.apl"), "cut");
    EXPECT_EQ(readBytes(here / "NewLongN.RTE"), "made");
    EXPECT_EQ(entriesOf(here.path()),
              (std::vector<std::string>{"CES210C.APL", "NewLongN.RTE", "TwelveLetter.apl"}));
}

TEST_F(DiskTest, ReplaceFileRefusesBadNamesAndDirectories) {
    fs::create_directory(here / "PLANES.APL");
    // True means an error came back. The folder listing and the look into the parent folder then
    // confirm that nothing was written.
    EXPECT_TRUE(disk.replaceFile("../outside.dat", "x"));
    EXPECT_TRUE(disk.replaceFile("A.B.C", "x"));
    EXPECT_TRUE(disk.replaceFile("planes.apl", "x"));
    EXPECT_EQ(entriesOf(here.path()), (std::vector<std::string>{"PLANES.APL"}));
    EXPECT_FALSE(fs::exists(here.path().parent_path() / "outside.dat"));
}

// Runs check as an unprivileged user when the tests run as root, for whom no folder is
// read-only.
bool asUnprivilegedUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    // Giving up root cannot be undone in this process, so a child does it and the test goes on as
    // before.
    pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, setgid would be refused.
        // If either step fails the check is not run and the child reports failure.
        bool passed = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal also counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DiskTest, AFailedReplaceKeepsTheOldFile) {
    writeBytes(here / "YOURDATA.DAT", "old\r\n");
    // Others may read the file, so the unprivileged user can still check the old content.
    fs::permissions(here / "YOURDATA.DAT", fs::perms(0644));
    // Nobody but root can create or rename an entry in the folder now, so the replacement has to
    // fail.
    fs::permissions(here.path(), fs::perms(0555));
    EXPECT_TRUE(asUnprivilegedUser([&] {
        // The replacement is tried first; the file is read only if that gave an error, and must
        // still hold the old text.
        return static_cast<bool>(disk.replaceFile("YOURDATA.DAT", "new\r\n")) &&
               disk.readFile("YOURDATA.DAT") == "old\r\n";
    }));
    EXPECT_EQ(readBytes(here / "YOURDATA.DAT"), "old\r\n");
    EXPECT_EQ(entriesOf(here.path()), (std::vector<std::string>{"YOURDATA.DAT"}));
}

TEST_F(DiskTest, ReadsFilesAsRawBytes) {
    // The length of 17 is needed because of the NUL inside. A reader in text mode might change the
    // CR LF or stop at the Ctrl-Z (0x1a).
    const std::string bytes("line\r\nlf\n\0\x1a\xff tail", 17);
    writeBytes(here / "YOURDATA.DAT", bytes);
    EXPECT_EQ(disk.readFile("yourdata.dat"), bytes);
    EXPECT_FALSE(disk.readFile("MISSING.DAT").has_value());
    fs::create_directory(here / "DIR.DAT");
    EXPECT_FALSE(disk.readFile("DIR.DAT").has_value());
}

TEST_F(DiskTest, RemovesByPcNames) {
    writeBytes(here / "yourdata.dat", "data");
    writeBytes(here / "COPY", "copy");
    EXPECT_FALSE(disk.removeFile("copy"));
    // The second attempt reports an error because the file is gone, unlike removeEntry, which
    // takes a missing entry for success.
    EXPECT_TRUE(disk.removeFile("copy"));
    EXPECT_TRUE(disk.removeFile("../yourdata.dat"));
    EXPECT_EQ(entriesOf(here.path()), (std::vector<std::string>{"yourdata.dat"}));
}

// The steps of a writer with fixed scratch names: a new file is made only where no entry of
// that name is (a file, a link, even one that points nowhere), and neither making nor removing
// an entry ever reaches what a link points to.
TEST_F(DiskTest, FixedNameStepsNeverGoThroughALink) {
    // Lies outside the working folder; its content shows whether a step went through the link.
    writeBytes(driveB / "TARGET", "kept");
    struct Entry {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Entry entries[] = {
        {"a file", [](const fs::path& at) { writeBytes(at, "old"); }},
        {"a link to a file",
         [&](const fs::path& at) { fs::create_symlink(driveB / "TARGET", at); }},
        {"a link to nothing", [&](const fs::path& at) { fs::create_symlink(driveB / "NONE", at); }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.what);
        const fs::path copy = here / "COPY";
        entry.make(copy);
        // Even a link to nothing counts as an existing entry. Opening it for writing in the usual
        // way would create NONE in the other folder.
        EXPECT_EQ(pc::writeNewFlushedFile(copy, "new"), std::errc::file_exists);
        EXPECT_FALSE(pc::removeEntry(copy));
        // Looks at the link itself. A plain exists follows the link and would say no for one that
        // points nowhere, even if it had not been removed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
        EXPECT_EQ(readBytes(driveB / "TARGET"), "kept");
        EXPECT_FALSE(fs::exists(driveB / "NONE"));
    }
    EXPECT_FALSE(pc::removeEntry(here / "COPY")) << "a missing entry is no failure";
    EXPECT_FALSE(pc::writeNewFlushedFile(here / "COPY", "new"));
    EXPECT_EQ(readBytes(here / "COPY"), "new");
    EXPECT_FALSE(pc::renameEntry(here / "COPY", here / "YOURDATA.DAT"));
    EXPECT_EQ(entriesOf(here.path()), (std::vector<std::string>{"YOURDATA.DAT"}));
}

TEST(TextLineReader, SplitsLinesByThePcRules) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t maxLength;
        std::vector<std::string> lines;
    } const cases[] = {
        {"CR LF", "one\r\ntwo\r\n", 80, {"one", "two"}},
        {"lone LF", "one\ntwo\n", 80, {"one", "two"}},
        {"lone CR stays in the line", "a\rb\r\n", 80, {"a\rb"}},
        {"empty lines", "\r\n\r\nx\r\n", 80, {"", "", "x"}},
        {"last line without line end", "one\r\ntwo", 80, {"one", "two"}},
        {"Ctrl-Z ends the data", "one\r\n\x1atwo\r\n", 80, {"one"}},
        {"Ctrl-Z inside a line", "one\r\ntw\x1ao\r\n", 80, {"one", "tw"}},
        {"NUL bytes kept", std::string("a\0b\r\n", 5), 80, {std::string("a\0b", 3)}},
        {"long line cut", "abcdefgh\r\nnext\r\n", 5, {"abcde", "next"}},
        {"line of exactly the maximum", "abcde\r\nx\n", 5, {"abcde", "x"}},
        {"cut line ending in a lone LF", "abcdefgh\nnext", 5, {"abcde", "next"}},
        {"empty file", "", 80, {}},
        {"only Ctrl-Z", "\x1a", 80, {}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        writeBytes(folder / "T.TXT", c.bytes);
        auto lines = pc::readTextLines(folder / "T.TXT", c.maxLength);
        ASSERT_TRUE(lines.has_value()) << c.what;
        EXPECT_EQ(*lines, c.lines) << c.what;
    }
    TempFolder folder;
    // A file that cannot be read gives no value, which differs from the empty list of an empty
    // file.
    EXPECT_FALSE(pc::readTextLines(folder / "MISSING.TXT").has_value());
    EXPECT_FALSE(pc::readTextLines(folder.path()).has_value());
}

TEST(TextLineReader, ReadsALongFileAcrossItsBuffer) {
    TempFolder folder;
    std::string bytes;
    // Makes 31,890 bytes with lines of different lengths, so that line ends fall at varying places
    // when the reader refills its buffer.
    for (int i = 0; i < 3000; ++i)
        bytes += "line " + std::to_string(i) + "\r\n";
    writeBytes(folder / "BIG.TXT", bytes);
    pc::TextLineReader reader;
    ASSERT_TRUE(reader.open(folder / "BIG.TXT"));
    int count = 0;
    while (auto line = reader.next()) {
        ASSERT_EQ(*line, "line " + std::to_string(count));
        ++count;
    }
    EXPECT_EQ(count, 3000);
    // After the end, a further call still gives nothing.
    EXPECT_FALSE(reader.next().has_value());
}

TEST(RecordFile, ReadsWholeRecordsByNumberOnly) {
    TempFolder folder;
    // 14 bytes hold three whole records of 4; the two left over must not be given as record 4.
    writeBytes(folder / "NAVAIDS.DAT", "AAAABBBBCCCCdd");
    pc::RecordFile file;
    ASSERT_TRUE(file.open(folder / "NAVAIDS.DAT"));
    EXPECT_EQ(file.length(), 14u);
    // Record n starts at (n - 1) times the record length, so 3 starts at byte 8. Numbers below 1
    // have no place in the file.
    const std::pair<long long, const char*> cases[] = {
        {1, "AAAA"},   {3, "CCCC"},
        {2, "BBBB"},   {4, nullptr},
        {5, nullptr},  {0, nullptr},
        {-1, nullptr}, {(1LL << 62) + 1, nullptr}, // wraps the offset to 0
    };
    for (const auto& [number, record] : cases) {
        auto got = file.read(number, 4);
        if (record)
            EXPECT_EQ(got, std::optional<std::string>(record)) << number;
        else
            EXPECT_FALSE(got.has_value()) << number;
    }
    // A record length of 0 is refused, and 15 is more than the 14 bytes there are, so not even
    // record 1 is whole.
    EXPECT_FALSE(file.read(1, 0).has_value());
    EXPECT_FALSE(file.read(1, 15).has_value());
    pc::RecordFile none;
    EXPECT_FALSE(none.open(folder / "MISSING.DAT"));
    EXPECT_FALSE(none.open(folder.path()));
    // Reading after failed opens gives nothing instead of failing.
    EXPECT_FALSE(none.read(1, 4).has_value());
}

TEST(ChunkFile, ReadsRawBytesInChunksWithTheLength) {
    TempFolder folder;
    const std::string bytes("WEST\r\n\0\x1a\xffZ", 10);
    writeBytes(folder / "WEST", bytes);
    pc::ChunkFile file;
    ASSERT_TRUE(file.open(folder / "WEST"));
    EXPECT_EQ(file.length(), 10u);
    std::string got;
    std::vector<std::size_t> sizes;
    char chunk[4];
    std::size_t n;
    // Read returns how many bytes it delivered: 4, 4 and then 2 of the 10. A result of 0 means the
    // end, so a short chunk alone does not stop the loop.
    while ((n = file.read(chunk, sizeof chunk)) > 0) {
        sizes.push_back(n);
        got.append(chunk, n);
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 2}));
    EXPECT_EQ(got, bytes);
    EXPECT_FALSE(file.open(folder / "MISSING"));
    // After an open that failed, the same object delivers no bytes.
    EXPECT_EQ(file.read(chunk, sizeof chunk), 0u);
}

} // namespace
