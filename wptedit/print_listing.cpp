#include "wptedit/print_listing.h"

#include <optional>

#include "pc/numbers.h"
#include "pc/print_alignment.h"
#include "wptedit/editor.h"
#include "wptedit/keys.h"
#include "wptedit/list_view.h"

namespace wptedit {

namespace {

constexpr std::string_view heading = " # IDENT   LAT    LON   VAR FREQ  ELEV";

std::string rightAligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

void showAlignmentScreen(Editor& editor) {
    pc::showPrintAlignment(editor.console(),
                           "    (YOURDATA.DAT is approximately " +
                               rightAligned(std::to_string(pageEstimate(editor.list.count())), 2) +
                               " pages long)");
}

} // namespace

int pageEstimate(std::size_t entryCount) {
    float pages = static_cast<float>(entryCount) / 66.0f + 1.0f;
    return static_cast<int>(pc::roundHalfUp(pages));
}

Next printListing(Editor& editor) {
    pc::Console& console = editor.console();
    pc::Printer& printer = editor.machine.printer;
    showAlignmentScreen(editor);
    if (isQuitKey(console.waitAnyKey())) return Next::quitQuestion;

    // Each line is followed by a look at the keyboard: ESC or Ctrl-C stops the listing for the
    // quit question, any other key is dropped. A line the printer does not take stops the
    // listing at once with the bell.
    auto printOneLine = [&](std::string_view line) -> std::optional<Next> {
        if (!printer.printLine(line)) {
            printer.endJob();
            console.beep();
            return Next::openingMenu;
        }
        pc::Key key = console.pollKey();
        if (isQuitKey(key)) {
            printer.endJob();
            return Next::quitQuestion;
        }
        return std::nullopt;
    };
    if (auto next = printOneLine(heading)) return *next;
    for (std::size_t k = 1; k <= editor.list.count(); ++k)
        if (auto next = printOneLine(listRow(editor.list, k))) return *next;
    printer.endJob();
    return Next::openingMenu;
}

} // namespace wptedit
