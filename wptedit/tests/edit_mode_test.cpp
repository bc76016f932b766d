// Edit mode: the EDIT OPTIONS box, Add, Edit, Delete, Sort and Write all changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor_harness.h"

namespace wptedit {
namespace {

namespace fs = std::filesystem;
namespace keys = pc::keys;
using pc::testing::trimRight;
using testing::canonicalLine;
using testing::cells;
using testing::EditorHarness;

// Sixteen Ctrl-Z characters, expected after the last line of every file the editor writes in these
// tests.
const std::string endOfData(16, '\x1a');

// Starts the editor on the list and opens edit mode.
EditorHarness& inEditMode(EditorHarness& pc) {
    // V answers the opening menu and E the list view. Most scripts below press E again after a
    // command, because Add, Edit, Delete and Sort return to the list.
    pc.key('V').key('E');
    return pc;
}

// Numbers below 10 get a leading blank, as in listRow.
std::string entryRow(int number, std::string_view entryLine) {
    return (number < 10 ? " " : "") + std::to_string(number) + " " + std::string(entryLine);
}

// With a single entry, row 2 of the list is empty, so its first 38 columns must be blank and the
// box must begin in column 39. The script has no key that leaves the program, and such runs are
// expected to return -1.
TEST(EditMode, DrawsTheBoxOverTheList) {
    EditorHarness pc;
    inEditMode(pc.withIdentifiers({"HOME"}));
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(cells(pc.page(), 2, 1, 38), std::string(38, ' '));
    EXPECT_EQ(pc.trimmedRow(1), " 1 HOME  40.000  75.000  12 -----");
    EXPECT_EQ(trimRight(cells(pc.page(), 2, 39, 42)), "╔══════════════════════════════════════╗");
    EXPECT_EQ(trimRight(cells(pc.page(), 11, 39, 42)), "║            EDIT OPTIONS              ║");
    EXPECT_EQ(trimRight(cells(pc.page(), 16, 39, 42)), "║  <S>ort YOURDATA.DAT                 ║");
    EXPECT_EQ(trimRight(cells(pc.page(), 23, 39, 42)), "╚══════════════════════════════════════╝");
}

TEST(EditMode, TwoCodeKeysAreNoLetters) {
    EditorHarness pc;
    // The list is out of order, so a Sort started by one of the two-code keys would show in the
    // snapshot. The plain s afterwards does sort, which shows that the box was still waiting for a
    // command.
    pc.withIdentifiers({"B", "A"});
    // Del is 0 83 ("S"), F7 0 65 ("A"), F10 0 68 ("D"), F11 0 87 ("W"), 0 69 would be "E".
    inEditMode(pc).scan(keys::del).scan(65).scan(68).scan(87).scan(69).snapshot().key('s');
    EXPECT_EQ(pc.runEditor(), -1);
    ASSERT_EQ(pc.backend.snapshots.size(), 1u);
    const pc::Page& before = pc.backend.snapshots[0];
    EXPECT_EQ(trimRight(before.rowText(1)), " 1 B     40.000  75.000  12 -----");
    EXPECT_EQ(trimRight(cells(before, 3, 39, 42)), "║          EDIT YOURDATA.DAT           ║");
    EXPECT_EQ(pc.trimmedRow(1), " 1 A     40.000  75.000  12 -----");
    EXPECT_EQ(pc.backend.bells, 0);
}

// One pass through the Add dialog: what is typed, the row the list must then show and the quoted
// line the file must get. Blanks at the end of entryLine do not matter, as both sides are trimmed
// before they are compared.
struct AddCase {
    std::string typed; // the six fields, each ended by <RET>
    std::string entryLine;
    std::string fileLine;
};

class Add : public ::testing::TestWithParam<AddCase> {};

// Follows the new entry to both its places. The snapshot after y shows it in the list as number 2,
// without the box; E, W and Y then write it to the file behind HOME.
TEST_P(Add, StoresTheCompletedEntryAndWritesIt) {
    EditorHarness pc;
    pc.withIdentifiers({"HOME"});
    inEditMode(pc).key('a').type(GetParam().typed).key('y').snapshot();
    pc.key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    ASSERT_EQ(pc.backend.snapshots.size(), 1u);
    EXPECT_EQ(trimRight(pc.backend.snapshots[0].rowText(2)),
              trimRight(entryRow(2, GetParam().entryLine)));
    EXPECT_EQ(pc.userFile(), canonicalLine("HOME") + GetParam().fileLine + "\r\n" + endOfData);
    EXPECT_EQ(pc.backend.bells, 0);
}

// The cases show how typed values are completed: 41.2 becomes 41.200, +15 loses its sign, an empty
// variation becomes 0 and an empty frequency becomes dashes. In the last case ABCDEFG is cut to
// five characters, while "41.23 x" and "112 5" end at their blank and give 41.230 and 112.
INSTANTIATE_TEST_SUITE_P(
    Entries, Add,
    ::testing::Values(
        AddCase{"NEW\r41.2\r73.5\r+15\r\r\r", "NEW   41.200  73.500  15 -----     ",
                R"("NEW  ","41.200"," 73.500"," 15","-----","    ")"},
        AddCase{"NEW\r41.2\r104.25\r\r112.5\r540\r", "NEW   41.200 104.250   0 112.5  540",
                R"("NEW  ","41.200","104.250","  0","112.5"," 540")"},
        AddCase{"POND5\r35.000\r100.000\r-5\r1\r9999\r", "POND5 35.000 100.000  -5     1 9999",
                R"("POND5","35.000","100.000"," -5","    1","9999")"},
        AddCase{"ABCDEFG\r41.23 x\r73.5\r5\r112 5\r\r", "ABCDE 41.230  73.500   5   112     ",
                R"("ABCDE","41.230"," 73.500","  5","  112","    ")"}));

// Six refusals ring six bells: the identifier with a quote, 4123, 73.5001, 15.5, the frequency
// with Ctrl-Z in it and the elevation with ESC in it. Each time the same field is asked again and
// gets an acceptable value, so the entry is still completed at the end.
TEST(Add, RefusedValuesAreAskedAgainWithTheBell) {
    EditorHarness pc;
    pc.withIdentifiers({"HOME"});
    inEditMode(pc).key('A');
    pc.type("NE\"W\r").snapshot();     // a quote would break the line
    pc.type("NEW\r4123\r").snapshot(); // no point in the third place
    pc.type("41.2\r73.5001\r");        // a seventh character would be cut
    pc.type("73.5\r");
    pc.type("15.5\r15\r"); // wider than the variation's column
    // Ctrl-Z is the character that fills the end of the file, and it is refused inside a value.
    pc.type("1").key(keys::ctrlZ).type("\r").snapshot();
    // Here ESC is a character of the elevation and does not leave the dialog. The first return
    // enters and refuses it, the second gives an empty elevation, which is accepted.
    pc.type("112.5\r").key(keys::escape).type("\r\r").key('Y').snapshot();
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.backend.bells, 6);
    auto& shots = pc.backend.snapshots;
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(cells(shots[0], 3, 44, 30), "ADD AN ENTRY TO BOTTOM OF LIST");
    // The notice is eleven characters long, as is the label it replaces, so the Variation label on
    // the same row keeps its place.
    EXPECT_EQ(cells(shots[0], 6, 41, 31), "*Re-enter*:          Variation:");
    EXPECT_EQ(cells(shots[1], 7, 41, 31), "*Re-enter*:          Frequency:");
    // The notice is one character longer than "Frequency:", so it starts in column 61, one before
    // the label, and both end in column 71.
    EXPECT_EQ(cells(shots[2], 7, 61, 17), "*Re-enter*:      ");
    EXPECT_EQ(trimRight(shots[3].rowText(2)), " 2 NEW   41.200  73.500  15 112.5");
}

// The snapshot is taken before anything is typed and shows the empty dialog. The page at the end
// of the run shows the question that follows the sixth field, with the cursor hidden.
TEST(Add, ShowsItsLabelsAndQuestion) {
    EditorHarness pc;
    pc.withIdentifiers({"HOME"});
    inEditMode(pc).key('A').snapshot().type("NEW\r41.2\r73.5\r\r\r\r");
    EXPECT_EQ(pc.runEditor(), -1);
    const pc::Page& asking = pc.backend.snapshots.at(0);
    EXPECT_EQ(cells(asking, 5, 41, 36), "Enter the following..." + std::string(14, ' '));
    EXPECT_EQ(cells(asking, 6, 41, 31), "Identifier:          Variation:");
    EXPECT_EQ(cells(asking, 7, 41, 31), "Latitude  :          Frequency:");
    EXPECT_EQ(cells(asking, 8, 41, 31), "Longitude :          Elevation:");
    EXPECT_EQ(cells(asking, 9, 41, 36), std::string(36, ' '));
    EXPECT_EQ(cells(pc.page(), 9, 41, 36), "Add entries to bottom of list? (Y/N)");
    EXPECT_EQ(cells(pc.page(), 6, 52, 3), "NEW");
    EXPECT_FALSE(pc.backend.cursor.visible);
}

// The scripts stop at the identifier, the latitude and the longitude, each once with 0 and once
// with nothing; the last one fills all fields and answers N. The E, W and Y after them fit only if
// the editor is back at the list, so the written file also proves the return.
TEST(Add, ZeroOrNothingForANameOrPositionLeavesWithoutChange) {
    const char* scripts[] = {"0\r",
                             "\r",
                             "NEW\r0\r",
                             "NEW\r\r",
                             "NEW\r41.2\r0\r",
                             "NEW\r41.2\r\r",
                             "NEW\r41.2\r73.5\r\r\r\rN"};
    for (const char* script : scripts) {
        EditorHarness pc;
        pc.withIdentifiers({"HOME"});
        inEditMode(pc).key('A').type(script).key('E').key('W').key('Y');
        EXPECT_EQ(pc.runEditor(), 0) << script;
        EXPECT_EQ(pc.userFile(), canonicalLine("HOME") + endOfData) << script;
    }
}

// 500 is maximumEntries. The bell rings once and the box keeps its own title in row 3, so the Add
// dialog has not been opened.
TEST(Add, IsRefusedWhenTheListHoldsFiveHundredEntries) {
    EditorHarness pc;
    pc.withEntries(500);
    inEditMode(pc).key('A');
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(pc.backend.bells, 1);
    EXPECT_EQ(trimRight(cells(pc.page(), 3, 39, 42)), "║          EDIT YOURDATA.DAT           ║");
}

// Deleting the last entry must leave an empty list that can still be shown and written: the new
// file holds nothing but the end marks, and the backup holds the former content.
TEST(Delete, TheOnlyEntryLeavesAnEmptyListAndFile) {
    EditorHarness pc;
    const std::string former = canonicalLine("HOME") + endOfData;
    pc.withUserFile(former);
    inEditMode(pc).key('D').type("1\r").snapshot().key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    // These are the rows of the list window; row 25 belongs to the status line.
    for (int r = 1; r <= 24; ++r)
        EXPECT_EQ(trimRight(pc.backend.snapshots.at(0).rowText(r)), "");
    EXPECT_EQ(pc.userFile(), endOfData);
    EXPECT_EQ(pc.backupFile(), former);
}

// With three entries in the list, 4 is too high and -1 too low, which makes two bells. The 2 is
// then accepted and removes B.
TEST(Delete, NumbersBeyondTheListOrBelowZeroAreAskedAgain) {
    EditorHarness pc;
    pc.withIdentifiers({"A", "B", "C"});
    inEditMode(pc).key('D').snapshot().type("4\r").snapshot().type("-1\r").type("2\r");
    pc.key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    EXPECT_EQ(pc.backend.bells, 2);
    auto& shots = pc.backend.snapshots;
    EXPECT_EQ(cells(shots.at(0), 3, 50, 17), " DELETE AN ENTRY ");
    EXPECT_EQ(cells(shots.at(0), 6, 41, 30), "Enter line number to DELETE: ?");
    EXPECT_EQ(cells(shots.at(0), 7, 41, 24), "    (enter \"0\" to abort)");
    // The refused number and the question mark are blanked before the next answer.
    EXPECT_EQ(cells(shots.at(1), 6, 41, 32), "Enter line number to DELETE:    ");
    EXPECT_EQ(pc.userFile(), canonicalLine("A") + canonicalLine("C") + endOfData);
}

// An empty answer and a letter have the same effect as the 0 that aborts. They are not asked again
// like a number out of range, but lead back to the list.
TEST(Delete, ZeroOrTextLeavesTheListAsItIs) {
    for (const char* typed : {"0\r", "\r", "x\r"}) {
        EditorHarness pc;
        pc.withIdentifiers({"A"});
        inEditMode(pc).key('D').type(typed).key('E').key('W').key('Y');
        EXPECT_EQ(pc.runEditor(), 0) << typed;
        EXPECT_EQ(pc.userFile(), canonicalLine("A") + endOfData) << typed;
    }
}

// In a list of two, 3 and -2 are asked again, but without the bell that Delete rings for such
// numbers.
TEST(Edit, OverwritesTheChosenEntry) {
    EditorHarness pc;
    pc.withIdentifiers({"A", "B"});
    inEditMode(pc).key('e').type("3\r").snapshot().type("-2\r").type("2\r").snapshot();
    pc.type("NEW\r41.2\r73.5\r+15\r\r540\r").snapshot().key('y');
    pc.key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    auto& shots = pc.backend.snapshots;
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(cells(shots[0], 3, 44, 28), "EDIT AN ENTRY, Enter line #:");
    // Until a line number is accepted, the two markers stand side by side with nothing between
    // them.
    EXPECT_EQ(cells(shots[0], 4, 40, 2), "►◄");
    // The chosen entry line fills the space between the markers: 35 characters and two markers
    // make 37 columns.
    EXPECT_EQ(cells(shots[1], 4, 40, 37), "►B     40.000  75.000  12 -----     ◄");
    EXPECT_EQ(cells(shots[2], 9, 41, 26), "Overwrite entry #2 ? (Y/N)");
    EXPECT_EQ(pc.userFile(), canonicalLine("A") +
                                 R"("NEW  ","41.200"," 73.500"," 15","-----"," 540")"
                                 "\r\n" +
                                 endOfData);
    EXPECT_EQ(pc.backend.bells, 0);
}

// Edit asks the fields untrimmed: a value typed with a blank and more after it is completed
// from the part before the blank, as Add completes it.
TEST(Edit, AValueEndedByABlankIsCompletedAsAddCompletesIt) {
    EditorHarness pc;
    pc.withIdentifiers({"A"});
    // "41.2 5" gives 41.200, "73.5 " gives 73.500, and a plus sign followed only by a blank gives
    // the variation 0.
    inEditMode(pc).key('E').type("1\rNEW\r41.2 5\r73.5 \r+ \r\r\r").key('y');
    pc.key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    EXPECT_EQ(pc.userFile(), R"("NEW  ","41.200"," 73.500","  0","-----","    ")"
                             "\r\n" +
                                 endOfData);
}

// The scripts leave at the line number, with 0 or nothing, at the identifier with 0, and at the
// overwrite question with n.
TEST(Edit, ZeroOrAnAnswerOtherThanYesChangesNothing) {
    const char* scripts[] = {"0\r", "\r", "1\r0\r", "1\rNEW\r41.2\r73.5\r\r\r\rn"};
    for (const char* script : scripts) {
        EditorHarness pc;
        pc.withIdentifiers({"A"});
        inEditMode(pc).key('E').type(script).key('E').key('W').key('Y');
        EXPECT_EQ(pc.runEditor(), 0) << script;
        EXPECT_EQ(pc.userFile(), canonicalLine("A") + endOfData) << script;
    }
}

TEST(Sort, OrdersOnTheFirstCharacterAndLosesNothing) {
    // Equal first characters keep their list order: B stays before b, and b2 before B1, since the
    // second character is not looked at. The sign, the empty identifier, whose row starts with a
    // blank, and the # share the last group and also stay in order.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"B", "2", "A", "b"}, {"2", "A", "B", "b"}},
        {{"b2", "-X", "B1", "", "9", "a", "#"}, {"9", "a", "b2", "B1", "-X", "", "#"}},
    };
    for (const auto& [before, after] : cases) {
        EditorHarness pc;
        pc.withIdentifiers(before);
        inEditMode(pc).key('S').key('E').key('W').key('Y');
        EXPECT_EQ(pc.runEditor(), 0);
        std::string expected;
        for (const auto& identifier : after)
            expected += canonicalLine(identifier);
        EXPECT_EQ(pc.userFile(), expected + endOfData);
    }
}

