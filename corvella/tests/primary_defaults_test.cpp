/*
 * Runs the whole planner against a scripted machine and compares the PRIMARY DEFAULTS screen, its
 * change dialogs, the quit question and the airplane file list with literal expected text. Each
 * test first writes its files and queues its keys, then starts the program, then inspects what was
 * left on the screen, the cursor and the bell count. A result of -1 means that the keys ended
 * without a confirmed quit, and 0 means that the user confirmed it. Because the screen is read
 * where the keys stop, a test that looks at two stages of one dialog needs a second Planner.
 */
#include <gtest/gtest.h>

#include "corvella/aircraft/airplane_file.h"
#include "planner_fixture.h"

namespace corvella {
namespace {

using testing::Planner;

// Entry i is screen row i + 1, so sampleScreen[11] is the FUELonBOARD row, number 12. The second
// figure of a pair is derived from the first: Mph is knots times 1.15 (118 gives 135.7) and pounds
// are gallons times the density of 6.00 (53.0 gives 318.0). Rows carry no trailing blanks, because
// the rows they are compared with come back trimmed.
const std::vector<std::string> sampleScreen = {
    "                      ╔═════════════════════════╗",
    "  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (OFF)",
    " <L>ist files         ╚═════════════════════════╝",
    "                   Use UPPERcase for ALL menu choices",
    "            <ESC>ape normally returns program to this screen",
    "       Enter all speeds in KNOTS, fuel in GALLONS (^F for POUNDS)",
    "",
    " <A> TAS   CLIMB =  80.0/ 92.0 (Kts/Mph)   ...Average value for climb",
    " <B> TAS  CRUISE = 118.0/135.7 (Kts/Mph)   ...Value for planned altitude",
    " <C> RATEofCLIMB = 650         (Fpm)       ...Average value for climb",
    " <D> RATEofDSCNT = 500         (Fpm)       ...Average value for descent",
    " <E> FUELonBOARD =  53.0/318.0 (Gal/Lbs)   ...Fuel at blocks",
    " <F> FUEL   TAXI =   1.4/  8.4 (Gal/Lbs)   ...Fuel used for taxi only",
    " <G> BURN  CLIMB =  10.5/ 63.0 (Gph/Pph)   ...Average value for climb",
    " <H> BURN CRUISE =   8.4/ 50.4 (Gph/Pph)   ...Value for planned altitude",
    " <I> BURN  DSCNT =   6.0/ 36.0 (Gph/Pph)   ...For descent @ cruise speed",
    "",
    "Enter letter to change (or)...",
    " <P>ROGRAM CONTROL MENU                    ...Data file control toggles",
    " <W>ind Entry Screen                       ...Winds aloft entry & toggle",
    " <RET>urn for Waypoint Entry Screen        ...Enter waypoints & cruise alt",
    "",
    "...Choice: ?",
    "",
};
// An old-value line with its hint at column 44.
std::string withHint(std::string oldValue) {
    // The resize pads a short text but would also cut one longer than 43 characters. It counts
    // bytes, so it matches screen columns only while the old-value texts are plain ASCII.
    oldValue.resize(43, ' ');
    return oldValue + "...Hit <RET> for no change";
}

// Kept at the full 80 columns with its trailing blanks, because row 25 is compared through row(),
// which does not trim.
const std::string sampleBar =
    "              ^Density              ^Fuel      ^Quit                 ^Wind      ";

// Checks the start-up screen before any menu key is pressed, with its colours and cursor as well
// as its text.
TEST(PrimaryDefaults, ShowsTheSampleAirplane) {
    // The variable pc does not hide the namespace pc: in front of :: the compiler looks up only
    // namespaces, types and templates, so pc::reverseColours still works below.
    Planner pc;
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 24), sampleScreen);
    EXPECT_EQ(pc.row(25), sampleBar);
    // SAMPLE.APL fills columns 3 to 12 of row 2, so column 3 is its first letter and column 13 the
    // first cell after it. Only the name is reversed, while the bar is reversed from column 1 to
    // column 80.
    EXPECT_EQ(pc.page().at(2, 3).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(2, 13).colours, pc::normalColours);
    EXPECT_EQ(pc.page().at(25, 1).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(25, 80).colours, pc::reverseColours);
    // "...Choice: ?" is 12 characters long, so the cursor rests on the question mark.
    EXPECT_EQ(pc.backend.cursor.row, 23);
    EXPECT_EQ(pc.backend.cursor.column, 12);
}

