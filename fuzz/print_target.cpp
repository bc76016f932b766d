// The print tool's reading of an LPT1 print-out: whatever the bytes, every glyph stands on the
// carriage and every page holds at most 66 lines.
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
    return 0;
}

} // namespace fuzz