TEST(Write, KeepsTheFormerFileAsBackupAndEnds) {
    EditorHarness pc;
    const std::string former = testing::fixture("appended.dat");
    pc.withUserFile(former);
    // This older backup must be replaced: afterwards YOURDATA.OLD has to hold the file as it was
    // just before the write.
    pc.writeFile(pc.here() / "YOURDATA.OLD", "an older backup");
    inEditMode(pc).key('W').snapshot().key('y');
    EXPECT_EQ(pc.runEditor(), 0);
    const pc::Page& question = pc.backend.snapshots.at(0);
    EXPECT_EQ(trimRight(question.rowText(7)),
              "                 ║      WRITE ALL CHANGES TO DISK      ║");
    EXPECT_EQ(trimRight(question.rowText(10)),
              "        The original YOURDATA.DAT will be RENamed to YOURDATA.OLD");
    EXPECT_EQ(trimRight(question.rowText(14)), "                              YOURDATA.DAT");
    EXPECT_EQ(trimRight(question.rowText(16)),
              "         Do you wish to write all changes to YOURDATA.DAT ? (Y/N)");
    std::string expected = testing::fixture("canonical.dat");
    // The 16 end marks are taken off, so that the two further lines stand before them and not
    // behind.
    expected.resize(expected.size() - 16);
    expected += R"("FARM ","42.220"," 71.010"," 14","-----"," 540")"
                "\r\n"
                R"("POND5","35.000","100.000"," -5","112.5","    ")"
                "\r\n" +
                endOfData;
    EXPECT_EQ(pc.userFile(), expected);
    EXPECT_EQ(pc.backupFile(), former);
    // The program ends from the question, and the cursor must be left visible where the question
    // put it.
    EXPECT_TRUE(pc.backend.cursor.visible);
    EXPECT_EQ(pc.backend.cursor.row, 16);
    EXPECT_EQ(pc.backend.cursor.column, 59); // on the "?"
}

