// Start-up, the opening menu, the list view with its keys, the quit question and the printed
// listing.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor_harness.h"
#include "wptedit/print_listing.h"

namespace wptedit {
namespace {

namespace fs = std::filesystem;
namespace keys = pc::keys;
using pc::testing::trimRight;
using testing::cells;
using testing::EditorHarness;

// Builds the 24 numbers that listedNumbers() should give: the entry numbers in order, then a 0 for
// each list row without an entry. From 1 to 10 gives ten numbers and fourteen zeros; from 1 to 0
// skips the loop and gives 24 zeros, the empty list.
std::vector<int> numbersFromTo(int first, int last) {
    std::vector<int> numbers;
    for (int k = first; k <= last; ++k)
        numbers.push_back(k);
    numbers.resize(24, 0);
    return numbers;
}

// No key is scripted, so the result 0 means that the editor ends by itself instead of waiting at
// the menu.
TEST(StartUp, WithoutTheFileShowsTheTwoLinesAndEnds) {
    EditorHarness pc;
    EXPECT_EQ(pc.runEditor(), 0);
    EXPECT_EQ(pc.trimmedRow(10),
              std::string(13, ' ') + "        YOURDATA.DAT not found on this drive");
    EXPECT_EQ(pc.trimmedRow(11),
              std::string(13, ' ') + "Copy YOURDATA.DAT to this drive to Edit YOURDATA.DAT");
    EXPECT_EQ(pc.backend.cursor.row, 23);
    EXPECT_EQ(pc.backend.cursor.column, 80);
    EXPECT_TRUE(fs::is_empty(pc.here())); // no LPT1, no file of any kind
}

TEST(StartUp, ShowsTheOpeningMenu) {
    EditorHarness pc;
    pc.withUserFile(testing::fixture("canonical.dat"));
    // In these tests -1 means that the scripted keys ran out with the editor still going; when the
    // editor ends by itself, its own status comes back.
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.trimmedRow(5), std::string(22, ' ') + "╔════════════════════════════╗");
    EXPECT_EQ(pc.trimmedRow(6), std::string(22, ' ') + "║     YOURDATA vers 4.1      ║");
    EXPECT_EQ(pc.trimmedRow(10), std::string(20, ' ') + "<V>iew YOURDATA.DAT on your monitor");
    EXPECT_EQ(pc.trimmedRow(15), std::string(20, ' ') + "             Choice ?");
    EXPECT_EQ(pc.trimmedRow(17), std::string(20, ' ') + "        (<ESC>ape to quit)");
    EXPECT_EQ(pc.backend.cursor.row, 15);
    EXPECT_EQ(pc.backend.cursor.column, 41); // on the "?"
}

// Were the second code compared alone, these keys would read as P, V and p. The prompt still in
// row 15 and the unopened printer rule out that one of them was taken for a choice.
TEST(OpeningMenu, TwoCodeKeysAreNoLetters) {
    EditorHarness pc;
    pc.withUserFile(testing::fixture("canonical.dat"));
    // Down arrow is 0 80 ("P"), 0 86 would be "V", 0 112 "p".
    pc.scan(keys::down).scan(86).scan(112);
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.trimmedRow(15), std::string(20, ' ') + "             Choice ?");
    EXPECT_EQ(pc.printerPort.opens, 0);
}

// The entries cover frequency and elevation each present and absent. The rows are compared without
// the trailing blanks that the printed listing keeps, and the seventh must be empty because there
// are six entries.
TEST(ListView, ShowsNumberedEntryLinesAndTheStatusLine) {
    EditorHarness pc;
    pc.withUserFile(testing::fixture("appended.dat")).key('v');
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.rows(1, 7), (std::vector<std::string>{
                                 " 1 HOME  40.000  75.000  12 -----",
                                 " 2 LAKE1 42.220  71.010  14 112.5   20",
                                 " 3 FIELD 47.270 122.180 -15 -----  540",
                                 " 4 2NDPT 35.000 100.000  -5 -----",
                                 " 5 FARM  42.220  71.010  14 -----  540",
                                 " 6 POND5 35.000 100.000  -5 112.5",
                                 "",
                             }));
    EXPECT_EQ(pc.trimmedRow(25),
              " ↑scroll up  ↓scroll down  ▲PgUp  ▼PgDn           <E>dit mode    <ESC> to quit");
    EXPECT_EQ(pc.page().at(25, 2).colours, pc::statusColours);
    EXPECT_EQ(pc.page().at(1, 2).colours, pc::normalColours);
    EXPECT_FALSE(pc.backend.cursor.visible);
}

// A file of so many entries, the keys pressed in the list, and the numbers of the first and last
// entry then shown. A first of 1 with a last of 0 stands for an empty list.
struct ScrollCase {
    std::size_t entries;
    std::vector<std::uint8_t> scans;
    int first;
    int last;
};