// The first planner stops inside the dialog, before a value is typed. The second finishes it, to
// show that the new value reaches its row and that rows 23 and 24 go back to the prompt.
TEST(PrimaryDefaults, ChangeDialogShowsTheOldValueAndTakesTheNew) {
    Planner pc;
    pc.type("B");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23), withHint("Old TAS CRUISE = 118  /136    Kts/Mph"));
    EXPECT_EQ(pc.trimmedRow(24), "New TAS CRUISE = ▒▒▒▒▒");
    // "New TAS CRUISE = " takes 17 columns, which puts the cursor on the first cell of the input
    // field.
    EXPECT_EQ(pc.backend.cursor.column, 18);

    Planner changed;
    changed.type("B125\r");
    EXPECT_EQ(changed.start(), -1);
    // 125 knots times 1.15 is 143.75 Mph, shown as 143.8.
    EXPECT_EQ(changed.trimmedRow(9),
              " <B> TAS  CRUISE = 125.0/143.8 (Kts/Mph)   ...Value for planned altitude");
    EXPECT_EQ(changed.trimmedRow(23), "...Choice: ?");
    EXPECT_EQ(changed.trimmedRow(24), "");
}

// Walks through all nine letters twice, once for each fuel unit. The old-value line is the same in
// both units; only the place of the input field may differ, and only for the fuel figures E to I.
TEST(PrimaryDefaults, EveryChangeDialogHasItsOwnTextsAndField) {
    struct Case {
        char key;
        const char* oldValue;
        const char* newValue;       // fuel typed in gallons
        const char* newValuePounds; // fuel typed in pounds
    };
    // A fuel field stands under the figure it replaces. In gallons it starts one blank after the
    // equals sign; in pounds it moves six columns to the right, past the five columns of the
    // gallons and the slash. Speeds and rates do not move, and the two rates have four cells where
    // the others have five.
    const Case cases[] = {
        {'A', "Old TAS CLIMB =  80  / 92    Kts/Mph", "New TAS CLIMB = ▒▒▒▒▒",
         "New TAS CLIMB = ▒▒▒▒▒"},
        {'B', "Old TAS CRUISE = 118  /136    Kts/Mph", "New TAS CRUISE = ▒▒▒▒▒",
         "New TAS CRUISE = ▒▒▒▒▒"},
        {'C', "Old RATEofCLIMB =  650  Fpm", "New RATEofCLIMB = ▒▒▒▒", "New RATEofCLIMB = ▒▒▒▒"},
        {'D', "Old RATEofDSCNT =  500  Fpm", "New RATEofDSCNT = ▒▒▒▒", "New RATEofDSCNT = ▒▒▒▒"},
        {'E', "Old FUELonBOARD =  53.0/318.0  Gal/Lbs", "New FUELonBOARD = ▒▒▒▒▒",
         "New FUELonBOARD =       ▒▒▒▒▒"},
        {'F', "Old FUEL TAXI =   1.4/  8.4  Gal/Lbs", "New FUEL TAXI = ▒▒▒▒▒",
         "New FUEL TAXI =       ▒▒▒▒▒"},
        {'G', "Old BURN CLIMB =  10.5/ 63.0  Gph/Pph", "New BURN CLIMB = ▒▒▒▒▒",
         "New BURN CLIMB =       ▒▒▒▒▒"},
        {'H', "Old BURN CRUISE =   8.4/ 50.4  Gph/Pph", "New BURN CRUISE = ▒▒▒▒▒",
         "New BURN CRUISE =       ▒▒▒▒▒"},
        {'I', "Old BURN DSCNT =   6.0/ 36.0  Gph/Pph", "New BURN DSCNT = ▒▒▒▒▒",
         "New BURN DSCNT =       ▒▒▒▒▒"},
    };
    for (const Case& c : cases) {
        Planner gallons;
        gallons.key(c.key);
        EXPECT_EQ(gallons.start(), -1);
        EXPECT_EQ(gallons.trimmedRow(23), withHint(c.oldValue)) << c.key;
        EXPECT_EQ(gallons.trimmedRow(24), c.newValue) << c.key;

        Planner pounds;
        // After ^F the program waits for any key. The blank answers that wait; without it the menu
        // letter would be swallowed there and no dialog would open.
        pounds.key(pc::keys::ctrlF).key(' ').key(c.key);
        EXPECT_EQ(pounds.start(), -1);
        EXPECT_EQ(pounds.trimmedRow(23), withHint(c.oldValue)) << c.key;
        EXPECT_EQ(pounds.trimmedRow(24), c.newValuePounds) << c.key;
    }
}

