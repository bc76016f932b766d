/*
 * Reads the station, direction and velocity of one wind entry for the entry screen and for the add
 * and change steps. Each reader draws a shaded field, takes a line of text and either returns the
 * value in stored form or blanks the field and asks again. The table is not touched here; the
 * callers store what they get.
 */
#include "corvella/winds/wind_fields.h"

#include <string_view>

#include "corvella/model/wind_table.h"
#include "pc/cp437.h"
#include "pc/lineentry.h"
#include "pc/numbers.h"

namespace corvella {

using namespace pc::literals;

namespace {

// Draws the shades of a field and puts the cursor back on the first one.
std::string typeInField(pc::Console& console, int row, int column, std::string_view field,
                        int shades) {
    console.locate(row, column);
    console.print(field);
    console.cursorLeft(shades);
    return pc::enterText(console, "");
}

// The readers pass widths that end at the same cell: from columns 1, 11 and 22 the widths 26, 16
// and 5 all stop at column 26, short of the right-hand fields.
void refuse(pc::Console& console, int row, int column, int width) {
    console.beep();
    console.locate(row, column);
    console.blank(width);
}

} // namespace

std::string readStation(pc::Console& console, int number, int row, int column) {
    for (;;) {
        std::string typed = typeInField(console, row, column, " ▒▒▒▒"_cp, 4);
        console.print("   ");
        if (typed.size() < 5) return storedStation(typed);
        // For entry 1 the hint covers 50 columns from the row's start, so it waits for a key and
        // is wiped before the field is drawn again.
        if (number == 1) {
            console.beep();
            console.locate(row, 1);
            console.print("Enter IDENT, then hit <RET> ...any key to continue");
            console.waitAnyKey();
            console.locate(row, 1);
            console.blank(50);
            console.locate(row, column);
            console.blank(26);
        } else {
            refuse(console, row, column, 26);
        }
    }
}

float readDirection(pc::Console& console, int row, int column) {
    for (;;) {
        std::string typed = typeInField(console, row, column, "▒▒▒"_cp, 3);
        console.print("  ");
        float value = pc::numericValue(typed);
        // Emptiness is tested on the text, because an empty field would otherwise pass as 0. Both
        // 0 and 360 are accepted.
        if (!typed.empty() && value < 361) return storedDirection(value);
        refuse(console, row, column, 16);
    }
}

float readVelocity(pc::Console& console, int row, int column) {
    for (;;) {
        std::string typed = typeInField(console, row, column, "▒▒▒"_cp, 3);
        console.print("  ");
        float value = pc::numericValue(typed);
        // A negative speed is no wind at all: refused like one of 200 knots or more.
        if (!typed.empty() && value >= 0 && value < 200) return storedVelocity(value);
        refuse(console, row, column, 5);
    }
}

} // namespace corvella
