// Lines of UTF-8 text for the boxes of a map page, set in the monospaced font: a character
// takes one column whatever its code.
#pragma once

#include <string>
#include <vector>

namespace print {

// The columns the text takes.
std::size_t widthOf(const std::string& utf8);

// The text with blanks after it up to the width.
std::string padded(std::string text, std::size_t width);

// The words of a sentence in lines of at most width characters, the first led by `indent`, the
// later ones by two blanks more; a word longer than a line stands alone on its line.
void addWrapped(std::vector<std::string>& lines, const std::string& sentence, std::size_t width,
                const std::string& indent = "");

// Entries side by side in columns as wide as the widest of them, indented by two blanks.
void addGrid(std::vector<std::string>& lines, const std::vector<std::string>& entries,
             std::size_t width);

// Entries one after another, two blanks apart, in lines of at most width characters, each line
// led by `indent`; an entry is never broken.
void addFlowing(std::vector<std::string>& lines, const std::vector<std::string>& entries,
                const std::string& indent, std::size_t width);

} // namespace print
