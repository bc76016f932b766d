#include "text_output.h"

#include "pc/blanks.h"
#include "pc/cp437.h"

#include <algorithm>

namespace print {

namespace {

// The characters of a line from left to right. A character printed over another (after a
// lone CR) takes its place, unless it is a blank, which leaves no ink on the paper.
std::string lineText(const PrintedLine& line) {
    std::vector<PrintedGlyph> glyphs = line.glyphs;
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const PrintedGlyph& a, const PrintedGlyph& b) { return a.x < b.x; });
    std::string cp437;
    int lastX = -1;
    for (const PrintedGlyph& glyph : glyphs) {
        if (glyph.x == lastX) {
            if (glyph.byte != ' ') cp437.back() = static_cast<char>(glyph.byte);
            continue;
        }
        cp437 += static_cast<char>(glyph.byte);
        lastX = glyph.x;
    }
    return pc::cp437ToUtf8(pc::withoutTrailingBlanks(cp437));
}

} // namespace

std::string pagesAsUtf8(const std::vector<PrintedPage>& pages) {
    std::string text;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) text += '\f';
        std::size_t used = pages[p].lines.size();
        while (used > 0 && lineText(pages[p].lines[used - 1]).empty())
            --used;
        for (std::size_t i = 0; i < used; ++i)
            text += lineText(pages[p].lines[i]) + '\n';
    }
    return text;
}

} // namespace print