// Each case changes RATEofCLIMB, which starts at 650. Zero and an empty entry leave it alone, -5
// is accepted, and "12x" is not read as 12: the 700 typed after it is what the row shows.
TEST(PrimaryDefaults, ZeroOrEmptyKeepsAFigureAndNegativeValuesAreTaken) {
    const std::pair<const char*, const char*> cases[] = {
        {"C0\r", " <C> RATEofCLIMB = 650"},
        {"C\r", " <C> RATEofCLIMB = 650"},
        {"C-5\r", " <C> RATEofCLIMB =  -5"},
        {"C12x\r700\r", " <C> RATEofCLIMB = 700"},
    };
    for (auto [keys, row] : cases) {
        Planner pc;
        pc.type(keys);
        EXPECT_EQ(pc.start(), -1);
        // The first 22 characters end just after the figure, so the unit and the note do not have
        // to be repeated in the cases.
        EXPECT_EQ(pc.trimmedRow(10).substr(0, 22), row) << keys;
    }
}

// The first planner checks where the dialog puts the field, the second what is made of the number.
// With the density at 6.00, 60 pounds per hour become 10.0 gallons per hour, and the row then
// shows 10.0/ 60.0.
TEST(PrimaryDefaults, FuelInPoundsIsDividedByTheDensityBeforeBeingHeld) {
    Planner pc;
    // ^F, a key to go on, then BURN CRUISE typed as 60 pounds per hour.
    pc.key(pc::keys::ctrlF).key(' ').type("H");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23), withHint("Old BURN CRUISE =   8.4/ 50.4  Gph/Pph"));
    EXPECT_EQ(pc.trimmedRow(24), "New BURN CRUISE =       ▒▒▒▒▒");

    Planner typed;
    typed.key(pc::keys::ctrlF).key(' ').type("H60\r");
    EXPECT_EQ(typed.start(), -1);
    EXPECT_EQ(typed.trimmedRow(15),
              " <H> BURN CRUISE =  10.0/ 60.0 (Gph/Pph)   ...Value for planned altitude");
    // The change dialog leaves the fuel unit alone: the sentence still says POUNDS and offers ^F
    // for GALLONS.
    EXPECT_EQ(typed.trimmedRow(6),
              "       Enter all speeds in KNOTS, fuel in POUNDS (^F for GALLONS)");
}

// The two cases lie on either side of the limit. 166.5 gallons times 6.00 is 999.0 and keeps its
// decimal; 166.6 gives 999.6, which is above 999 and is rounded to 1000. Either form fills five
// columns, so the rest of the row stays in place.
TEST(PrimaryDefaults, BlockFuelAbove999PoundsIsShownInWholePounds) {
    const std::pair<const char*, const char*> cases[] = {
        {"E166.6\r", " <E> FUELonBOARD = 166.6/ 1000 (Gal/Lbs)   ...Fuel at blocks"},
        {"E166.5\r", " <E> FUELonBOARD = 166.5/999.0 (Gal/Lbs)   ...Fuel at blocks"},
    };
    for (auto [keys, row] : cases) {
        Planner pc;
        pc.type(keys);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(12), row) << keys;
    }
    // The old-value line of the dialog has to follow the same rule as the menu row, so the changed
    // figure is opened for a second change.
    Planner dialog;
    dialog.type("E166.6\rE");
    EXPECT_EQ(dialog.start(), -1);
    EXPECT_EQ(dialog.trimmedRow(23), withHint("Old FUELonBOARD = 166.6/ 1000  Gal/Lbs"));
}

