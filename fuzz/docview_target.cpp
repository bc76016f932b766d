// The viewers' document reader: at most 400 lines of at most 80 characters, whatever the file.
#include "docview/document.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"

namespace fuzz {

int document(const std::uint8_t* data, std::size_t size) {
    docview::Document document;
    int reported = 0;
    require(document.read(scratchFile("README4.OVL", data, size), [&](int n) { reported = n; }));
    require(document.lineCount() == reported && document.lineCount() <= docview::mostLines);
    for (int n = 1; n <= document.lineCount(); ++n) {
        require(document.line(n).size() <= docview::widestLine);
        require(docview::shownLine(document.line(n)).size() <= docview::widestLine);
    }
    return 0;
}

} // namespace fuzz
