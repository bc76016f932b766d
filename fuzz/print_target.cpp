// The print tool's reading of an LPT1 print-out: whatever the bytes, every glyph stands on the
// carriage and every page holds at most 66 lines; its print-outs follow one another from the first
// byte to the last, and each prints something; every FLIGHT PLAN read back has 2 to 20 fixes, a
// leg between each two, and ends within the bytes, or the reading names what is damaged.
#include "flight_plan_reading.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "print_jobs.h"
#include "print_model.h"
#include "printer_bytes.h"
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

    std::string_view bytes = bytesOf(data, size);
    std::size_t next = 0;
    for (const auto& job : print::splitPrintJobs(bytes)) {
        require(job.offset == next && job.bytes.data() == bytes.data() + next);
        require(!job.bytes.empty());
        next += job.bytes.size();
        bool ink = false;
        for (const auto& page : print::layOutPrintOut(print::standalonePrintOut(job)))
            for (const auto& line : page.lines)
                for (const auto& glyph : line.glyphs)
                    ink = ink || print::codes::leavesInk(glyph.byte);
        require(ink);
    }
    require(next == 0 || next == bytes.size());

    print::FlightPlanReading reading = print::readFlightPlans(bytes);
    require(reading.error.empty() || reading.printOuts.empty());
    for (const auto& plan : reading.printOuts) {
        require(plan.fixes.size() >= 2 && plan.fixes.size() <= 20);
        require(plan.legs.size() + 1 == plan.fixes.size());
        require(plan.endOffset <= size);
    }
    return 0;
}

} // namespace fuzz