// The first planner stops while the explanation still waits for its key, which shows that row 6 is
// rewritten before that key is pressed. The FUELonBOARD row is unchanged, since it always lists
// both units.
TEST(PrimaryDefaults, FuelUnitSwitchRedrawsOnlyItsRows) {
    Planner pc;
    pc.key(pc::keys::ctrlF);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23),
              "Enter all fuel in POUNDS, fuel on FLIGHT PLAN will be displayed in POUNDS");
    EXPECT_EQ(pc.trimmedRow(24), "...any key to continue");
    EXPECT_EQ(pc.trimmedRow(6),
              "       Enter all speeds in KNOTS, fuel in POUNDS (^F for GALLONS)");
    EXPECT_EQ(pc.trimmedRow(12), sampleScreen[11]);

    Planner twice;
    // Each ^F needs a blank of its own to leave its explanation. Two switches lead back to
    // gallons, so the rows must equal the start-up screen again.
    twice.key(pc::keys::ctrlF).key(' ').key(pc::keys::ctrlF).key(' ');
    EXPECT_EQ(twice.start(), -1);
    EXPECT_EQ(twice.rows(1, 22),
              std::vector<std::string>(sampleScreen.begin(), sampleScreen.begin() + 22));
    EXPECT_EQ(twice.trimmedRow(23), "...Choice: ?");
}

// The density is checked through its effect on a menu row, because the dialog text is gone by the
// time the new value counts.
TEST(PrimaryDefaults, FuelDensityDialog) {
    Planner pc;
    pc.key(pc::keys::ctrlD);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23), withHint("Present FUEL DENSITY is 6.00  Ppg"));
    EXPECT_EQ(pc.trimmedRow(24), "Enter new FUEL DENSITY: ▒▒▒▒▒");

    // 53.0 gallons times 6.7 is 355.1 pounds. An empty or negative entry keeps the density of 6.00
    // and so 318.0 pounds, unlike a rate of climb, which accepts a negative number.
    const std::pair<const char*, const char*> cases[] = {
        {"6.7\r", " <E> FUELonBOARD =  53.0/355.1"},
        {"\r", " <E> FUELonBOARD =  53.0/318.0"},
        {"-2\r", " <E> FUELonBOARD =  53.0/318.0"},
    };
    for (auto [typed, row] : cases) {
        Planner changed;
        changed.key(pc::keys::ctrlD).type(typed);
        EXPECT_EQ(changed.start(), -1);
        EXPECT_EQ(changed.trimmedRow(12).substr(0, 30), row) << typed;
    }
}

// A lowercase menu letter does not open its dialog. It rings the bell once and puts a warning on
// row 23, which only <RET> ends.
TEST(PrimaryDefaults, LowercaseLettersWarnAndWaitForReturn) {
    Planner pc;
    pc.type("a");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23),
              "Use UPPERcase for ALL menu selections      ...hit <RET>urn to continue");
    EXPECT_EQ(pc.backend.bells, 1);

    // Keys other than <RET> are ignored; after <RET> the next key acts with no prompt shown.
    Planner after;
    after.type("axy\r");
    EXPECT_EQ(after.start(), -1);
    EXPECT_EQ(after.trimmedRow(23), "");

    Planner acted;
    // Row 23 is blank after the warning, yet the program is already reading menu letters again, so
    // B opens its dialog at once.
    acted.type("a\rB");
    EXPECT_EQ(acted.start(), -1);
    EXPECT_EQ(acted.trimmedRow(23).substr(0, 16), "Old TAS CRUISE =");
}

// The lowercase q asks the question straight away, without the UPPERcase warning that other
// lowercase letters bring.
TEST(ConfirmQuit, AsksAndEndsOnlyOnYes) {
    Planner asked;
    asked.type("q");
    EXPECT_EQ(asked.start(), -1);
    EXPECT_EQ(asked.trimmedRow(12), "                             QUIT PROGRAM? (Y/N)");

    Planner no;
    no.type("qn");
    EXPECT_EQ(no.start(), -1);
    // Declining has to restore all 24 rows, since the question is drawn over the menu.
    EXPECT_EQ(no.rows(1, 24), sampleScreen);

    // Both cases of the answer count. A confirmed quit returns 0, clears the question and leaves
    // the console in its normal colours, where the other tests end with -1.
    for (char yes : {'Y', 'y'}) {
        Planner quit;
        quit.key(pc::keys::ctrlQ).key(yes);
        EXPECT_EQ(quit.start(), 0);
        EXPECT_EQ(quit.trimmedRow(12), "");
        EXPECT_EQ(quit.console.colours(), pc::normalColours);
    }
}

