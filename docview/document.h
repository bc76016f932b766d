// A document as the viewer holds it: up to 400 lines of at most 80 characters, with the
// "^" and "." markers already turned into blanks. A form feed at the start of a line is kept:
// it starts a new printed page.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace docview {

inline constexpr int mostLines = 400;
inline constexpr std::size_t widestLine = 80;
inline constexpr char formFeed = '\x0c';

// The line as stored: a leading "^" or "." becomes a blank and the line keeps 78 characters.
std::string storedLine(std::string_view lineAsRead);

// The line as a redrawn or scrolled screen shows it: without a leading form feed, and then at
// most 77 characters.
std::string shownLine(std::string_view storedText);

class Document {
  public:
    // Opens the file and reads it line by line; afterLine(n) is called once line n has been
    // stored. False when the file cannot be opened.
    bool read(const std::filesystem::path& path, const std::function<void(int)>& afterLine);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Line n counted from 1; lines beyond the last are empty.
    const std::string& line(int n) const;

  private:
    std::vector<std::string> lines_;
};

} // namespace docview