// The first n refuses the write and brings up the quit question, the second returns to the list.
// The sorted order is still there in the second snapshot, and a later write puts it on the disk.
TEST(Write, AnAnswerOtherThanYesAsksTheQuitQuestionAndKeepsTheChanges) {
    EditorHarness pc;
    pc.withIdentifiers({"B", "A"});
    inEditMode(pc).key('S').key('E').key('W').key('n').snapshot().key('n').snapshot();
    pc.key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    auto& shots = pc.backend.snapshots;
    ASSERT_EQ(shots.size(), 2u);
    // askQuit starts its text in column 25, hence the 24 blanks.
    EXPECT_EQ(trimRight(shots[0].rowText(11)), std::string(24, ' ') + "Quit the program ? (Y/N)");
    EXPECT_EQ(trimRight(shots[1].rowText(1)), " 1 A     40.000  75.000  12 -----");
    EXPECT_EQ(cells(shots[1], 25, 1, 11), " ↑scroll up");
    EXPECT_EQ(pc.userFile(), canonicalLine("A") + canonicalLine("B") + endOfData);
}

TEST(Write, KeepsTheLinesBeyondFiveHundredEntries) {
    EditorHarness pc;
    std::string lines;
    for (int k = 1; k <= 503; ++k)
        lines += canonicalLine("P" + std::to_string(k));
    // That makes 504 lines: 500 entries, three more lines of the same form and one without fields.
    // The last four lie beyond the list's limit.
    pc.withUserFile(lines + "a line of no fields\r\n" + endOfData);
    inEditMode(pc).key('D').type("2\r").key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    std::string expected = lines;
    // find stops at the first match, and the line of P2 comes before those of P20 and P200, so the
    // right one is removed.
    expected.erase(expected.find(canonicalLine("P2")), canonicalLine("P2").size());
    EXPECT_EQ(pc.userFile(), expected + "a line of no fields\r\n" + endOfData);
}