// Only OTHER.APL is written here; SAMPLE.APL is there already, because Planner provides it. The
// first planner reads the list itself, the second picks a file from it.
TEST(AirplaneFileList, ListsTheFilesAndSelectsOne) {
    Planner pc;
    AirplaneProfile other = newAirplaneProfile("OTHER.APL");
    other.figures.tasCruise = 140;
    other.toggles = {"OFF", "OFF", "OFF", "ON", "OFF", "ON"};
    pc.writeFile(pc.here() / "OTHER.APL", airplaneFileBytes(other, "OTHER.APL"));
    pc.type("L");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 10),
              (std::vector<std::string>{
                  "",
                  "Airplane files:",
                  "OTHER   .APL      SAMPLE  .APL",
                  "",
                  "                        Present Airplane file in use: SAMPLE.APL",
                  "                             Start-up (default) file: SAMPLE.APL",
                  "",
                  " <S>elect an Airplane file to use in Flight Plan",
                  " <E>dit Airplane files or designate a Start-up (default) file",
                  " <ESC>ape to PRIMARY DEFAULTS screen",
              }));
    // The text in front of the name on row 5 takes 54 columns, so column 55 is the first letter of
    // SAMPLE.APL, which is shown reversed.
    EXPECT_EQ(pc.page().at(5, 55).colours, pc::reverseColours);

    Planner selected;
    selected.writeFile(selected.here() / "OTHER.APL", airplaneFileBytes(other, "OTHER.APL"));
    // The name is typed in lowercase and without its extension and still finds OTHER.APL. The
    // figures then come from that file: 140 knots times 1.15 is 161.0 Mph.
    selected.type("LSother\r");
    EXPECT_EQ(selected.start(), -1);
    EXPECT_EQ(selected.trimmedRow(2).substr(0, 11), "  OTHER.APL");
    EXPECT_EQ(selected.trimmedRow(9).substr(0, 30), " <B> TAS  CRUISE = 140.0/161.0");
}

// The string literal below is split after \x1D on purpose: C and D are hexadecimal digits, so in
// one piece they would be read as part of the escape and the name would change.
TEST(PrimaryDefaults, AnAirplaneNameFromAFileShowsEveryByteAsItsGlyph) {
    // A first line holding the bell and the cursor-left codes: shown, not acted on.
    const std::string bytes = "AB\x07\x1D"
                              "CD\r 80  118  650  500  53  1.4  .175  .14  .1 \r"
                              "ON\rON\rON\rOFF\rON\rOFF\r\n";
    Planner pc;
    pc.writeFile(pc.here() / "SAMPLE.APL", bytes);
    EXPECT_EQ(pc.start(), -1);
    // Six bytes give six cells, although two of the glyphs take several bytes in the expected
    // text. With the two leading blanks the name ends at column 8, and 14 more blanks bring the
    // box to column 23 as usual.
    EXPECT_EQ(pc.trimmedRow(2), "  AB•↔CD" + std::string(14, ' ') +
                                    "║*** PRIMARY  DEFAULTS ***║    Wind toggle is (OFF)");
    // The bell code appears as a glyph and must not ring as well.
    EXPECT_EQ(pc.backend.bells, 0);

    Planner listed;
    listed.writeFile(listed.here() / "SAMPLE.APL", bytes);
    listed.type("L");
    EXPECT_EQ(listed.start(), -1);
    EXPECT_EQ(listed.trimmedRow(5), "                        Present Airplane file in use: AB•↔CD");
    EXPECT_EQ(listed.backend.bells, 0);
}

