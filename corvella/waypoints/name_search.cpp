/*
 * Lets the user choose a file, type a text and page through the matching lines in a framed box.
 * nameSearch repeats whole searches until one is left; searchFile opens the file, asks for the
 * text and scans chunk by chunk, passing each match to a MatchBox through a callback. When the
 * callback returns false at a pause the scan stops, and <ESC> is also polled between chunks. No
 * match is returned to the caller: the lines are there to be read.
 */
#include "corvella/waypoints/name_search.h"

#include <array>
#include <optional>
#include <string>

#include "corvella/waypoints/name_search_reader.h"
#include "pc/cp437.h"
#include "pc/lineentry.h"

namespace corvella {

using namespace pc::literals;

namespace {

constexpr int promptRow = 16;
constexpr int hintRow = 24;
constexpr int firstMatchRow = 18;
constexpr int boxRows = 5;
// With a border on each side a row of the box takes 79 columns, one less than the screen has, so
// drawing it does not wrap.
constexpr std::size_t boxWidth = 77;
// Names are shown cut to the longest name a PC file can have, so that no message runs off its
// row.
constexpr std::size_t shownNameLength = 12;

void blankAt(pc::Console& console, int row, int column, int count) {
    console.locate(row, column);
    console.blank(count);
}

void blankPromptAndHintRows(pc::Console& console) {
    blankAt(console, promptRow, 1, 78);
    blankAt(console, hintRow, 1, 78);
}

void drawFileChoice(pc::Console& console) {
    console.locate(promptRow, 2);
    console.print("Search which file? <W>EST, <M>ID, <E>AST or <RET>urn to enter filename");
    console.locate(17, 1);
    console.print("╔"_cp);
    for (std::size_t i = 0; i < boxWidth; ++i)
        console.print("═"_cp);
    console.print("╗"_cp);
    for (int row = firstMatchRow; row < firstMatchRow + boxRows; ++row) {
        console.locate(row, 1);
        console.print("║"_cp);
        console.blank(static_cast<int>(boxWidth));
        console.print("║"_cp);
    }
    console.locate(23, 1);
    console.print("╚"_cp);
    for (std::size_t i = 0; i < boxWidth; ++i)
        console.print("═"_cp);
    console.print("╝"_cp);
}

// A line typed at the cursor that never runs past the end of its row.
std::string typeToEndOfRow(pc::Console& console) {
    // After the filename prompt the cursor stands at column 27, which allows 53 characters and
    // leaves column 80 free.
    return pc::typeLine(console, static_cast<std::size_t>(pc::screenColumns - console.column()));
}

// The file the key chooses, or nothing when the search is left.
std::optional<std::string> chooseFile(pc::Console& console) {
    pc::Key key = console.waitAnyKey();
    if (key.is(pc::keys::escape)) return std::nullopt;
    if (key.is('W') || key.is('w')) return "WEST";
    if (key.is('M') || key.is('m')) return "MID";
    if (key.is('E') || key.is('e')) return "EAST";
    // These two files can be chosen although the prompt does not list their keys.
    if (key.is('U') || key.is('u')) return "US";
    if (key.is('Y') || key.is('y')) return "YOURDATA";
    // Any other key leads here, not just <RET>, and it does not become part of the filename.
    blankAt(console, promptRow, 2, 71);
    console.locate(promptRow, 2);
    console.print("Enter filename to search:");
    std::string name = typeToEndOfRow(console);
    if (name.empty()) return std::nullopt;
    return name;
}

void showNotFound(pc::Console& console, const std::string& shownName) {
    blankAt(console, promptRow, 1, 78);
    console.locate(promptRow, 2);
    console.printGlyphs(shownName);
    console.print(" NOT FOUND, any key TO CONTINUE");
    console.blank(32);
    for (int row = 17; row <= 24; ++row)
        blankAt(console, row, 1, 79);
    console.waitAnyKey();
}

std::string askSearchText(pc::Console& console, const std::string& shownName) {
    for (;;) {
        blankAt(console, promptRow, 2, 71);
        console.locate(promptRow, 2);
        console.print("Enter characters to find in ");
        console.printGlyphs(shownName);
        console.print(" (use UPPERcase):   ");
        console.cursorLeft(3);
        std::string text = typeToEndOfRow(console);
        // Shorter texts are refused with a beep, and the prompt is drawn anew to wipe them.
        if (text.size() >= 2) return text;
        console.beep();
    }
}

void showSearching(pc::Console& console) {
    // The text covers columns 67 to 78; pause and endOfFile blank the same 12 places, so the three
    // must change together.
    console.locate(promptRow, 67);
    console.print("...searching");
}

// The five rows of the box: the first five matches fill them; from the sixth on the rows
// scroll, and after each five new matches the user is asked for <RET>.
class MatchBox {
  public:
    explicit MatchBox(pc::Console& console) : console_(console) {}

