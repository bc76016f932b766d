/*
 * Draws a counter of the bytes read that overwrites itself on one line. start sets the file and
 * its size and draws the first state, advance redraws when another hundredth is reached, and
 * finish wipes the line. drawnWidth_ links them: it records how many columns must be blanked.
 */
#include "progress.hpp"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace navdata {

namespace {

constexpr std::size_t steps = 100;
// The counter stays within one line of an 80-column terminal, so that the carriage return
// that redraws it reaches its start.
constexpr std::size_t widest = 79;

std::string megabytes(std::size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / 1e6);
    return text;
}

} // namespace

bool Progress::onTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void Progress::start(const std::string& label, std::size_t total) {
    label_ = label;
    total_ = total;
    drawnStep_ = 0;
    draw(0);
}

void Progress::advance(std::size_t done) {
    // With a total of 5000000 bytes, 49999 bytes give step 0 and 50000 give step 1. An empty file
    // counts as complete, which also avoids a division by zero.
    const std::size_t step = total_ == 0 ? steps : done * steps / total_;
    if (step > drawnStep_) {
        drawnStep_ = step;
        draw(done);
    }
}

void Progress::finish() {
    if (!shown_ || drawnWidth_ == 0) return;
    out_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
    // Makes a second finish() write nothing.
    drawnWidth_ = 0;
}

void Progress::draw(std::size_t done) {
    if (!shown_) return;
    const std::string count = ": " + megabytes(done) + " of " + megabytes(total_) + " MB (" +
                              std::to_string(total_ == 0 ? 100 : done * 100 / total_) + "%)";
    std::string label = label_;
    const std::size_t room = widest - count.size() - std::string("reading ").size();
    // Keeps the end of a long label. The count ": 12.3 of 45.6 MB (26%)" takes 23 columns and
    // "reading " 8, which leaves 48: three dots and the last 45 characters.
    if (label.size() > room) label = "..." + label.substr(label.size() - (room - 3));
    const std::string line = "reading " + label + count;
    out_ << '\r' << line;
    // Blanks cover what a longer earlier line left behind.
    if (line.size() < drawnWidth_) out_ << std::string(drawnWidth_ - line.size(), ' ');
    out_ << std::flush;
    drawnWidth_ = std::max(drawnWidth_, line.size());
}

} // namespace navdata