// Two blanks and a name of 20 characters end at column 22, the last width that leaves column 23
// free. The name used here has 25 characters and ends at column 27.
TEST(PrimaryDefaults, ANameLongerThanTwentyPushesTheScreenDownOneRow) {
    // Column 23 is already passed, so the box heading starts on the next row and the rows
    // after it follow one row lower; only the prompt and the bar are placed by their number.
    const std::string name = "A-VERY-LONG-AIRPLANE-NAME";
    Planner pc;
    // substr(10) drops the ten characters of SAMPLE.APL from the demo file, so the long name takes
    // their place on the first line and the rest of the file stays as it was.
    pc.writeFile(pc.here() / "SAMPLE.APL", name + testing::demoFile("SAMPLE.APL").substr(10));
    EXPECT_EQ(pc.start(), -1);
    // The old row 2 is split in two: the name alone, then the box heading after 22 blanks. The
    // first 22 bytes of that row are ASCII, so cutting at byte 22 is also cutting at column 22.
    std::vector<std::string> expected = {sampleScreen[0], "  " + name,
                                         std::string(22, ' ') + sampleScreen[1].substr(22)};
    // Sample rows 3 to 21 land on rows 4 to 22. The blank row 22 has no place left, because the
    // prompt stays on row 23.
    expected.insert(expected.end(), sampleScreen.begin() + 2, sampleScreen.begin() + 21);
    EXPECT_EQ(pc.rows(1, 22), expected);
    EXPECT_EQ(pc.trimmedRow(23), "...Choice: ?");
    EXPECT_EQ(pc.row(25), sampleBar);
}

TEST(PrimaryDefaults, TheFuelUnitSwitchRewritesTheSentenceWhereALongNamePutIt) {
    const std::string name = "A-VERY-LONG-AIRPLANE-NAME";
    Planner pc;
    pc.writeFile(pc.here() / "SAMPLE.APL", name + testing::demoFile("SAMPLE.APL").substr(10));
    pc.key(pc::keys::ctrlF);
    EXPECT_EQ(pc.start(), -1);
    // Row 6 now holds the <ESC> sentence. A switch that wrote to a fixed row 6 would destroy it
    // and leave the old fuel sentence on row 7.
    EXPECT_EQ(pc.trimmedRow(6), sampleScreen[4]);
    EXPECT_EQ(pc.trimmedRow(7),
              "       Enter all speeds in KNOTS, fuel in POUNDS (^F for GALLONS)");
}

// An airplane file whose nine figures all hold the same value, as the start-up airplane.
void startWithFigures(pc::testing::ScriptedMachine& pc, const std::string& figure) {
    // The file is built in the order in which it is read: the name, one line with the nine
    // figures, then six toggles, with a carriage return after each part.
    std::string bytes = "HUGE.APL\r";
    for (int i = 0; i < 9; ++i)
        bytes += " " + figure + " ";
    pc.writeFile(pc.here() / "HUGE.APL", bytes + "\rON\rON\rON\rOFF\rON\rOFF\r\n");
    // DEFAULT.DAT names the airplane that is loaded at the start, so HUGE.APL is in use without a
    // key being spent on selecting it.
    pc.writeFile(pc.here() / "DEFAULT.DAT", "HUGE.APL\r\n");
}

