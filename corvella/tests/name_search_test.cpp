/*
 * Plays the search for a waypoint by name, from the prompt for an identifier that was not found to
 * the return there. A file is chosen, a text typed, and matching lines fill a box of five rows
 * that pauses when a further match has no room. Tests write their name files and queue their keys
 * before start() plays them; -1 means that the script ran out with the program still waiting.
 * After a chunk the search polls the keyboard, so a script needs an idle poll there to reach the
 * end-of-file row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finding_fixture.h"

namespace corvella {
namespace {

using testing::at;
using testing::FindingSession;

// Names three files only; the keys U and Y work as well without being offered.
const std::string choicePrompt =
    " Search which file? <W>EST, <M>ID, <E>AST or <RET>urn to enter filename";
// The edge is three bytes long in UTF-8, so it is appended as a string 77 times; std::string(77,
// c) repeats single bytes only.
const std::string boxTop = "╔" + [] {
    std::string edge;
    for (int i = 0; i < 77; ++i)
        edge += "═";
    return edge;
}() + "╗";
// Cuts the three-byte corner off both ends of boxTop and keeps the 77 edges between. It must stay
// below boxTop, as constants of one file are set up in the order they are defined.
const std::string boxBottom = "╚" + boxTop.substr(3, boxTop.size() - 6) + "╝";
const std::string emptyBoxRow = "║" + std::string(77, ' ') + "║";
const std::string stopHint = at("", 30, "<ESC>ape to stop search");
const std::string correctPrompt = "           ▒▒▒▒▒<--Enter correct waypoint or \"?\" to search";

// Pads by bytes, so the line must be plain ASCII of at most 77 characters. A longer one would make
// the unsigned subtraction wrap and the string constructor throw.
std::string boxRow(const std::string& line) {
    return "║" + line + std::string(77 - line.size(), ' ') + "║";
}

std::string endOfFileRow(const std::string& name) {
    return at(" End of " + name + " encountered...", 35,
              "<ESC>ape to quit...      <?> to search again");
}

std::string searchingRow(const std::string& name, const std::string& text) {
    return at(" Enter characters to find in " + name + " (use UPPERcase):" + text, 67,
              "...searching");
}

// Lines of a name file, each ending with CR LF.
std::string nameFile(const std::vector<std::string>& lines) {
    std::string file;
    for (const std::string& line : lines)
        file += line + "\r\n";
    return file;
}

// Six airports of a fictional region, one line each, and one line that is no match.
const std::vector<std::string> sixAirports = {
    "0A1  AIRPORT    ALPHA FIELD",   "0A2  AIRPORT    BRAVO FIELD", "0A3  AIRPORT    CHARLIE FIELD",
    "0B0  HELIPORT   NOWHERE",       "0A4  AIRPORT    DELTA FIELD", "0A5  AIRPORT    ECHO FIELD",
    "0A6  AIRPORT    FOXTROT FIELD",
};

// The route ABC ZZZ ABC: ZZZ is not found, and <S> opens the search.
struct SearchSession : FindingSession {
    // These keys are queued ahead of the test's own. Nothing runs before start(), so the name
    // files can still be written after construction.
    SearchSession() { type("\rABC\rZZZ\rABC\r\rS"); }
    // The search text typed, then the one poll after the file's single chunk.
    SearchSession& find(const std::string& text) {
        type(text + "\r");
        // The poll finds no key and the search goes on to the end-of-file row. Without it the
        // script would end at the poll, with the searching hint still on screen.
        idle(1);
        return *this;
    }
};

TEST(NameSearch, ShowsTheFileChoiceAndTheBox) {
    SearchSession pc;
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(15), "");
    EXPECT_EQ(pc.trimmedRow(16), choicePrompt);
    // The box takes rows 17 to 23, which leaves rows 18 to 22 for matches.
    EXPECT_EQ(pc.trimmedRow(17), boxTop);
    for (int row = 18; row <= 22; ++row)
        EXPECT_EQ(pc.trimmedRow(row), emptyBoxRow) << "row " << row;
    EXPECT_EQ(pc.trimmedRow(23), boxBottom);
    EXPECT_EQ(pc.trimmedRow(24), "");
}

TEST(NameSearch, EachFileKeyNamesItsFileAndAnyOtherAsksForAName) {
    struct Case {
        char key;
        const char* name;
    };
    const Case cases[] = {{'W', "WEST"},     {'w', "WEST"},    {'M', "MID"}, {'m', "MID"},
                          {'E', "EAST"},     {'e', "EAST"},    {'U', "US"},  {'u', "US"},
                          {'Y', "YOURDATA"}, {'y', "YOURDATA"}};
    for (const Case& c : cases) {
        SearchSession pc;
        // Found on drive B: when the current directory has none.
        pc.writeFile(pc.driveB() / c.name, "0A1  AIRPORT\r\n");
        pc.key(c.key);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(16),
                  std::string(" Enter characters to find in ") + c.name + " (use UPPERcase):")
            << c.key;
        // The prompt is 46 characters long without the name, so input starts at column 47 plus the
        // name's length: 51 for WEST, 49 for US.
        EXPECT_EQ(pc.backend.cursor.column, 47 + static_cast<int>(std::string(c.name).size()));
    }

    SearchSession asked;
    asked.key('X');
    EXPECT_EQ(asked.start(), -1);
    EXPECT_EQ(asked.trimmedRow(16), " Enter filename to search:");
    // The prompt is 26 characters long and input follows it directly.
    EXPECT_EQ(asked.backend.cursor.column, 27);
}

TEST(NameSearch, WhileSearchingRowsSixteenAndTwentyFourShowTheHints) {
    SearchSession pc;
    pc.writeFile(pc.driveB() / "WEST", nameFile({"0A1  AIRPORT"}));
    pc.type("WAIRPORT\r"); // the script ends at the poll after the chunk
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(16), searchingRow("WEST", "AIRPORT"));
    // The match is in the box before the end of the file is announced.
    EXPECT_EQ(pc.trimmedRow(18), boxRow("0A1  AIRPORT"));
    EXPECT_EQ(pc.trimmedRow(24), stopHint);
}

TEST(NameSearch, ExactlyFiveMatchesFillTheBoxWithoutAPause) {
    SearchSession pc;
    std::vector<std::string> lines = sixAirports;
    // Takes away the sixth airport: five matches remain, with the heliport line between the third
    // and the fourth.
    lines.pop_back();
    pc.writeFile(pc.driveB() / "WEST", nameFile(lines));
    pc.key('W');
    pc.find("AIRPORT");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(16), " Enter characters to find in WEST (use UPPERcase):AIRPORT");
    EXPECT_EQ(pc.trimmedRow(18), boxRow(lines[0]));
    EXPECT_EQ(pc.trimmedRow(19), boxRow(lines[1]));
    EXPECT_EQ(pc.trimmedRow(20), boxRow(lines[2]));
    EXPECT_EQ(pc.trimmedRow(21), boxRow(lines[4]));
    EXPECT_EQ(pc.trimmedRow(22), boxRow(lines[5]));
    // The end-of-file row stands where the pause would show its hint, so a full box alone does not
    // cause a pause.
    EXPECT_EQ(pc.trimmedRow(24), endOfFileRow("WEST"));
}

TEST(NameSearch, TheSixthMatchPausesAndReturnScrollsItIn) {
    SearchSession paused;
    paused.writeFile(paused.driveB() / "WEST", nameFile(sixAirports));
    paused.type("WAIRPORT\r");
    EXPECT_EQ(paused.start(), -1);
    EXPECT_EQ(paused.trimmedRow(16), " Enter characters to find in WEST (use UPPERcase):AIRPORT");
    EXPECT_EQ(paused.trimmedRow(18), boxRow(sixAirports[0]));
    // The pause comes before the sixth match is drawn, so the last row still holds the fifth,
    // which is entry 5 because the heliport is skipped.
    EXPECT_EQ(paused.trimmedRow(22), boxRow(sixAirports[5]));
    EXPECT_EQ(paused.trimmedRow(24), at(stopHint, 62, "<RET>urn for more"));

    SearchSession going;
    going.writeFile(going.driveB() / "WEST", nameFile(sixAirports));
    // The second return answers the pause. The box then moves up by one row and the sixth match
    // takes row 22.
    going.type("WAIRPORT\r\r");
    going.idle(1);
    EXPECT_EQ(going.start(), -1);
    EXPECT_EQ(going.trimmedRow(18), boxRow(sixAirports[1]));
    EXPECT_EQ(going.trimmedRow(19), boxRow(sixAirports[2]));
    EXPECT_EQ(going.trimmedRow(20), boxRow(sixAirports[4]));
    EXPECT_EQ(going.trimmedRow(21), boxRow(sixAirports[5]));
    EXPECT_EQ(going.trimmedRow(22), boxRow(sixAirports[6]));
    EXPECT_EQ(going.trimmedRow(24), endOfFileRow("WEST"));
}

TEST(NameSearch, AfterEachFiveNewMatchesTheSearchWaitsAgain) {
    std::vector<std::string> lines;
    // Eleven matches give two pauses: one before match 6 and one before match 11. With a single
    // key to go on, the run stops at the second, showing 6 to 10.
    for (int i = 1; i <= 11; ++i)
        lines.push_back("MATCH " + std::to_string(i));
    // Any key but <ESC> at the pause goes on as <RET> does.
    for (const char* goOn : {"\r", "x"}) {
        SearchSession pc;
        pc.writeFile(pc.driveB() / "WEST", nameFile(lines));
        pc.type(std::string("WMATCH\r") + goOn);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(18), boxRow("MATCH 6")) << goOn;
        EXPECT_EQ(pc.trimmedRow(22), boxRow("MATCH 10")) << goOn;
        // Index 61 is column 62. Comparing to the end of the row also shows that nothing else
        // follows the hint.
        EXPECT_EQ(pc.row(24).substr(61), "<RET>urn for more  ") << goOn;
        // The searching hint starts at column 67, index 66, and is wiped for the pause.
        EXPECT_EQ(pc.row(16).substr(66), std::string(14, ' ')) << goOn;
    }
}

TEST(NameSearch, EscapeAtThePauseLeavesAndTheSameIdentifierIsLookedUpAgain) {
    SearchSession pc;
    pc.writeFile(pc.driveB() / "WEST", nameFile(sixAirports));
    pc.type("WAIRPORT\r");
    pc.key(pc::keys::escape);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(15), "Waypoint * ZZZ   * not found.");
    EXPECT_EQ(pc.trimmedRow(16), "Do you wish to <C>orrect entry, <E>nter coordinates, "
                                 "<R>estart, or <S>earch?");
    // The matches stay in view while the user decides.
    EXPECT_EQ(pc.trimmedRow(18), boxRow(sixAirports[0]));
    EXPECT_EQ(pc.trimmedRow(22), boxRow(sixAirports[5]));
    EXPECT_EQ(pc.trimmedRow(24), "");
    // The identifier keeps its place in the route, padded to four characters.
    EXPECT_EQ(pc.slot(2).ident, "ZZZ ");
}

TEST(NameSearch, AtTheEndOfTheFileQuestionMarkChoosesAgainAndEscapeLeaves) {
    SearchSession again;
    again.writeFile(again.driveB() / "WEST", nameFile(sixAirports));
    again.key('W');
    again.find("HELIPORT");
    // At the end of the file x does nothing, unlike at the pause, where it goes on. The question
    // mark then starts over with an empty box.
    again.type("x?");
    EXPECT_EQ(again.start(), -1);
    EXPECT_EQ(again.trimmedRow(16), choicePrompt);
    EXPECT_EQ(again.trimmedRow(18), emptyBoxRow);
    EXPECT_EQ(again.trimmedRow(24), "");

    SearchSession left;
    left.writeFile(left.driveB() / "WEST", nameFile(sixAirports));
    left.key('W');
    left.find("HELIPORT");
    left.key(pc::keys::escape);
    EXPECT_EQ(left.start(), -1);
    EXPECT_EQ(left.trimmedRow(15), "Waypoint * ZZZ   * not found.");
    // Leaving with escape keeps the match in view, while choosing again clears it.
    EXPECT_EQ(left.trimmedRow(18), boxRow(sixAirports[3]));
    EXPECT_EQ(left.trimmedRow(24), "");
}

TEST(NameSearch, AFileFoundInNeitherPlaceShowsTheNotFoundLine) {
    // WEST does exist in the current directory, yet the two names that reach it by a path are not
    // found. The message repeats the name as typed, in its own case.
    for (const char* typed : {"NOSUCH", "./WEST", "nosuch", "../here/WEST"}) {
        SearchSession pc;
        pc.writeFile(pc.here() / "WEST", nameFile(sixAirports));
        pc.type(std::string("X") + typed + "\r");
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(16), std::string(" ") + typed + " NOT FOUND, any key TO CONTINUE")
            << typed;
        for (int row = 17; row <= 24; ++row)
            EXPECT_EQ(pc.trimmedRow(row), "") << typed << " row " << row;
    }

    SearchSession leaving;
    // The space is the any key; it leads back to the question about ZZZ.
    leaving.type("XNOSUCH\r ");
    EXPECT_EQ(leaving.start(), -1);
    EXPECT_EQ(leaving.trimmedRow(15), "Waypoint * ZZZ   * not found.");
    EXPECT_EQ(leaving.trimmedRow(16), "Do you wish to <C>orrect entry, <E>nter coordinates, "
                                      "<R>estart, or <S>earch?");
}

TEST(NameSearch, TheCurrentDirectoryComesBeforeDriveB) {
    SearchSession pc;
    // The small letters are deliberate: the key W asks for WEST, and the name is matched without
    // regard to case.
    pc.writeFile(pc.here() / "west", "HERE AIRPORT\r\n");
    pc.writeFile(pc.driveB() / "WEST", "DRIVE B AIRPORT\r\n");
    pc.key('W');
    pc.find("AIRPORT");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(18), boxRow("HERE AIRPORT"));
    // One match only, so the file on drive B is not searched in addition.
    EXPECT_EQ(pc.trimmedRow(19), emptyBoxRow);
}

TEST(NameSearch, ATextWithACommaIsSearchedAsTyped) {
    SearchSession pc;
    // The second line has a blank in place of the comma. A text cut off at the comma would be
    // BARSTOW and match both lines.
    pc.writeFile(pc.driveB() / "WEST", nameFile({"00C  AIRPORT    NEAR BARSTOW, CA",
                                                 "00D  AIRPORT    NEAR BARSTOW  CA"}));
    pc.key('W');
    pc.find("BARSTOW, CA");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(18), boxRow("00C  AIRPORT    NEAR BARSTOW, CA"));
    EXPECT_EQ(pc.trimmedRow(19), emptyBoxRow);
    EXPECT_EQ(pc.trimmedRow(24), endOfFileRow("WEST"));
}

TEST(NameSearch, LowerCaseTextDoesNotFindUpperCaseNames) {
    SearchSession pc;
    pc.writeFile(pc.driveB() / "WEST", nameFile(sixAirports));
    pc.key('W');
    pc.find("airport");
    EXPECT_EQ(pc.start(), -1);
    for (int row = 18; row <= 22; ++row)
        EXPECT_EQ(pc.trimmedRow(row), emptyBoxRow) << "row " << row;
    // Shows that the file was read to its end, so the box is empty for lack of a match and not
    // because the search never ran.
    EXPECT_EQ(pc.trimmedRow(24), endOfFileRow("WEST"));
}

TEST(NameSearch, ATextOfFewerThanTwoCharactersBeepsAndAsksAgain) {
    SearchSession pc;
    pc.writeFile(pc.driveB() / "WEST", nameFile(sixAirports));
    pc.type("WA\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.backend.bells, 2); // the not-found beep and this one
    EXPECT_EQ(pc.trimmedRow(16), " Enter characters to find in WEST (use UPPERcase):");
    // Back at the first input column for a name of four letters, with the rejected A wiped from
    // the row.
    EXPECT_EQ(pc.backend.cursor.column, 47 + 4);
}

TEST(NameSearch, LongLinesAreCutAtTheBoxAndEveryByteShowsAsItsGlyph) {
    SearchSession pc;
    // The literal is split after \x01 because a hex escape takes in all hex digits that follow,
    // and 0A1 would become part of it.
    std::string line = "\x01"
                       "0A1 AIRPORT\x07\x1d" +
                       std::string(100, '-') + "END";
    pc.writeFile(pc.driveB() / "WEST", line + "\r\n");
    pc.key('W');
    pc.find("AIRPORT");
    EXPECT_EQ(pc.start(), -1);
    // The glyphs and the text take 1 + 11 + 2 = 14 columns, so 63 dashes fill the box to 77 and
    // END is cut off. boxRow() counts bytes and would not fit these glyphs.
    EXPECT_EQ(pc.trimmedRow(18), "║☺0A1 AIRPORT•↔" + std::string(63, '-') + "║");
    EXPECT_EQ(pc.trimmedRow(19), emptyBoxRow);
    // The one bell is the not-found beep; the 0x07 in the line is drawn and does not ring.
    EXPECT_EQ(pc.backend.bells, 1);
}

TEST(NameSearch, EscapeAfterAChunkStopsTheSearch) {
    SearchSession pc;
    // The match lies in the second chunk.
    pc.writeFile(pc.driveB() / "WEST",
                 std::string(12000, '.') + "\r\nZ AIRPORT\r\n" + std::string(100, '.') + "\r\n");
    pc.type("WAIRPORT\r");
    // Escape is the answer to the first poll, so the second chunk is not read and the box stays
    // empty.
    pc.key(pc::keys::escape);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(15), "Waypoint * ZZZ   * not found.");
    EXPECT_EQ(pc.trimmedRow(18), emptyBoxRow);
    EXPECT_EQ(pc.trimmedRow(24), "");
}

TEST(NameSearch, FromTheCorrectEntryPromptItReturnsThere) {
    FindingSession pc;
    pc.writeFile(pc.driveB() / "WEST", nameFile(sixAirports));
    // C opens the prompt for a correct entry, where A? starts the search although the question
    // mark is not the first character.
    pc.type("\rABC\rZZZ\rABC\r\rCA?\rWHELIPORT\r");
    pc.idle(1);
    pc.key(pc::keys::escape);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(15), correctPrompt);
    EXPECT_EQ(pc.trimmedRow(16), "");
    EXPECT_EQ(pc.trimmedRow(18), boxRow(sixAirports[3]));
    EXPECT_EQ(pc.trimmedRow(24), "");
    EXPECT_EQ(pc.backend.cursor.row, 15);
    // Column 12 is the start of the entry field, after the prompt's 11 blanks.
    EXPECT_EQ(pc.backend.cursor.column, 12);

    // The same session is run again with the whole script, this time going on after the escape to
    // show that the prompt still takes an entry.
    pc.type("\rABC\rZZZ\rABC\r\rCA?\rWHELIPORT\r");
    pc.idle(1);
    pc.key(pc::keys::escape);
    pc.type("MYPT\r");
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.reached, Screen::flightPlan);
    // The new identifier replaces ZZZ in its own slot and brings its coordinates, so the run can
    // finish on the flight plan.
    EXPECT_EQ(pc.slot(2).ident, "MYPT");
    EXPECT_EQ(pc.slot(2).latText, "48.000");
}

} // namespace
} // namespace corvella
