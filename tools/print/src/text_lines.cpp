/*
 * Pads, wraps and arranges UTF-8 text by characters rather than bytes: widthOf is the measure
 * behind the rest, and the three add functions append to the caller's lines, so successive calls
 * can fill one box.
 */
#include "text_lines.h"

#include <algorithm>

namespace print {

std::size_t widthOf(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // Continuation bytes, 10xxxxxx, are skipped, so a two-byte é counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string padded(std::string text, std::size_t width) {
    std::size_t shown = widthOf(text);
    if (shown < width) text += std::string(width - shown, ' ');
    return text;
}

void addWrapped(std::vector<std::string>& lines, const std::string& sentence, std::size_t width,
                const std::string& indent) {
    const std::string later = indent + "  ";
    std::string line = indent;
    bool lineEmpty = true;
    std::size_t start = 0;
    while (start < sentence.size()) {
        std::size_t end = std::min(sentence.find(' ', start), sentence.size());
        std::string word = sentence.substr(start, end - start);
        start = end + 1;
        // The first word of a line is exempt, so a word wider than the line is still placed.
        if (!lineEmpty && widthOf(line) + 1 + widthOf(word) > width) {
            lines.push_back(line);
            line = later;
            lineEmpty = true;
        } else if (!lineEmpty) {
            line += ' ';
        }
        line += word;
        lineEmpty = false;
    }
    if (!lineEmpty) lines.push_back(line);
}

void addGrid(std::vector<std::string>& lines, const std::vector<std::string>& entries,
             std::size_t width) {
    std::size_t column = 0;
    for (const std::string& entry : entries)
        column = std::max(column, widthOf(entry) + 3);
    // With width 60 and a widest entry of 9, column is 12 and 58 / 12 puts 4 on a line. The outer
    // max keeps the loop's step from being 0, which would never end.
    std::size_t perLine = std::max<std::size_t>(1, (width - 2) / std::max<std::size_t>(column, 1));
    for (std::size_t i = 0; i < entries.size(); i += perLine) {
        std::string line = "  ";
        for (std::size_t k = i; k < std::min(entries.size(), i + perLine); ++k)
            line += k + 1 < std::min(entries.size(), i + perLine) ? padded(entries[k], column)
                                                                  : entries[k];
        lines.push_back(line);
    }
}

void addFlowing(std::vector<std::string>& lines, const std::vector<std::string>& entries,
                const std::string& indent, std::size_t width) {
    std::string line = indent;
    for (const std::string& entry : entries) {
        // The 2 is the gap before the entry. A line equal to indent counts as empty, so an entry
        // that is too wide gets a line to itself.
        if (line != indent && widthOf(line) + 2 + widthOf(entry) > width) {
            lines.push_back(line);
            line = indent;
        }
        line += (line == indent ? "" : "  ") + entry;
    }
    if (line != indent) lines.push_back(line);
}

} // namespace print
