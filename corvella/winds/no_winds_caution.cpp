/*
 * Writes a three-line caution with one beep, then holds the program in a key loop until Enter
 * comes, so the text stays up until it is acknowledged.
 */
#include "corvella/winds/no_winds_caution.h"

#include "pc/key.h"

namespace corvella {

void showNoWindsCaution(pc::Console& console) {
    console.lineEnd();
    console.beep();
    console.lineEnd();
    console.printLine("CAUTION: NO WINDS were found for waypoints entered...");
    console.printLine("         ZERO wind flight plan is being generated.");
    console.printLine("         Recheck the WIND TABLE.");
    console.lineEnd();
    console.print("...<RET> to continue");
    while (!console.waitAnyKey().is(pc::keys::enter)) {
    }
    console.lineEnd();
}

} // namespace corvella
