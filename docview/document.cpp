/*
 * Turns a file into the stored lines that both the screen and the printer work from. Markers are
 * blanked and widths cut once, while reading; a leading form feed stays in the stored text and is
 * dropped by shownLine alone.
 */
#include "docview/document.h"

#include "pc/disk.h"

namespace docview {

std::string storedLine(std::string_view lineAsRead) {
    std::string_view kept = lineAsRead.substr(0, widestLine);
    if (!kept.empty() && (kept.front() == '^' || kept.front() == '.'))
        return " " + std::string(kept.substr(1, 77));
    return std::string(kept);
}

std::string shownLine(std::string_view storedText) {
    if (!storedText.empty() && storedText.front() == formFeed)
        return std::string(storedText.substr(1, 77));
    return std::string(storedText);
}

bool Document::read(const std::filesystem::path& path, const std::function<void(int)>& afterLine) {
    lines_.clear();
    pc::TextLineReader reader(widestLine);
    if (!reader.open(path)) return false;
    // Reading stops quietly at the limit; a longer file still counts as read.
    while (lineCount() < mostLines) {
        auto next = reader.next();
        if (!next) break;
        lines_.push_back(storedLine(*next));
        afterLine(lineCount());
    }
    return true;
}

const std::string& Document::line(int n) const {
    static const std::string empty;
    return n >= 1 && n <= lineCount() ? lines_[n - 1] : empty;
}

} // namespace docview