class ListKeys : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ListKeys, ShowTheEntries) {
    EditorHarness pc;
    pc.withEntries(GetParam().entries).key('V');
    for (std::uint8_t scan : GetParam().scans)
        pc.scan(scan);
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.listedNumbers(), numbersFromTo(GetParam().first, GetParam().last));
}

constexpr std::uint8_t up = keys::up, down = keys::down, pgUp = keys::pageUp, pgDn = keys::pageDown;

// A page is 24 rows, and the first entry shown goes no further than the count less 23. With 60
// entries PgDn goes from 1 to 25, the next would reach 49 but stops at 37, and PgUp then leads to
// 13, not back to 25. With 30 entries the seventh Down has no effect, as the list already starts
// at 7. Lists of 24 entries or fewer do not move.
INSTANTIATE_TEST_SUITE_P(
    Scrolling, ListKeys,
    ::testing::Values(ScrollCase{30, {}, 1, 24}, ScrollCase{30, {up}, 1, 24},
                      ScrollCase{30, {pgDn}, 7, 30}, ScrollCase{30, {pgDn, up}, 6, 29},
                      ScrollCase{30, {down}, 2, 25},
                      ScrollCase{30, {down, down, down, down, down, down, down}, 7, 30},
                      ScrollCase{30, {pgDn, pgUp}, 1, 24}, ScrollCase{30, {down, up}, 1, 24},
                      ScrollCase{24, {pgDn}, 1, 24}, ScrollCase{24, {down}, 1, 24},
                      ScrollCase{24, {up}, 1, 24}, ScrollCase{24, {pgUp}, 1, 24},
                      ScrollCase{10, {pgUp, down, pgDn}, 1, 10}, ScrollCase{0, {pgUp, down}, 1, 0},
                      ScrollCase{60, {pgDn}, 25, 48}, ScrollCase{60, {pgDn, pgDn}, 37, 60},
                      ScrollCase{60, {pgDn, pgDn, pgUp}, 13, 36},
                      ScrollCase{60, {pgDn, down, down}, 27, 50}));

// The four PgDn aim at 25, 49, 73 and 97, the last held at 77, so that entries 99 and 100 land in
// rows 23 and 24. The number has two columns; a third digit shifts the rest of the line by one and
// is not cut.
TEST(ListView, ThreeDigitNumbersPushTheEntryLineRight) {
    EditorHarness pc;
    pc.withEntries(100).key('V').scan(pgDn).scan(pgDn).scan(pgDn).scan(pgDn);
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.trimmedRow(23), "99 P99   40.000  75.000  12 -----");
    EXPECT_EQ(pc.trimmedRow(24), "100 P100  40.000  75.000  12 -----");
}

// Each quit key is pressed twice, answered first with N and then with Y. The snapshots keep the
// screens after the first question and after the N, since the end of the run blanks all 25 rows.
TEST(QuitQuestion, NoGoesBackToTheListAndYesEndsWithoutWriting) {
    for (char quitKey : {keys::escape, keys::ctrlC}) {
        EditorHarness pc;
        const std::string former = testing::fixture("canonical.dat");
        pc.withUserFile(former).key('V').scan(pgDn).key(quitKey).snapshot();
        pc.key('n').snapshot().key(quitKey).key('y');
        EXPECT_EQ(pc.runEditor(), 0);
        // An assertion, because the lines below index both snapshots and would read past the
        // vector if one were missing.
        ASSERT_EQ(pc.backend.snapshots.size(), 2u);
        EXPECT_EQ(trimRight(pc.backend.snapshots[0].rowText(11)),
                  std::string(24, ' ') + "Quit the program ? (Y/N)");
        EXPECT_EQ(cells(pc.backend.snapshots[1], 1, 1, 7), " 1 HOME");
        EXPECT_EQ(cells(pc.backend.snapshots[1], 25, 1, 11), " ↑scroll up");
        for (int r = 1; r <= 25; ++r)
            EXPECT_EQ(pc.trimmedRow(r), "") << r;
        EXPECT_EQ(pc.userFile(), former);
        EXPECT_FALSE(fs::exists(pc.here() / "YOURDATA.OLD"));
    }
}

// The x is neither Y nor N and is taken as a no. The way back is the list, even though the
// question was asked from the menu.
TEST(QuitQuestion, FromTheOpeningMenuAnswerNoShowsTheList) {
    EditorHarness pc;
    pc.withUserFile(testing::fixture("canonical.dat")).key(keys::escape).key('x');
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(cells(pc.page(), 1, 1, 7), " 1 HOME");
}

// For 100 entries 100 / 66 + 1 is 2.52, rounded to 3; 33 entries give 1.5 and go up to 2; 65 give
// 1.98 and so the same 2 as 66. An empty file still counts as one page.
TEST(PageEstimate, IsCountOverSixtySixPlusOneRounded) {
    const std::pair<std::size_t, int> cases[] = {{0, 1},  {33, 2},  {65, 2},
                                                 {66, 2}, {100, 3}, {500, 9}};
    for (const auto& [count, pages] : cases)
        EXPECT_EQ(pageEstimate(count), pages) << count;
}

