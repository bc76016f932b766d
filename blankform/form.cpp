/*
 * Builds the form as an array of lines, top to bottom. Text common to both styles is written in
 * place, and the lines that differ come from one of two constant frames. The writes must add up to
 * formLineCount: 6 heading lines, 8 leg rows with 7 rules between them and 9 closing lines make
 * 30.
 */
#include "blankform/form.h"

#include <string_view>

#include "pc/cp437.h"

namespace blankform {

using namespace pc::literals;

namespace {

// The lines that tell the two styles apart: the frame of the leg table and the closing rule.
struct Frame {
    std::string_view top;
    std::string_view offRow;
    std::string_view headRule;
    std::string_view legRow;
    std::string_view legRule;
    std::string_view lastRule;
    std::string_view totals;
    std::string_view totalsBottom;
    // A single byte, which formLines repeats 79 times to make the rule.
    char closingRule;
};

// The _cp suffix turns the box characters into code page 437 bytes, one for each character. That
// is why the first byte of the last literal is the whole character.
constexpr Frame graphicsFrame{
    "────┬─────┐                              ┌─────┐    ┌──────┐   ┌───────────────"_cp,
    "    │     │              OFF_______      │     │    │      │   │"_cp,
    "────┼─────┼────┬────┬────┬─────────┬─────┼─────┼────┼──────┼───┼───────────────"_cp,
    "    │     │    │    │    │    /    │     │     │    │      │   │"_cp,
    "────┼─────┼────┼────┼────┼─────────┼─────┼─────┼────┼──────┼───┼───────────────"_cp,
    "────┴─────┴────┼────┼────┼─────────┼─────┼─────┼────┼──────┴───┴───────────────"_cp,
    " TOTALS==>     │    │    │         │     │     │    │<--average GS"_cp,
    "               └────┴────┘         └─────┴─────┴────┘"_cp,
    "═"_cp[0],
};

// The values are matched to the fields by position, so both frames must keep the order of Frame.
// The column borders stand at the same places in both styles, because the leg table's heading text
// is shared.
constexpr Frame plainFrame{
    "----,-----,                              ,-----,    ,------,   ,---------------",
    "    |     |              OFF_______      |     |    |      |   |",
    "----|-----|----,----,----,---------,-----|-----|----|------|---|---------------",
    "    |     |    |    |    |    /    |     |     |    |      |   |",
    "----|-----|----|----|----|---------|-----|-----|----|------|---|---------------",
    "----'-----'----|----|----|---------|-----|-----|----|------'---'---------------",
    " TOTALS==>     |    |    |         |     |     |    |<--average GS",
    "               '----'----'         '-----'-----'----'",
    '-',
};

// One more leg adds two lines, a row and a rule, so formLineCount has to grow by two with it.
constexpr int legRows = 8;

} // namespace

std::array<std::string, formLineCount> formLines(FormStyle style) {
    const Frame& frame = style == FormStyle::graphics ? graphicsFrame : plainFrame;
    std::array<std::string, formLineCount> lines;
    auto out = lines.begin();
    *out++ = "Airplane:                   *** FLIGHT PLAN ***           From/To:";
    *out++ = "";
    *out++ = "FIX   FREQ  MC  DIST ETE   ETA/ATA  USED   FOB   GS   WIND  WCA   LAT/LON/VAR";
    *out++ = frame.top;
    *out++ = frame.offRow;
    *out++ = frame.headRule;
    for (int leg = 1; leg <= legRows; ++leg) {
        *out++ = frame.legRow;
        // No rule after the eighth row: lastRule follows there, with the different joints that
        // close the left and right boxes.
        if (leg < legRows) *out++ = frame.legRule;
    }
    *out++ = frame.lastRule;
    *out++ = frame.totals;
    *out++ = frame.totalsBottom;
    *out++ = std::string(79, frame.closingRule);
    *out++ = " TAS   CLIMB =     /     (Kts/Mph)           CRUISE  ALT =           (Ft)";
    *out++ = " TAS  CRUISE =     /     (Kts/Mph)           FUEL   TAXI =     /     (Gal/Lbs)";
    *out++ = "                                             BURN  CLIMB =     /     (Gph/Pph)";
    *out++ = " RATEofCLIMB =           (Fpm)               BURN CRUISE =     /     (Gph/Pph)";
    *out++ = " RATEofDSCNT =           (Fpm)               BURN  DSCNT =     /     (Gph/Pph)";
    return lines;
}

} // namespace blankform
