/*
 * Plays typed keys into the planner and checks what EDIT MODE leaves on the screen and in the
 * folder. Each case sets up its files, queues its keys, calls start() and only then looks at rows,
 * cursor, bells and file bytes. One run shows only its final screen, so a dialog is followed by
 * several planners whose key strings each go a little further. start() is expected to give -1
 * where the keys run out with the planner still waiting, and 1 where a key has answered a "Program
 * failure" report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "corvella/aircraft/airplane_file.h"
#include "pc/tests/read_only_folder.h"
#include "planner_fixture.h"

namespace corvella {
namespace {

using testing::Planner;

// <L> opens the list, <E> EDIT MODE with its instructions, a key the EDIT MODE screen.
constexpr const char* toEditMode = "LE ";

// The figures differ from one another, so a value shown in the wrong row would be noticed. The
// toggle YES is neither ON nor OFF, which the display and the flipping cases both rely on.
const std::string otherBytes =
    "OTHER.APL\r 1  2  3  4  5  6  .1  .2  .3 \rON\rOFF\rYES\rOFF\rON\rOFF\r\n";

// Twenty-two rows, compared with rows 1 to 22 of the screen; the blank first entry is row 1.
const std::vector<std::string> instructions = {
    "",
    "              EDITING AIRPLANE FILES AND TOGGLES",
    "",
    "You may do the following:",
    "   -> List the Airplane (.APL) files",
    "   -> Review the .APL files and exit without making changes",
    "   -> Edit any file with the extent .APL (such as CES210C.APL)",
    "   -> Create a new .APL file",
    "   -> Delete an .APL file",
    "   -> Name ONE .APL file as the Start-up (default) file",
    "   -> Set the program TOGGLES (switches)",
    "",
    "RULES:",
    "   -> UPPERcase MUST be used for menu selections",
    "   -> Examples of name files: 172CESNA.APL, COMANCHE.APL, etc.",
    "   -> .APL use is optional--.APL is automatically appended to names",
    "   -> Any combination of 8 characters or less may be used in names",
    "      (names use the first 8 characters even if more are entered)",
    "   -> Suggest that the TOGGLES be set the same in every file, and",
    "      changed as needed from within the Flight Plan program.",
    "",
    "Any key to continue...",
};

// Rows 1 to 24 with SAMPLE.APL as the one airplane file and the start-up file. The list pads a
// name to eight letters before its extension, while the start-up line shows it unpadded. Row 25 is
// compared separately because it holds the key bar.
const std::vector<std::string> editModeScreen = {
    "                           ╔═══════════╗",
    "                           ║ EDIT MODE ║",
    "                           ╚═══════════╝",
    "          Make all fuel entries in GALLONS (^F to switch)",
    "",
    "Airplane files:",
    "SAMPLE  .APL",
    "",
    "                             Start-up (default) file: SAMPLE.APL",
    "",
    "OPTIONS:",
    " <C>reate an Airplane file",
    " <D>elete an Airplane file",
    " <E>dit an Airplane file",
    " <N>ame a Start-up (default) Airplane file",
    " <R>eturn to previous screen (instructions)",
    " <ESC>ape from Edit mode",
    "",
    "CHOICE (use UPPERcase) ?",
    "",
    "",
    "",
    "",
    "",
};

// The full 80 columns of the bar: 36 blanks, the 5 characters of ^Fuel and 39 blanks.
const std::string fuelOnlyBar = std::string(36, ' ') + "^Fuel" + std::string(39, ' ');

// The edit screen of a new profile named TEST.APL.
const std::vector<std::string> newTestProfileScreen = {
    "                   Creating Airplane file: TEST.APL",
    "PRIMARY DEFAULTS",
    " <A> TAS   CLIMB =   0.0/  0.0 (Kts/Mph)   ...Average value for climb",
    " <B> TAS  CRUISE =   0.0/  0.0 (Kts/Mph)   ...Value for planned altitude",
    " <C> RATEofCLIMB =   0         (Fpm)       ...Average value for climb",
    " <D> RATEofDSCNT =   0         (Fpm)       ...Average value for descent",
    " <E> FUELonBOARD =   0.0/  0.0 (Gal/Lbs)   ...Fuel at blocks",
    " <F> FUEL   TAXI =   0.0/  0.0 (Gal/Lbs)   ...Fuel used for taxi only",
    " <G> BURN  CLIMB =   0.0/  0.0 (Gph/Pph)   ...Average value for climb",
    " <H> BURN CRUISE =   0.0/  0.0 (Gph/Pph)   ...Value for planned altitude",
    " <I> BURN  DSCNT =   0.0/  0.0 (Gph/Pph)   ...For descent @ cruise speed",
    "TOGGLES",
    " <J> Lat/Lon/Var        = (ON)             ...normally (ON)",
    " <K> NAVAIDS.DAT        = (ON)             ...normally (ON)",
    " <L> AIRPORT1.DAT       = (ON)             ...normally (ON)",
    " <M> AIRPORTX.DAT       = (OFF)            ...normally (OFF)",
    " <N> YOURDATA.DAT       = (ON)             ...normally (ON)",
    " <O> Write YOURDATA.DAT = (OFF)            ...normally (OFF)",
    "",
    "Enter letter to change (or)...",
    " <W>rite these values to: TEST.APL",
    " <ESC>ape to abort creation of this file                    ...Choice: ?",
};

// Every entry of the folder, the hidden ones included.
std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    // The iterator gives entries in no set order, so they are sorted to compare with a fixed list.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
// What the folder holds before a case adds anything. Comparing with it shows that a refused or
// failed action left no stray file behind.
const std::vector<std::string> demoEntries = {"DEFAULT.DAT", "SAMPLE.APL"};

// The bytes of a profile written straight after <C>, without one figure or toggle changed.
const std::string newTestBytes =
    "TEST.APL\r 0  0  0  0  0  0  0  0  0 \rON\rON\rON\rOFF\rON\rOFF\r\n";

TEST(EditMode, ShowsTheInstructionsThenTheEditModeScreen) {
    Planner pc;
    // One key short of toEditMode, so the run stops on the instructions instead of passing them.
    pc.type("LE");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 22), instructions);

    Planner screen;
    screen.type(toEditMode);
    EXPECT_EQ(screen.start(), -1);
    EXPECT_EQ(screen.rows(1, 24), editModeScreen);
    EXPECT_EQ(screen.row(25), fuelOnlyBar);
    // Column 55 is the first letter of the start-up name: 29 blanks and the 25 characters of
    // "Start-up (default) file: " stand before it.
    EXPECT_EQ(screen.page().at(9, 55).colours, pc::reverseColours);
    // The cursor rests on the question mark itself, which is the 24th character of the CHOICE
    // line.
    EXPECT_EQ(screen.backend.cursor.row, 19);
    EXPECT_EQ(screen.backend.cursor.column, 24);

    // <R> shows the instructions again; <ESC> goes back to the airplane file list.
    Planner again;
    again.type("LE R");
    EXPECT_EQ(again.start(), -1);
    EXPECT_EQ(again.rows(1, 22), instructions);
    Planner back;
    back.type(toEditMode).key(pc::keys::escape);
    EXPECT_EQ(back.start(), -1);
    EXPECT_EQ(back.trimmedRow(2), "Airplane files:");
    EXPECT_EQ(back.trimmedRow(8), " <S>elect an Airplane file to use in Flight Plan");
}

TEST(EditMode, WithoutFilesOrStartupFileSaysSoAndShowsNoBar) {
    pc::testing::ScriptedMachine pc;
    // The title panel, the explanation of the missing start-up file, then EDIT MODE.
    pc.type("  LE ");
    EXPECT_EQ(pc.run(runPlanner), -1);
    // Compared with editModeScreen, the folder's path stands on row 6 where the heading was, and
    // the start-up line moves up from row 9 to row 8 with no name behind it.
    EXPECT_EQ(pc.rows(6, 11), (std::vector<std::string>{
                                  pc.here().string(),
                                  "No .APL files found",
                                  "                             Start-up (default) file:",
                                  "",
                                  "OPTIONS:",
                                  " <C>reate an Airplane file",
                              }));
    EXPECT_EQ(pc.trimmedRow(25), "");
}

TEST(EditMode, CreateAndWriteANewFile) {
    Planner pc;
    // In "CTEST\r" the C is the menu choice and TEST the name typed at its prompt. The same holds
    // for DOTHER, EOTHER and NOTHER elsewhere in these cases.
    pc.type(toEditMode).type("CTEST\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 22), newTestProfileScreen);
    EXPECT_EQ(pc.trimmedRow(25), "");
    // The name is shown in reverse in both places, the heading and the <W>rite line; these are the
    // columns of its first letter.
    EXPECT_EQ(pc.page().at(1, 44).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(21, 27).colours, pc::reverseColours);
    EXPECT_EQ(pc.backend.cursor.column, 72);
    // Creating only opens the edit screen; nothing reaches the disk until <W>.
    EXPECT_FALSE(pc.disk.fileExists("TEST.APL"));

    Planner written;
    written.type(toEditMode).type("CTEST\rW");
    EXPECT_EQ(written.start(), -1);
    EXPECT_EQ(written.readFile(written.here() / "TEST.APL"), newTestBytes);
    // No bell, because no TEST.APL was there and the overwrite question did not come up.
    EXPECT_EQ(written.backend.bells, 0);
    // The prompt that stood on row 22 is now on row 18: the message below it has scrolled the
    // screen up by four rows.
    EXPECT_EQ(written.rows(18, 24),
              (std::vector<std::string>{
                  " <ESC>ape to abort creation of this file                    ...Choice: ?",
                  "",
                  "**************************************************************",
                  "***        Writing these parameters to: TEST.APL           ***",
                  "**************************************************************",
                  "",
                  "Any key to continue...",
              }));

    Planner listed;
    // The blank answers "Any key to continue..." and brings back EDIT MODE, whose list now
    // includes the new file.
    listed.type(toEditMode).type("CTEST\rW ");
    EXPECT_EQ(listed.start(), -1);
    EXPECT_EQ(listed.trimmedRow(7), "SAMPLE  .APL      TEST    .APL");
}

TEST(EditMode, WritingUnderALongNameStaysOffTheBottomRow) {
    // The name wraps the heading and the <W>rite line, so the prompt stands on row 24.
    const std::string typed = std::string(30, 'A') + std::string(30, 'B') + ".x";
    const std::string stars(62, '*');
    Planner pc;
    pc.type(toEditMode).type("C" + typed + "\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.backend.cursor.row, 24);

    Planner written;
    written.type(toEditMode).type("C" + typed + "\rW");
    EXPECT_EQ(written.start(), -1);
    EXPECT_EQ(written.trimmedRow(22), stars);
    EXPECT_EQ(written.trimmedRow(24), "Any key to continue...");
    EXPECT_EQ(written.trimmedRow(25), "");

    Planner asked;
    // The first round creates the file so that the second finds it and asks. The question is 64 +
    // 25 = 89 characters, nine more than a row; the break falls inside OVERWRITE, so joining the
    // two trimmed rows loses no blank.
    asked.type(toEditMode).type("C" + typed + "\rW ").type("C" + typed + "\rW");
    EXPECT_EQ(asked.start(), -1);
    // The question wraps from row 23 into row 24.
    EXPECT_EQ(asked.trimmedRow(23) + asked.trimmedRow(24),
              std::string(30, 'A') + std::string(30, 'B') + ".APL EXISTS, OVERWRITE? (Y/N)");
    EXPECT_EQ(asked.trimmedRow(25), "");
}

// Only the first showing says "Creating". After a change the heading says "Editing", yet the <ESC>
// line still speaks of aborting the creation, so the two texts do not switch together.
TEST(EditMode, LaterShowingsOfANewFileSayEditing) {
    Planner pc;
    pc.type(toEditMode).type("CTEST\rA95\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(1), "                   Editing Airplane file: TEST.APL");
    EXPECT_EQ(pc.trimmedRow(3),
              " <A> TAS   CLIMB =  95.0/109.3 (Kts/Mph)   ...Average value for climb");
    EXPECT_EQ(pc.trimmedRow(22), newTestProfileScreen[21]);
}

// Either case of Y overwrites and any other key tried here declines, <RET> included. Deleting is
// stricter and takes only the uppercase letter.
TEST(EditMode, WritingOverAnExistingFileAsksFirst) {
    const std::string oldBytes =
        "TEST.APL\r 1  1  1  1  1  1  1  1  1 \rON\rON\rON\rON\rON\rON\r\n";
    Planner asked;
    asked.writeFile(asked.here() / "TEST.APL", oldBytes);
    asked.type(toEditMode).type("CTEST\rW");
    EXPECT_EQ(asked.start(), -1);
    EXPECT_EQ(asked.trimmedRow(24), "TEST.APL EXISTS, OVERWRITE? (Y/N)");
    // The question rings the bell once, unlike a write to a free name.
    EXPECT_EQ(asked.backend.bells, 1);

    const std::pair<char, bool> answers[] = {{'n', false}, {'\r', false}, {'y', true}, {'Y', true}};
    for (auto [answer, overwritten] : answers) {
        Planner pc;
        pc.writeFile(pc.here() / "TEST.APL", oldBytes);
        pc.type(toEditMode).type("CTEST\rW").key(answer);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.readFile(pc.here() / "TEST.APL"), overwritten ? newTestBytes : oldBytes)
            << answer;
        // Declined, the EDIT MODE screen comes back at once.
        EXPECT_EQ(pc.trimmedRow(19), overwritten ? "" : "CHOICE (use UPPERcase) ?") << answer;
    }

    // An entry of that name that cannot be read still counts as existing.
    Planner unreadable;
    unreadable.writeFile(unreadable.here() / "TEST.APL", oldBytes);
    std::filesystem::permissions(unreadable.here() / "TEST.APL", std::filesystem::perms::none);
    unreadable.type(toEditMode).type("CTEST\rW");
    EXPECT_EQ(unreadable.start(), -1);
    EXPECT_EQ(unreadable.trimmedRow(24), "TEST.APL EXISTS, OVERWRITE? (Y/N)");
}

// "file" opens FILE.APL, but from then on the profile goes by its first line, OTHER.APL, in the
// heading, the <W>rite line and the file written. The second columns are derived: 5 gallons at 6
// pounds are 30.0, and a burn of .1 a minute shows as 6.0 gallons or 36.0 pounds an hour.
TEST(EditMode, EditsAndWritesBackUnderTheNameOnTheFilesFirstLine) {
    Planner pc;
    pc.writeFile(pc.here() / "FILE.APL", otherBytes);
    pc.type(toEditMode).type("Efile\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 22),
              (std::vector<std::string>{
                  "                   Editing Airplane file: OTHER.APL",
                  "PRIMARY DEFAULTS",
                  " <A> TAS   CLIMB =   1.0/  1.2 (Kts/Mph)   ...Average value for climb",
                  " <B> TAS  CRUISE =   2.0/  2.3 (Kts/Mph)   ...Value for planned altitude",
                  " <C> RATEofCLIMB =   3         (Fpm)       ...Average value for climb",
                  " <D> RATEofDSCNT =   4         (Fpm)       ...Average value for descent",
                  " <E> FUELonBOARD =   5.0/ 30.0 (Gal/Lbs)   ...Fuel at blocks",
                  " <F> FUEL   TAXI =   6.0/ 36.0 (Gal/Lbs)   ...Fuel used for taxi only",
                  " <G> BURN  CLIMB =   6.0/ 36.0 (Gph/Pph)   ...Average value for climb",
                  " <H> BURN CRUISE =  12.0/ 72.0 (Gph/Pph)   ...Value for planned altitude",
                  " <I> BURN  DSCNT =  18.0/108.0 (Gph/Pph)   ...For descent @ cruise speed",
                  "TOGGLES",
                  " <J> Lat/Lon/Var        = (ON)             ...normally (ON)",
                  " <K> NAVAIDS.DAT        = (OFF)            ...normally (ON)",
                  " <L> AIRPORT1.DAT       = (YES)            ...normally (ON)",
                  " <M> AIRPORTX.DAT       = (OFF)            ...normally (OFF)",
                  " <N> YOURDATA.DAT       = (ON)             ...normally (ON)",
                  " <O> Write YOURDATA.DAT = (OFF)            ...normally (OFF)",
                  "",
                  "Enter letter to change (or)...",
                  " <W>rite these values to: OTHER.APL",
                  " <ESC>ape with NO changes to this file                      ...Choice: ?",
              }));

    Planner written;
    written.writeFile(written.here() / "FILE.APL", otherBytes);
    written.type(toEditMode).type("EFILE\rB140\rW");
    EXPECT_EQ(written.start(), -1);
    // No overwrite question comes up, since OTHER.APL does not exist yet. The toggle YES is
    // written back as it was read, and FILE.APL keeps its old bytes.
    EXPECT_EQ(written.readFile(written.here() / "OTHER.APL"),
              "OTHER.APL\r 1  140  3  4  5  6  .1  .2  .3 \rON\rOFF\rYES\rOFF\rON\rOFF\r\n");
    EXPECT_EQ(written.readFile(written.here() / "FILE.APL"), otherBytes);
}

TEST(EditMode, FigureDialogsOpenBelowThePromptWithTheirOwnTemplates) {
    Planner pc;
    pc.writeFile(pc.here() / "OTHER.APL", otherBytes);
    // The F is taken by the edit screen as the letter of the figure to change, after <RET> has
    // ended the file name.
    pc.type(toEditMode).type("EOTHER\rF");
    EXPECT_EQ(pc.start(), -1);
    // Two line ends below the prompt on row 22 scroll the screen by one.
    EXPECT_EQ(pc.rows(21, 24),
              (std::vector<std::string>{
                  " <ESC>ape with NO changes to this file                      ...Choice: ?",
                  "",
                  "Old FUEL TAXI =   6.0/ 36.0  Gal/Lbs     ...Hit <RET> for no change",
                  "New FUEL TAXI = ▒▒▒▒▒",
              }));

    struct Case {
        const char* key;
        const char* oldValue;
        const char* newValue;       // fuel typed in gallons
        const char* newValuePounds; // fuel typed in pounds
    };
    // Rates have a field of four places and the other figures one of five. In pounds the fuel
    // fields start six columns further right, past the five places of the gallons and the slash,
    // which puts them under the pounds of the old value. Speeds and rates stay where they are.
    const Case cases[] = {
        {"A", "Old TAS CLIMB =   1.0/  1.2  Kts/Mph", "New TAS CLIMB = ▒▒▒▒▒",
         "New TAS CLIMB = ▒▒▒▒▒"},
        {"B", "Old TAS CRUISE =   2.0/  2.3  Kts/Mph", "New TAS CRUISE = ▒▒▒▒▒",
         "New TAS CRUISE = ▒▒▒▒▒"},
        {"C", "Old RATEofCLIMB =    3  Fpm", "New RATEofCLIMB = ▒▒▒▒", "New RATEofCLIMB = ▒▒▒▒"},
        {"D", "Old RATEofDSCNT =    4  Fpm", "New RATEofDSCNT = ▒▒▒▒", "New RATEofDSCNT = ▒▒▒▒"},
        {"E", "Old FUELonBOARD =   5.0/ 30.0  Gal/Lbs", "New FUELonBOARD = ▒▒▒▒▒",
         "New FUELonBOARD =       ▒▒▒▒▒"},
        {"F", "Old FUEL TAXI =   6.0/ 36.0  Gal/Lbs", "New FUEL TAXI = ▒▒▒▒▒",
         "New FUEL TAXI =       ▒▒▒▒▒"},
        {"G", "Old BURN CLIMB =   6.0/ 36.0  Gph/Pph", "New BURN CLIMB = ▒▒▒▒▒",
         "New BURN CLIMB =       ▒▒▒▒▒"},
        {"H", "Old BURN CRUISE =  12.0/ 72.0  Gph/Pph", "New BURN CRUISE = ▒▒▒▒▒",
         "New BURN CRUISE =       ▒▒▒▒▒"},
        {"I", "Old BURN DSCNT =  18.0/108.0  Gph/Pph", "New BURN DSCNT = ▒▒▒▒▒",
         "New BURN DSCNT =       ▒▒▒▒▒"},
    };
    // The hint stands at column 42.
    auto withHint = [](std::string oldValue) {
        oldValue.resize(41, ' ');
        return oldValue + "...Hit <RET> for no change";
    };
    for (const Case& c : cases) {
        Planner gallons;
        gallons.writeFile(gallons.here() / "OTHER.APL", otherBytes);
        gallons.type(toEditMode).type("EOTHER\r").type(c.key);
        EXPECT_EQ(gallons.start(), -1);
        EXPECT_EQ(gallons.trimmedRow(23), withHint(c.oldValue)) << c.key;
        EXPECT_EQ(gallons.trimmedRow(24), c.newValue) << c.key;

        Planner pounds;
        pounds.writeFile(pounds.here() / "OTHER.APL", otherBytes);
        // ^F has to come before the file is opened here: it is pressed on the EDIT MODE screen and
        // holds for the dialogs that follow.
        pounds.type(toEditMode).key(pc::keys::ctrlF).type("EOTHER\r").type(c.key);
        EXPECT_EQ(pounds.start(), -1);
        EXPECT_EQ(pounds.trimmedRow(23), withHint(c.oldValue)) << c.key;
        EXPECT_EQ(pounds.trimmedRow(24), c.newValuePounds) << c.key;
    }
}

// The field has one digit before the point, so 10.0 is printed whole behind a % sign. That is five
// characters in place of three, and the rest of the row moves right by two.
TEST(EditMode, FuelTaxiOfTenGallonsOverflowsItsOneDigitField) {
    Planner pc;
    pc.type(toEditMode).type("CTEST\rF10\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(8),
              " <F> FUEL   TAXI =   %10.0/ 60.0 (Gal/Lbs)   ...Fuel used for taxi only");
}

// Figures too wide for their fields take the overflow form, and no row of the edit screen
// passes column 80 (a note that would is left out): the heading stays on row 1.
TEST(EditMode, FiguresTooWideForTheirFieldsKeepEveryRowOnTheScreen) {
    // The first figure is too wide but easily held. The second is near the single-precision limit,
    // so some of the values derived from it still fit and others do not.
    for (const char* figure : {"9999999999", "-2.912345E38"}) {
        Planner pc;
        std::string bytes = "HUGE.APL\r";
        // All nine figures get the same value, so every figure row is put under strain at once.
        for (int i = 0; i < 9; ++i)
            bytes += std::string(" ") + figure + " ";
        pc.writeFile(pc.here() / "HUGE.APL", bytes + "\rON\rON\rON\rOFF\rON\rOFF\r\n");
        pc.type(toEditMode).type("EHUGE\r");
        EXPECT_EQ(pc.start(), -1) << figure;
        EXPECT_EQ(pc.trimmedRow(1), "                   Editing Airplane file: HUGE.APL") << figure;
        EXPECT_EQ(pc.trimmedRow(2), "PRIMARY DEFAULTS") << figure;
        EXPECT_EQ(pc.trimmedRow(12), "TOGGLES") << figure;
        if (std::string(figure) == "9999999999") {
            // The typed 9999999999 comes out as 1E+10, and times 1.15 as 1.15E+10. The row ends at
            // column 74, so its note still fits.
            EXPECT_EQ(pc.trimmedRow(3),
                      " <A> TAS   CLIMB = %1E+10/%1.15E+10 (Kts/Mph)   ...Average value for climb");
            EXPECT_EQ(pc.trimmedRow(8),
                      " <F> FUEL   TAXI =   %1E+10/ %6E+10 (Gal/Lbs)   ...Fuel used for taxi only");
        } else {
            // Times 1.15 this is -3.349197E+38, still within single precision. The figures and
            // units end at column 58 and the note needs 29 more, which makes 87, so it is left
            // out.
            EXPECT_EQ(pc.trimmedRow(3),
                      " <A> TAS   CLIMB = %-2.912345E+38/%-3.349197E+38 (Kts/Mph)");
            // An hourly burn is 60 times the figure held, which here goes beyond single precision.
            // Dashes stand for both columns, and as they are short the note stays.
            EXPECT_EQ(pc.trimmedRow(9), " <G> BURN  CLIMB = ---.-/---.- (Gph/Pph)   ...Average "
                                        "value for climb");
        }
    }
}

TEST(EditMode, FuelTypedInPoundsIsHeldInGallons) {
    Planner pc;
    // ^F on the EDIT MODE screen, then 60 pounds per hour for BURN CRUISE at 6.0 pounds a gallon.
    pc.type(toEditMode).key(pc::keys::ctrlF).type("CTEST\rH");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(24), "New BURN CRUISE =       ▒▒▒▒▒");

    Planner written;
    // 60 pounds an hour are 10.0 gallons and 120 pounds on board are 20.0; both columns are shown
    // whichever unit was typed.
    written.type(toEditMode).key(pc::keys::ctrlF).type("CTEST\rH60\rE120\r");
    EXPECT_EQ(written.start(), -1);
    EXPECT_EQ(written.trimmedRow(7),
              " <E> FUELonBOARD =  20.0/120.0 (Gal/Lbs)   ...Fuel at blocks");
    EXPECT_EQ(written.trimmedRow(10),
              " <H> BURN CRUISE =  10.0/ 60.0 (Gph/Pph)   ...Value for planned altitude");

    Planner file;
    file.type(toEditMode).key(pc::keys::ctrlF).type("CTEST\rH60\rW");
    EXPECT_EQ(file.start(), -1);
    // The file holds gallons per minute whatever unit was typed: 60 / 6 / 60 = .1666667.
    EXPECT_EQ(file.readFile(file.here() / "TEST.APL"),
              "TEST.APL\r 0  0  0  0  0  0  0  .1666667  0 \rON\rON\rON\rOFF\rON\rOFF\r\n");
}

TEST(EditMode, FuelUnitSwitchShowsAtOnceAndIsPutBackWhenTheListIsLeft) {
    Planner pc;
    pc.type(toEditMode).key(pc::keys::ctrlF);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(4), "          Make all fuel entries in POUNDS (^F to switch)");

    Planner left;
    // The first <ESC> goes back to the airplane file list and the second leaves it for PRIMARY
    // DEFAULTS, where the entry line must speak of gallons again.
    left.type(toEditMode).key(pc::keys::ctrlF).key(pc::keys::escape).key(pc::keys::escape);
    EXPECT_EQ(left.start(), -1);
    EXPECT_EQ(left.trimmedRow(6),
              "       Enter all speeds in KNOTS, fuel in GALLONS (^F for POUNDS)");
}

TEST(EditMode, TogglesFlipOnToOffAndAnythingElseToOn) {
    Planner pc;
    pc.writeFile(pc.here() / "OTHER.APL", otherBytes);
    // J is pressed twice and ends at ON as it began. K and M go from OFF to ON, and L from YES to
    // ON, because only an exact ON turns to OFF.
    pc.type(toEditMode).type("EOTHER\rJKLMJ");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(13, 16), (std::vector<std::string>{
                                   " <J> Lat/Lon/Var        = (ON)             ...normally (ON)",
                                   " <K> NAVAIDS.DAT        = (ON)             ...normally (ON)",
                                   " <L> AIRPORT1.DAT       = (ON)             ...normally (ON)",
                                   " <M> AIRPORTX.DAT       = (ON)             ...normally (OFF)",
                               }));
    EXPECT_EQ(pc.trimmedRow(1), "                   Editing Airplane file: OTHER.APL");
}

TEST(EditMode, EscapeFromTheEditScreenWritesNothing) {
    Planner pc;
    pc.writeFile(pc.here() / "OTHER.APL", otherBytes);
    // Both ways in are tried, a new file and an existing one, each with a figure changed before
    // <ESC>, so there is something that could have been written.
    pc.type(toEditMode).type("CTEST\rA95\r").key(pc::keys::escape);
    pc.type("EOTHER\rB99\r").key(pc::keys::escape);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_FALSE(std::filesystem::exists(pc.here() / "TEST.APL"));
    EXPECT_EQ(pc.readFile(pc.here() / "OTHER.APL"), otherBytes);
    EXPECT_EQ(pc.trimmedRow(19), "CHOICE (use UPPERcase) ?");
}

TEST(EditMode, DeletingTheStartupFileOrTheAirplaneInUseIsRefused) {
    // The three spellings all come to the start-up file once the extension is put right and case
    // is ignored. The prompt echoes the name as typed, while the refusal shows it completed, as
    // sample.APL.
    for (const char* typed : {"sample", "SAMPLE.apl", "sample.xyz"}) {
        Planner pc;
        pc.type(toEditMode).type("D").type(typed).type("\r");
        EXPECT_EQ(pc.start(), -1);
        std::string name = normaliseAirplaneFileName(typed);
        EXPECT_EQ(pc.rows(19, 24),
                  (std::vector<std::string>{
                      "Enter .APL filename to  DELETE:" + std::string(typed),
                      "",
                      "",
                      name + " is the Start-up (default) file!!",
                      "Another Start-up (default) file must be designated",
                      "before this operation is permitted.               ...press any key",
                  }))
            << typed;
        // The refusal rings once. It comes in place of the "Are you sure" question, so no answer
        // can get past it.
        EXPECT_EQ(pc.backend.bells, 1);
    }

    // OTHER.APL selected for use, SAMPLE.APL still the start-up file.
    Planner inUse;
    inUse.writeFile(inUse.here() / "OTHER.APL", otherBytes);
    // LS and the name put OTHER.APL in use, and the second L starts over from PRIMARY DEFAULTS.
    // The deletion is typed in lowercase, so the check must match names as the disk does.
    inUse.type("LSOTHER\rLE Dother\r");
    EXPECT_EQ(inUse.start(), -1);
    EXPECT_EQ(inUse.rows(22, 24),
              (std::vector<std::string>{
                  "other.APL is the Airplane file presently in use!!",
                  "Another Airplane file must be designated",
                  "before this operation is permitted.               ...press any key",
              }));
    // Both files must survive: the one in use and the start-up file, which are different files
    // here.
    EXPECT_TRUE(inUse.disk.fileExists("OTHER.APL"));
    EXPECT_TRUE(inUse.disk.fileExists("SAMPLE.APL"));
}

TEST(EditMode, OnlyAnUppercaseYDeletes) {
    Planner asked;
    asked.writeFile(asked.here() / "OTHER.APL", otherBytes);
    asked.type(toEditMode).type("DOTHER\r");
    EXPECT_EQ(asked.start(), -1);
    EXPECT_EQ(asked.rows(21, 22), (std::vector<std::string>{
                                      "Enter .APL filename to  DELETE:OTHER",
                                      "Are you sure you want to erase OTHER.APL? (Y/N)",
                                  }));
    // The bell goes with the question, before anything is deleted.
    EXPECT_EQ(asked.backend.bells, 1);

    // A lowercase y keeps the file, although the overwrite question accepts it.
    const std::pair<char, bool> answers[] = {{'y', false}, {'N', false}, {'Y', true}};
    for (auto [answer, deleted] : answers) {
        Planner pc;
        pc.writeFile(pc.here() / "OTHER.APL", otherBytes);
        pc.type(toEditMode).type("DOTHER\r").key(answer);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.disk.fileExists("OTHER.APL"), !deleted) << answer;
        // EDIT MODE is back after either answer, and its list is read afresh: the deleted name is
        // gone from row 7.
        EXPECT_EQ(pc.trimmedRow(7), deleted ? "SAMPLE  .APL" : "OTHER   .APL      SAMPLE  .APL")
            << answer;
    }
}

// Deleting asks its question first and finds out only afterwards that there is no such file, so
// those keys need a Y. Editing and naming report it straight after the name.
TEST(EditMode, MissingOrEmptyNamesTakeTheNotFoundPath) {
    // An empty name comes to ".APL", which names no file.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"DNOPE\rY",
         {"Enter .APL filename to  DELETE:NOPE", "Are you sure you want to erase NOPE.APL? (Y/N)",
          " Airplane file not found", "", "", "Any key to continue..."}},
        {"D\rY",
         {"Enter .APL filename to  DELETE:", "Are you sure you want to erase .APL? (Y/N)",
          " Airplane file not found", "", "", "Any key to continue..."}},
        {"Ecessna\r",
         {"", "Enter Airplane filename to edit:cessna", " Airplane file not found", "", "",
          "Any key to continue..."}},
        {"E\r",
         {"", "Enter Airplane filename to edit:", " Airplane file not found", "", "",
          "Any key to continue..."}},
        {"NNOPE\r",
         {"", "Enter Start-up (default) Airplane filename:NOPE", " Airplane file not found",
          "Select another Airplane file or use the <C>reate option", "", "Any key to continue..."}},
        {"N\r",
         {"", "Enter Start-up (default) Airplane filename:", " Airplane file not found",
          "Select another Airplane file or use the <C>reate option", "", "Any key to continue..."}},
    };
    for (const auto& [keys, rows] : cases) {
        Planner pc;
        pc.type(toEditMode).type(keys);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.rows(19, 24), rows) << keys;
        // Above all for <N>: a name that finds no file must not get into DEFAULT.DAT.
        EXPECT_EQ(pc.readFile(pc.here() / "DEFAULT.DAT"), "SAMPLE.APL\r\n") << keys;
    }
}

TEST(EditMode, CreateRefusesANameWithNoFileToCreate) {
    // An empty name comes to .APL, and the other two hold a path separator. None of them opens the
    // edit screen.
    for (const char* typed : {"", "..\\X", "a/b"}) {
        Planner pc;
        pc.type(toEditMode).type("C").type(typed).type("\rW");
        EXPECT_EQ(pc.start(), -1);
        // Back on the EDIT MODE screen, where "W" does nothing.
        EXPECT_EQ(pc.rows(1, 24), editModeScreen) << typed;
        // The whole folder is compared, so a file created under some altered name would show as
        // well.
        EXPECT_EQ(entriesOf(pc.here()), demoEntries) << typed;
    }
}

// parseAirplaneFile calls empty text damaged, yet here an empty file opens for editing with zeros
// and the usual toggles. Its name comes from the file chosen, as there is no first line to give
// one.
TEST(EditMode, AnEmptyFileIsEditedFromTheValuesOfANewProfile) {
    Planner pc;
    pc.writeFile(pc.here() / "EMPTY.APL", "");
    // SAMPLE.APL is edited first, so its figures would show if they were kept.
    pc.type(toEditMode).type("ESAMPLE\r").key(pc::keys::escape).type("EEMPTY\r");
    EXPECT_EQ(pc.start(), -1);
    // Entry 0 is row 1, so the entries replaced are the heading on row 1, the <W>rite line on row
    // 21 and the <ESC> line on row 22. The rest must match a new profile exactly.
    std::vector<std::string> expected = newTestProfileScreen;
    expected[0] = "                   Editing Airplane file: EMPTY.APL";
    expected[20] = " <W>rite these values to: EMPTY.APL";
    expected[21] = " <ESC>ape with NO changes to this file                      ...Choice: ?";
    EXPECT_EQ(pc.rows(1, 22), expected);
}

// Unlike an empty file, one with some content but items missing is not opened. The closing blank
// answers the failure report, so the run ends with 1.
TEST(EditMode, ADamagedFileGoesToTheFailureReportUntouched) {
    const std::string damaged = "BROKEN.APL\r 95  150 \r";
    Planner pc;
    pc.writeFile(pc.here() / "BROKEN.APL", damaged);
    pc.type(toEditMode).type("EBROKEN\r ");
    EXPECT_EQ(pc.start(), 1);
    EXPECT_EQ(pc.trimmedRow(1), "Program failure: Damaged airplane file BROKEN.APL");
    EXPECT_EQ(pc.readFile(pc.here() / "BROKEN.APL"), damaged);
}

// There is no question before DEFAULT.DAT is replaced. The name goes in as typed with its
// extension completed, so "other" is stored as other.APL, not in the case the disk shows.
TEST(EditMode, NamingTheStartupFileRewritesDefaultDatAtOnce) {
    Planner pc;
    pc.writeFile(pc.here() / "OTHER.APL", otherBytes);
    pc.type(toEditMode).type("Nother\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(17, 24), (std::vector<std::string>{
                                   "Enter Start-up (default) Airplane filename:other",
                                   "",
                                   "",
                                   std::string(62, '*'),
                                   "***  Setting Start-up file (DEFAULT.DAT) to: other.APL     ***",
                                   std::string(62, '*'),
                                   "",
                                   "Any key to continue...",
                               }));
    EXPECT_EQ(pc.readFile(pc.here() / "DEFAULT.DAT"), "other.APL\r\n");

    Planner shown;
    shown.writeFile(shown.here() / "OTHER.APL", otherBytes);
    shown.type(toEditMode).type("NOTHER\r ");
    EXPECT_EQ(shown.start(), -1);
    EXPECT_EQ(shown.trimmedRow(9),
              "                             Start-up (default) file: OTHER.APL");

    // The new start-up file is guarded against deletion; the old one no longer is.
    Planner guarded;
    guarded.writeFile(guarded.here() / "OTHER.APL", otherBytes);
    // The blank after the first <RET> dismisses the message of <N>; the D that follows is then
    // read as a menu choice.
    guarded.type(toEditMode).type("NOTHER\r DOTHER\r");
    EXPECT_EQ(guarded.start(), -1);
    EXPECT_EQ(guarded.trimmedRow(22), "OTHER.APL is the Start-up (default) file!!");
}

TEST(EditMode, RewritingTheAirplaneInUseIsReadAgainWhenTheListIsLeft) {
    // "sample" is SAMPLE.APL on the disk, so the airplane in use is rewritten.
    Planner pc;
    // The y answers the overwrite question, the blank dismisses the message, and the two <ESC> go
    // through the list to PRIMARY DEFAULTS. The file was made with <C>, so its climb speed is 0.0
    // there, which shows that the new file was read and not just one figure taken over.
    pc.type(toEditMode).type("Csample\rB125\rWy ").key(pc::keys::escape).key(pc::keys::escape);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(2).substr(0, 12), "  sample.APL");
    EXPECT_EQ(pc.trimmedRow(8).substr(0, 30), " <A> TAS   CLIMB =   0.0/  0.0");
    // 125 knots times 1.15 are 143.75, shown as 143.8.
    EXPECT_EQ(pc.trimmedRow(9).substr(0, 30), " <B> TAS  CRUISE = 125.0/143.8");

    // Writing another file leaves the airplane in use as it was.
    Planner other;
    other.type(toEditMode).type("CTEST\rB125\rW ").key(pc::keys::escape).key(pc::keys::escape);
    EXPECT_EQ(other.start(), -1);
    // The 118.0 of SAMPLE.APL stands, although the file just written holds 125.
    EXPECT_EQ(other.trimmedRow(9).substr(0, 30), " <B> TAS  CRUISE = 118.0/135.7");
}

TEST(EditMode, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const std::string sampleBytes = testing::demoFile("SAMPLE.APL");
    {
        Planner pc;
        // Declared after the planner, so it is destroyed first, while the folder it was given
        // still has its owner.
        pc::testing::ReadOnlyFolder readOnly(pc.here());
        // SAMPLE.APL exists, so the y is needed to get past the overwrite question to the write
        // itself.
        pc.type(toEditMode).type("ESAMPLE\rB125\rWy");
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(1), "Program failure: Cannot write SAMPLE.APL: Permission denied");
        EXPECT_EQ(pc.trimmedRow(2), "Hit any key to return to system");
        EXPECT_EQ(pc.readFile(pc.here() / "SAMPLE.APL"), sampleBytes);
        // Nothing half-written may stay beside the old file either.
        EXPECT_EQ(entriesOf(pc.here()), demoEntries);
    }
    {
        Planner pc;
        pc::testing::ReadOnlyFolder readOnly(pc.here());
        // Here a blank follows and answers the failure report, so the run ends with 1; the block
        // above stops at the report and gives -1.
        pc.type(toEditMode).type("NSAMPLE\r ");
        EXPECT_EQ(pc.start(), 1);
        EXPECT_EQ(pc.trimmedRow(1), "Program failure: Cannot write DEFAULT.DAT: Permission denied");
        EXPECT_EQ(pc.readFile(pc.here() / "DEFAULT.DAT"), "SAMPLE.APL\r\n");
    }
}

// Such a file can be opened and shown, as the name comes from its first line and not from the
// disk. The refusal comes at <W>, where that name would become the file to write.
TEST(EditMode, ANameOnAFirstLineThatIsNoBareNameIsNeverWritten) {
    for (const char* name : {"../EVIL.APL", "/tmp/EVIL.APL"}) {
        Planner pc;
        pc.writeFile(pc.here() / "BAD.APL", std::string(name) + "\r 1  2  3  4  5  6  .1  .2  .3 \r"
                                                                "ON\rON\rON\rOFF\rON\rOFF\r\n");
        pc.type(toEditMode).type("EBAD\rW");
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(1),
                  "Program failure: Bad file name for an airplane file: " + std::string(name));
        EXPECT_FALSE(std::filesystem::exists(pc.root / "EVIL.APL"));
        // The folder itself must be unchanged as well, so the name has not been cut down to a bare
        // EVIL.APL and written there.
        EXPECT_EQ(entriesOf(pc.here()),
                  (std::vector<std::string>{"BAD.APL", "DEFAULT.DAT", "SAMPLE.APL"}));
    }
}

} // namespace
} // namespace corvella
