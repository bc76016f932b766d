// Known print-outs, as the programs of the suite send them to LPT1.
#pragma once

#include "pc/cp437.h"

#include <string>
#include <string_view>

namespace print::sample {

using namespace pc::literals;

// A carriage return alone only goes back to the start of the line, where the next text would print
// over it; the line feed moves the paper on.
inline constexpr std::string_view lineEnd = "\r\n";

// One FLIGHT PLAN form drawn with box characters, as the blank form printer prints it.
inline std::string boxedForm() {
    // Rows with box characters carry _cp, from pc/cp437.h; plain ASCII rows need none, since the
    // code page has the same bytes for them.
    const std::string_view head[] = {
        "Airplane:                   *** FLIGHT PLAN ***           From/To:",
        "",
        "FIX   FREQ  MC  DIST ETE   ETA/ATA  USED   FOB   GS   WIND  WCA   LAT/LON/VAR",
        "────┬─────┐                              ┌─────┐    ┌──────┐   ┌───────────────"_cp,
        "    │     │              OFF_______      │     │    │      │   │"_cp,
        "────┼─────┼────┬────┬────┬─────────┬─────┼─────┼────┼──────┼───┼───────────────"_cp,
    };
    const std::string_view legRow =
        "    │     │    │    │    │    /    │     │     │    │      │   │"_cp;
    const std::string_view separator =
        "────┼─────┼────┼────┼────┼─────────┼─────┼─────┼────┼──────┼───┼───────────────"_cp;
    const std::string_view tail[] = {
        "────┴─────┴────┼────┼────┼─────────┼─────┼─────┼────┼──────┴───┴───────────────"_cp,
        " TOTALS==>     │    │    │         │     │     │    │<--average GS"_cp,
        "               └────┴────┘         └─────┴─────┴────┘"_cp,
        "═══════════════════════════════════════════════════════════════════════════════"_cp,
        " TAS   CLIMB =     /     (Kts/Mph)           CRUISE  ALT =           (Ft)",
        " TAS  CRUISE =     /     (Kts/Mph)           FUEL   TAXI =     /     (Gal/Lbs)",
        "                                             BURN  CLIMB =     /     (Gph/Pph)",
        " RATEofCLIMB =           (Fpm)               BURN CRUISE =     /     (Gph/Pph)",
        " RATEofDSCNT =           (Fpm)               BURN  DSCNT =     /     (Gph/Pph)",
    };
    std::string form;
    for (std::string_view line : head)
        (form += line) += lineEnd;
    // Eight leg rows take seven separators: after the eighth row comes the first line of the tail,
    // which closes the columns itself. With 6 lines of head and 9 of tail the form makes 6 + 15 +
    // 9 = 30 lines.
    for (int leg = 1; leg <= 8; ++leg) {
        (form += legRow) += lineEnd;
        if (leg < 8) (form += separator) += lineEnd;
    }
    for (std::string_view line : tail)
        (form += line) += lineEnd;
    return form;
}

// A page of two forms and a form feed.
inline std::string formPage() {
    // The first form already ends its last line, so the two line ends added after it are two empty
    // lines: 30 + 2 + 30 = 62 lines before the form feed.
    std::string page = boxedForm();
    ((page += lineEnd) += lineEnd) += boxedForm();
    return page += "\f";
}

// Each column shows the last digit of its number, counted from 1, so ruler(12) is "123456789012"
// and a wrong width or wrap shows at once.
inline std::string ruler(int columns) {
    std::string line;
    for (int i = 1; i <= columns; ++i)
        line += static_cast<char>('0' + i % 10);
    return line;
}

// Both pitches, a switch within a line, and the upper half of the code page.
inline std::string pitchPage() {
    std::string page;
    page += "NORMAL PRINT, 80 COLUMNS:\r\n" + ruler(80) + "\r\n";
    // The literal is split after \x0f because a hex escape takes in every hex digit that follows:
    // the C of CONDENSED would become part of it. The same goes for the c of "condensed" below.
    page += "\x1b\x0f"
            "CONDENSED PRINT, 132 COLUMNS:\r\n" +
            ruler(132) + "\r\n";
    // Condensed print outlasts the line end, so ESC @ has to set the printer back before the line
    // that mixes both pitches.
    page += "\x1b@"
            "normal \x1b\x0f"
            "condensed from here on \x1b@"
            "and normal again\r\n\r\n";
    page += "╔══════════╗ ░░▒▒▓▓██ ▄▀▌▐ ■ ∙·√ⁿ²\r\n"_cp;
    page += "║ ÇüéâäàåçêÄ║ αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°\r\n"_cp;
    page += "╚══════════╝ ┌┬┐├┼┤└┴┘ ╒╤╕╞╪╡╘╧╛ ╓╥╖╟╫╢╙╨╜\r\n"_cp;
    return page + "\f";
}

} // namespace print::sample
