// The print tool's reading of an LPT1 print-out: whatever the bytes, every glyph stands on the
// carriage and every page holds at most 66 lines; every FLIGHT PLAN read back has 2 to 20 fixes,
// a leg between each two, and ends within the bytes, or the reading names what is damaged.
#include "flight_plan_reading.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "print_model.h"
#include "text_output.h"

namespace fuzz {

int printOut(const std::uint8_t* data, std::size_t size) {
    auto pages = print::layOutPrintOut(bytesOf(data, size));
    require(!pages.empty());
    for (const auto& page : pages) {
        require(page.lines.size() <= static_cast<std::size_t>(print::linesPerPage));
        for (const auto& line : page.lines)
            for (const auto& glyph : line.glyphs)
                require(glyph.x >= 0 && glyph.x < print::carriageWidth);
    }
    print::pagesAsUtf8(pages);

    print::FlightPlanReading reading = print::readFlightPlans(bytesOf(data, size));
    require(reading.error.empty() || reading.printOuts.empty());
    for (const auto& plan : reading.printOuts) {
        require(plan.fixes.size() >= 2 && plan.fixes.size() <= 20);
        require(plan.legs.size() + 1 == plan.fixes.size());
        require(plan.endOffset <= size);
    }
    return 0;
}

} // namespace fuzz