TEST(Printing, AlignmentScreenTellsThePages) {
    EditorHarness pc;
    pc.withEntries(100).key('p');
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.trimmedRow(11),
              std::string(9, ' ') + "Align your print head with the top edge of the paper");
    EXPECT_EQ(pc.trimmedRow(13),
              std::string(9, ' ') + "  HIT ANY KEY to begin printing, <ESC>ape to abort");
    EXPECT_EQ(pc.trimmedRow(15),
              std::string(9, ' ') + "    (YOURDATA.DAT is approximately  3 pages long)");
    // The port stays closed until a key is pressed on this screen, so that an abort here leaves
    // the printer untouched.
    EXPECT_EQ(pc.printerPort.opens, 0);
}

// Each line is filled with blanks to 38 characters before its CR LF, also where the elevation is
// empty. The tests below compare bytes and cut their expected output from this text.
const std::string listing = " # IDENT   LAT    LON   VAR FREQ  ELEV\r\n"
                            " 1 HOME  40.000  75.000  12 -----     \r\n"
                            " 2 LAKE1 42.220  71.010  14 112.5   20\r\n"
                            " 3 FIELD 47.270 122.180 -15 -----  540\r\n"
                            " 4 2NDPT 35.000 100.000  -5 -----     \r\n";

TEST(Printing, SendsTheListingAndReturnsToTheMenu) {
    EditorHarness pc;
    // A key other than ESC during printing is dropped.
    pc.withUserFile(testing::fixture("canonical.dat")).key('P').scan(keys::f1).key('x').idle(10);
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.printerPort.bytes, listing);
    EXPECT_FALSE(pc.printerPort.isOpen);
    EXPECT_EQ(pc.trimmedRow(15), std::string(20, ' ') + "             Choice ?");
    EXPECT_EQ(pc.backend.bells, 0);
}

TEST(Printing, EscapeStopsItForTheQuitQuestion) {
    for (char quitKey : {keys::escape, keys::ctrlC}) {
        EditorHarness pc;
        pc.withUserFile(testing::fixture("canonical.dat")).key('P').key(' ').idle(1).key(quitKey);
        EXPECT_EQ(pc.runEditor(), -1);
        // The inner search finds HOME, the outer one its line end, and the 2 takes in the CR LF.
        // The heading and the first entry are thus expected whole: the quit key acts between
        // lines, not within one.
        EXPECT_EQ(pc.printerPort.bytes,
                  listing.substr(0, listing.find("\r\n", listing.find(" 1 HOME")) + 2));
        EXPECT_FALSE(pc.printerPort.isOpen);
        EXPECT_EQ(pc.trimmedRow(11), std::string(24, ' ') + "Quit the program ? (Y/N)");
    }
}

TEST(Printing, EscapeOnTheAlignmentScreenPrintsNothing) {
    EditorHarness pc;
    pc.withUserFile(testing::fixture("canonical.dat")).key('P').key(keys::escape);
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.trimmedRow(11), std::string(24, ' ') + "Quit the program ? (Y/N)");
    EXPECT_EQ(pc.printerPort.opens, 0);
}

TEST(Printing, AFailureAtAnyLineStopsWithTheBell) {
    // The heading and the four entries: the line that fails and all after it are not sent.
    for (int failingLine = 1; failingLine <= 5; ++failingLine) {
        EditorHarness pc;
        pc.printerPort.failAtWrite = failingLine;
        pc.withUserFile(testing::fixture("canonical.dat")).key('P').key(' ').idle(10);
        EXPECT_EQ(pc.runEditor(), -1);
        std::size_t end = 0;
        for (int line = 1; line < failingLine; ++line)
            end = listing.find("\r\n", end) + 2;
        EXPECT_EQ(pc.printerPort.bytes, listing.substr(0, end)) << failingLine;
        // The failed write is counted too, so equality shows that it was neither repeated nor
        // followed by another.
        EXPECT_EQ(pc.printerPort.writes, failingLine) << failingLine;
        EXPECT_FALSE(pc.printerPort.isOpen);
        EXPECT_EQ(pc.backend.bells, 1) << failingLine;
        EXPECT_EQ(pc.trimmedRow(15), std::string(20, ' ') + "             Choice ?");
    }
}

// A failed opening ends like a failed line, with one bell and the menu, after a single try and
// without a write.
TEST(Printing, APrinterThatCannotBeOpenedStopsWithTheBell) {
    EditorHarness pc;
    pc.printerPort.failOpen = pc::PrinterStatus::unavailable;
    pc.withUserFile(testing::fixture("canonical.dat")).key('P').key(' ').idle(10);
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.printerPort.opens, 1);
    EXPECT_EQ(pc.printerPort.writes, 0);
    EXPECT_EQ(pc.backend.bells, 1);
    EXPECT_EQ(pc.trimmedRow(15), std::string(20, ' ') + "             Choice ?");
}

} // namespace
} // namespace wptedit