// Figures too wide for their fields take the overflow form; no row passes column 80 (a note
// that would is left out), so nothing wraps and the title stays on rows 1 to 3. A product
// beyond the range of a float shows dashes.
TEST(PrimaryDefaults, FiguresTooWideForTheirFieldsKeepEveryRowOnTheScreen) {
    struct Case {
        const char* figure;
        std::vector<std::string> rows; // 8 to 16
    };
    // 9999999999 is held as the float 1E+10, so Mph gives 1.15E+10 and pounds 6E+10. Burn rates
    // are held per minute, so times 60 they show 6E+11, and 3.6E+12 in pounds. For -2.912345E38
    // the Mph figure still fits a float, but six times the value does not, hence the dashes. Its
    // climb-rate row with the note is 79 columns long and keeps it; the descent-rate row would be
    // 81 and loses it.
    const Case cases[] = {
        {"9999999999",
         {" <A> TAS   CLIMB = %1E+10/%1.15E+10 (Kts/Mph)   ...Average value for climb",
          " <B> TAS  CRUISE = %1E+10/%1.15E+10 (Kts/Mph)   ...Value for planned altitude",
          " <C> RATEofCLIMB =%1E+10         (Fpm)       ...Average value for climb",
          " <D> RATEofDSCNT =%1E+10         (Fpm)       ...Average value for descent",
          " <E> FUELonBOARD = %1E+10/ %6E+10 (Gal/Lbs)   ...Fuel at blocks",
          " <F> FUEL   TAXI =  %1E+10/%6E+10 (Gal/Lbs)   ...Fuel used for taxi only",
          " <G> BURN  CLIMB = %6E+11/%3.6E+12 (Gph/Pph)   ...Average value for climb",
          " <H> BURN CRUISE = %6E+11/%3.6E+12 (Gph/Pph)   ...Value for planned altitude",
          " <I> BURN  DSCNT = %6E+11/%3.6E+12 (Gph/Pph)   ...For descent @ cruise speed"}},
        {"-2.912345E38",
         {" <A> TAS   CLIMB = %-2.912345E+38/%-3.349197E+38 (Kts/Mph)",
          " <B> TAS  CRUISE = %-2.912345E+38/%-3.349197E+38 (Kts/Mph)",
          " <C> RATEofCLIMB =%-2.912345E+38         (Fpm)       ...Average value for climb",
          " <D> RATEofDSCNT =%-2.912345E+38         (Fpm)",
          " <E> FUELonBOARD = %-2.912345E+38/---.- (Gal/Lbs)   ...Fuel at blocks",
          " <F> FUEL   TAXI =  %-2.912345E+38/---.- (Gal/Lbs)   ...Fuel used for taxi only",
          " <G> BURN  CLIMB = ---.-/---.- (Gph/Pph)   ...Average value for climb",
          " <H> BURN CRUISE = ---.-/---.- (Gph/Pph)   ...Value for planned altitude",
          " <I> BURN  DSCNT = ---.-/---.- (Gph/Pph)   ...For descent @ cruise speed"}},
    };
    for (const Case& c : cases) {
        // A bare machine replaces Planner here so that the test decides which files exist at the
        // start. The one blank queued below passes the title panel.
        pc::testing::ScriptedMachine pc;
        startWithFigures(pc, c.figure);
        pc.key(' ');
        EXPECT_EQ(pc.run(runPlanner), -1) << c.figure;
        // If any row had wrapped, the screen would have moved and the top of the box would no
        // longer be on row 1.
        EXPECT_EQ(pc.trimmedRow(1), sampleScreen[0]) << c.figure;
        EXPECT_EQ(pc.trimmedRow(2).substr(0, 12), "  HUGE.APL  ") << c.figure;
        EXPECT_EQ(pc.rows(8, 16), c.rows) << c.figure;
        EXPECT_EQ(pc.trimmedRow(18), "Enter letter to change (or)...") << c.figure;
    }
}

// The typed name is echoed right behind the colon and reported with .APL added. The second planner
// answers the message with a blank and leaves the list with <ESC>, to show that the old airplane
// and its figures are untouched.
TEST(AirplaneFileList, AMissingNameIsReportedAndTheAirplaneStays) {
    Planner pc;
    pc.type("LSNOPE\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(12), " Enter Airplane file to use:NOPE");
    EXPECT_EQ(pc.trimmedRow(13),
              "                            NOPE.APL NOT FOUND  ...any key to continue");
    EXPECT_EQ(pc.backend.bells, 1);

    Planner back;
    back.type("LSNOPE\r ");
    back.key(pc::keys::escape);
    EXPECT_EQ(back.start(), -1);
    EXPECT_EQ(back.rows(1, 24), sampleScreen);
}

TEST(AirplaneFileList, WithoutFilesSaysSo) {
    pc::testing::ScriptedMachine pc;
    // With no files at all there are two waits before the menu, the title panel and the
    // explanation of the missing start-up file, so two blanks come before the L.
    pc.key(' ').key(' ').type("L");
    EXPECT_EQ(pc.run(runPlanner), -1);
    EXPECT_EQ(pc.trimmedRow(4), "No .APL files found--select <E>dit to create an airplane file");
    // The choices are still offered when there is nothing to select. The single message line takes
    // the place of the list, which puts them on row 7 instead of row 8.
    EXPECT_EQ(pc.trimmedRow(7), " <S>elect an Airplane file to use in Flight Plan");
}

// The comparison covers all 24 rows, so the fuel sentence on row 6 has to read GALLONS again as it
// did before the list was opened.
TEST(AirplaneFileList, EscapePutsBackTheFuelUnitOfBeforeTheList) {
    Planner pc;
    pc.type("L").key(pc::keys::escape);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 24), sampleScreen);
}

} // namespace
} // namespace corvella