// The return value is 1 here, against 0 after a successful write. The deletion made in the list
// must not reach the file.
TEST(Write, AFailureIsToldInOneLineAndLeavesTheFileIntact) {
    EditorHarness pc;
    const std::string former = testing::fixture("canonical.dat");
    pc.withUserFile(former);
    // A folder with something in it stands where the backup should go, so the former file cannot
    // take that name.
    fs::create_directories(pc.here() / "YOURDATA.OLD" / "inside");
    inEditMode(pc).key('D').type("1\r").key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 1);
    EXPECT_EQ(pc.backend.bells, 1);
    EXPECT_EQ(pc.trimmedRow(18),
              "         Disk error: changes NOT written, YOURDATA.DAT left as it was");
    EXPECT_EQ(pc.userFile(), former);
    // Lists every name in the folder, hidden ones included, to show that no temporary file is left
    // over from the failed write.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(pc.here()))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives the names in no fixed order, so they are sorted before the
    // comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
}

// The sort changes the list before the program is left, so a file still in the order B, A shows
// that nothing was written. No backup may appear either, with ESC or with Ctrl-C.
TEST(EditMode, EscapeAsksTheQuitQuestionAndYesDropsTheChanges) {
    for (char quitKey : {keys::escape, keys::ctrlC}) {
        EditorHarness pc;
        const std::string former = canonicalLine("B") + canonicalLine("A") + endOfData;
        pc.withUserFile(former);
        inEditMode(pc).key('S').key('E').key(quitKey).key('Y');
        EXPECT_EQ(pc.runEditor(), 0);
        EXPECT_EQ(pc.userFile(), former);
        EXPECT_FALSE(fs::exists(pc.here() / "YOURDATA.OLD"));
    }
}

} // namespace
} // namespace wptedit