    // False when the user leaves the search at a pause.
    bool show(std::string_view line) {
        // A copy is kept because later scrolls print the line again, when the view may no longer
        // be valid.
        std::string cut(line.substr(0, boxWidth));
        if (shown_ < boxRows) {
            console_.locate(firstMatchRow + shown_, 2);
            console_.printGlyphs(cut);
            rows_[shown_++] = std::move(cut);
            return true;
        }
        // The pause comes before the scroll, so the user can still read the oldest row, and a
        // match that arrives as the search is left is not shown.
        if (pauseCounter_ == boxRows && !pause()) return false;
        for (int i = 0; i + 1 < boxRows; ++i)
            rows_[i] = std::move(rows_[i + 1]);
        rows_[boxRows - 1] = std::move(cut);
        for (int i = 0; i < boxRows; ++i) {
            // Each row is blanked first, since the line moving in may be shorter than the one it
            // replaces.
            blankAt(console_, firstMatchRow + i, 2, static_cast<int>(boxWidth));
            console_.locate(firstMatchRow + i, 2);
            console_.printGlyphs(rows_[i]);
        }
        ++pauseCounter_;
        return true;
    }

  private:
    // Any key but <ESC> goes on as <RET> does.
    bool pause() {
        console_.locate(hintRow, 62);
        console_.print("<RET>urn for more");
        blankAt(console_, promptRow, 67, 12);
        if (console_.waitAnyKey().is(pc::keys::escape)) return false;
        pauseCounter_ = 0;
        blankAt(console_, hintRow, 62, 17);
        showSearching(console_);
        return true;
    }

    pc::Console& console_;
    std::array<std::string, boxRows> rows_;
    int shown_ = 0;
    // Starting at five makes match 6 pause at once. The pause sets it to 0, matches 6 to 10 raise
    // it to 5 again, and match 11 brings the next pause.
    int pauseCounter_ = boxRows;
};

enum class AfterFile { leave, searchAgain };

AfterFile endOfFile(pc::Console& console, const std::string& shownName) {
    // The stop hint is cleared first so that none of it shows between the two texts.
    blankAt(console, hintRow, 1, 78);
    console.locate(hintRow, 2);
    console.print("End of ");
    console.printGlyphs(shownName);
    console.print(" encountered...");
    console.moveToColumn(35);
    console.print("<ESC>ape to quit...      <?> to search again");
    blankAt(console, promptRow, 67, 12);
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (key.is(pc::keys::escape)) return AfterFile::leave;
        if (key.is('?')) return AfterFile::searchAgain;
    }
}

AfterFile searchFile(pc::Console& console, const pc::Disk& disk, const std::string& name) {
    // The cut name is for messages only; the file is looked for under the full name.
    const std::string shownName = name.substr(0, shownNameLength);
    console.locate(firstMatchRow, 2);
    NameSearchReader reader;
    std::optional<std::filesystem::path> path = disk.findHereThenB(name);
    // A file that is not found and one that cannot be opened get the same message, before any
    // search text is asked for.
    if (!path || !reader.open(*path)) {
        showNotFound(console, shownName);
        return AfterFile::leave;
    }
    reader.setSearchText(askSearchText(console, shownName));
    showSearching(console);
    console.locate(hintRow, 30);
    console.print("<ESC>ape to stop search");
    console.locate(firstMatchRow, 2);

    MatchBox box(console);
    auto onMatch = [&box](std::string_view line) { return box.show(line); };
    for (;;) {
        ChunkEnd end = reader.scanNextChunk(onMatch);
        if (end == ChunkEnd::stopped) return AfterFile::leave;
        // Tested before the end of the file, so <ESC> pressed during the last chunk leaves at once
        // without the closing question.
        if (console.keyIfPressed().is(pc::keys::escape)) return AfterFile::leave;
        if (end == ChunkEnd::endOfFile) return endOfFile(console, shownName);
    }
}

} // namespace

void nameSearch(pc::Console& console, const pc::Disk& disk) {
    for (;;) {
        blankPromptAndHintRows(console);
        drawFileChoice(console);
        std::optional<std::string> name = chooseFile(console);
        // The test for a missing name must come first, because the call beside it reads the name.
        if (!name || searchFile(console, disk, *name) == AfterFile::leave) break;
    }
    // Only the prompt and hint rows are cleared. After <ESC> the box stays on the screen with its
    // matches, so they can still be read once the search is over.
    blankPromptAndHintRows(console);
}

} // namespace corvella
