/*
 * Fills one route slot from a form on rows 17 to 24. The coordinates form runs first and either
 * settles the outcome or gives way to the direction form, which computes the position from the
 * previous slot. Both repeat the same steps: start the entry line, read the fields from left to
 * right, ask for confirmation and hand a confirmed position to accept. Frequency and elevation are
 * written to the slot as they are typed, and accept reads them from there; position and variation
 * are stored only after the "Y".
 */
#include "corvella/waypoints/manual_entry.h"

#include "corvella/waypoints/position_text.h"
#include "corvella/waypoints/user_data_file.h"
#include "corvella/waypoints/waypoint_grid.h"
#include "pc/blanks.h"
#include "pc/lineentry.h"
#include "pc/numbers.h"

namespace corvella {

namespace {

enum class Form { coordinates, direction };

// Whole rows: the confirmation question wraps into column 80.
void blankRows(pc::Console& console, int first, int last) {
    for (int row = first; row <= last; ++row) {
        console.locate(row, 1);
        console.blank(80);
    }
}

void drawInstructions(pc::Console& console, Form form, const Waypoint& previous,
                      const Waypoint& waypoint) {
    // Both variants put their column heading on row 22, directly above the entry line that
    // startEntryLine begins on row 23.
    blankRows(console, 17, 24);
    console.locate(18, 1);
    console.printLine(form == Form::coordinates
                          ? "   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)"
                          : "   Enter as Magnetic DIRECTION and DISTANCE (Nautical miles)");
    console.print("   --if no variation is entered, variation of ");
    console.reverse();
    console.printGlyphs(pc::withoutTrailingBlanks(previous.ident));
    console.normal();
    console.printLine(" will be used.");
    console.printLine("   Frequency & Elevation are optional.");
    if (form == Form::coordinates) {
        console.printLine("   Hit <RET> NOW to enter waypoint as Magnetic DIRECTION and DISTANCE.");
        console.print("WAYPOINT   LATITUDE   LONGITUDE   VARIATION   FREQUENCY   ELEVATION");
    } else {
        console.print("   DIRECTION is from ");
        console.reverse();
        console.printGlyphs(previous.ident);
        console.print(" to ");
        console.printGlyphs(waypoint.ident);
        console.normal();
        console.lineEnd();
        console.print("WAYPOINT   DIRECTION  DISTANCE    VARIATION   FREQUENCY   ELEVATION");
    }
}

struct KeyedText {
    std::string text;
    bool escaped = false;
};

// A field typed key by key. With emptyEnds false, <RET> on an empty
// text is refused with a beep.
KeyedText typeKeyByKey(pc::Console& console, bool emptyEnds) {
    KeyedText typed;
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (key.isExtended()) continue;
        if (key.is(pc::keys::escape)) {
            // Text typed before <ESC> is still in the result, so callers test escaped before they
            // use the text.
            typed.escaped = true;
            return typed;
        }
        if (key.is(pc::keys::enter)) {
            if (typed.text.empty() && !emptyEnds) {
                console.beep();
                continue;
            }
            return typed;
        }
        if (key.is(pc::keys::backspace)) {
            if (typed.text.empty()) continue;
            typed.text.pop_back();
            // Step back, overwrite with a blank, step back again: the cursor ends where the next
            // character belongs.
            console.cursorLeft();
            console.print(" ");
            console.cursorLeft();
        } else if (!fitsTypedField(key)) {
            console.beep();
        } else {
            typed.text += static_cast<char>(key.code);
            console.printGlyphs(typed.text.substr(typed.text.size() - 1));
        }
    }
}

std::string lineAt(pc::Console& console, int column) {
    console.moveToColumn(column);
    return pc::enterText(console, "? ");
}

// The variation typed at column 35, or the previous waypoint's when the line is empty.
float enterVariation(pc::Console& console, const Waypoint& previous) {
    std::string line = lineAt(console, 35);
    // Only an empty line takes over the previous variation; a typed 0 is a value of its own. The
    // value taken over is printed so that the user sees it before confirming.
    if (!line.empty()) return pc::numericValue(line);
    float variation = pc::numericValue(previous.varText);
    console.print(pc::plainNumber(variation));
    return variation;
}

// The plain number without its trailing blank, right-justified to at least 3 characters.
std::string variationText(float variation) {
    std::string text = pc::plainNumber(variation);
    text.pop_back();
    // A variation of -7 has two characters and gets one blank in front; longer texts are kept
    // whole.
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

void enterFrequencyAndElevation(pc::Console& console, Waypoint& waypoint) {
    std::string frequency = lineAt(console, 47);
    std::string elevation = lineAt(console, 59);
    // The added blanks and the cut bring usual entries to five characters: a frequency of 112
    // becomes "112  " and an elevation of 13 becomes "e13  ". An empty line gives dashes or blanks
    // of the same width.
    waypoint.freqText = frequency.empty() ? "-----" : (frequency + "  ").substr(0, 5);
    waypoint.elevText = elevation.empty() ? "     " : ("e" + elevation + "   ").substr(0, 5);
}

enum class Answer { yes, abort, again };

Answer confirm(pc::Console& console) {
    console.print("Are entries correct? (Y/N) or <ESC> to abort");
    // The question has 44 characters, so with 36 blanks it writes 80, the width of a row.
    console.blank(36);
    console.showCursor(false);
    pc::Key key = console.waitAnyKey();
    console.showCursor(true);
    // Only a capital Y confirms. Keys other than this and <ESC>, a small y among them, start the
    // entry line again.
    if (key.is('Y')) return Answer::yes;
    if (key.is(pc::keys::escape)) return Answer::abort;
    return Answer::again;
}

void accept(ProgramState& state, int slot, const LatLonTexts& position, float variation) {
    Waypoint& waypoint = state.route.waypoints[slot];
    waypoint.latText = position.latText;
    waypoint.lonText = position.lonText;
    waypoint.varText = variationText(variation);
    // The first character of the elevation is dropped because it is the "e" put there for the
    // slot, or a blank when no elevation was typed. The text is never empty here, as
    // enterFrequencyAndElevation has just filled it.
    UserWaypointEntry entry{waypoint.ident,   waypoint.latText,  waypoint.lonText,
                            waypoint.varText, waypoint.freqText, waypoint.elevText.substr(1)};
    // The slot is already filled at this point, so an entry that does not fit the file still
    // counts for the route.
    if (fitsUserFile(entry)) state.pendingUserWaypoints.queue(std::move(entry));
}

void startEntryLine(pc::Console& console, const Waypoint& waypoint) {
    console.locate(23, 1);
    console.print("   ");
    console.printGlyphs(waypoint.ident);
    // The prompts at columns 12, 23, 35, 47 and 59 stand under the first letters of the heading's
    // words in both forms. Whoever moves one has to move the other.
    console.moveToColumn(12);
    console.print("? ");
}

struct FormResult {
    std::optional<ManualOutcome> outcome; // nothing: switch to the direction form
};

FormResult coordinatesForm(pc::Console& console, ProgramState& state, int slot) {
    // Slots count from 1, so for slot 1 this is element 0 of the array, which supplies the
    // identifier shown and the default variation.
    const Waypoint& previous = state.route.waypoints[slot - 1];
    Waypoint& waypoint = state.route.waypoints[slot];
    drawInstructions(console, Form::coordinates, previous, waypoint);
    for (;;) {
        startEntryLine(console, waypoint);
        // The condition also guards directionForm: with slot 1 an empty latitude cannot end the
        // field, so that form is never reached without a real previous waypoint.
        KeyedText latitude = typeKeyByKey(console, slot > 1);
        if (latitude.escaped) {
            blankRows(console, 17, 24);
            return {ManualOutcome::backToDialog};
        }
        if (latitude.text.empty()) return {};
        console.moveToColumn(23);
        std::string longitude = pc::enterText(console, "? ");
        float variation = enterVariation(console, previous);
        enterFrequencyAndElevation(console, waypoint);
        // Both texts are checked only after the whole line has been typed, so an error in either
        // one means typing all the fields again.
        if (!isLatitudeText(latitude.text) || !isLongitudeText(longitude)) {
            console.beep();
            console.locate(24, 1);
            console.print(
                "DATA ENTRY ERROR: LAT & LON must be entered with 3 decimal places (.MMd)");
            // Only the entry row is cleared, which leaves the message on row 24 in view when the
            // line starts over.
            blankRows(console, 23, 23);
            continue;
        }
        Answer answer = confirm(console);
        if (answer == Answer::yes) {
            blankRows(console, 17, 24);
            accept(state, slot, {latitude.text, longitude}, variation);
            return {ManualOutcome::accepted};
        }
        if (answer == Answer::abort) {
            blankRows(console, 17, 24);
            return {ManualOutcome::backToDialog};
        }
        blankRows(console, 23, 24);
    }
}

ManualOutcome directionForm(pc::Console& console, ProgramState& state, int slot) {
    const Waypoint& previous = state.route.waypoints[slot - 1];
    Waypoint& waypoint = state.route.waypoints[slot];
    drawInstructions(console, Form::direction, previous, waypoint);
    for (;;) {
        startEntryLine(console, waypoint);
        KeyedText direction = typeKeyByKey(console, true);
        if (direction.escaped) {
            blankRows(console, 17, 24);
            return ManualOutcome::backToDialog;
        }
        console.moveToColumn(23);
        float distance = pc::enterNumber(console, "? ");
        float variation = enterVariation(console, previous);
        // Direction, distance and variation are all needed for the position, and it is computed
        // before the optional fields are asked for, so an impossible one costs no further typing.
        auto position = positionFromDirectionDistance(previous, pc::numericValue(direction.text),
                                                      variation, distance);
        if (!position) {
            // A position the planner cannot hold: the form starts again as after a "N".
            blankRows(console, 23, 24);
            continue;
        }
        enterFrequencyAndElevation(console, waypoint);
        Answer answer = confirm(console);
        if (answer == Answer::yes) {
            blankRows(console, 17, 24);
            accept(state, slot, *position, variation);
            return ManualOutcome::accepted;
        }
        if (answer == Answer::abort) {
            blankRows(console, 17, 24);
            return ManualOutcome::backToDialog;
        }
        blankRows(console, 23, 24);
    }
}

} // namespace

ManualOutcome enterByCoordinates(pc::Console& console, ProgramState& state, int slot) {
    FormResult result = coordinatesForm(console, state, slot);
    if (result.outcome) return *result.outcome;
    // There is no way back to the coordinates form from here; <ESC> in the direction form returns
    // to the dialog.
    return directionForm(console, state, slot);
}

} // namespace corvella
