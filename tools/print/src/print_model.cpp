/*
 * One carriage takes the bytes in order and keeps the place, the pitch and the page in progress.
 * Both public functions drive it through feed, so the page counts agree with the pages laid out.
 * Pages fill up by line ends, form feeds and overfull lines, and each ejected page is kept even
 * when blank.
 */
#include "print_model.h"

#include "printer_bytes.h"

#include <algorithm>

namespace print {

namespace {

using namespace codes;

bool holdsInk(const PrintedPage& page) {
    for (const PrintedLine& line : page.lines)
        for (const PrintedGlyph& glyph : line.glyphs)
            if (leavesInk(glyph.byte)) return true;
    return false;
}

class Carriage {
  public:
    void print(std::uint8_t byte) {
        int width = condensed_ ? condensedWidth : normalWidth;
        // The 80th normal character ends exactly at 10560 units and still fits; the next one
        // wraps. This may eject the page, so the line is looked up only afterwards.
        if (x_ + width > carriageWidth) nextLine();
        // Lines skipped by line feeds are added here as empty ones, once something is printed
        // below them.
        if (page_.lines.size() <= static_cast<std::size_t>(line_)) page_.lines.resize(line_ + 1);
        page_.lines[line_].glyphs.push_back({x_, byte, condensed_});
        x_ += width;
    }
    void returnCarriage() { x_ = 0; }
    void nextLine() {
        x_ = 0;
        if (++line_ == linesPerPage) ejectPage();
    }
    // The pitch is left alone, so condensed print carries over to the next page.
    void ejectPage() {
        pages_.push_back(std::move(page_));
        page_ = {};
        line_ = 0;
        x_ = 0;
    }
    void setCondensed(bool condensed) { condensed_ = condensed; }

    // Pages ejected, and the page in progress once it holds a visible character.
    std::size_t begun() const { return pages_.size() + (holdsInk(page_) ? 1 : 0); }

    // Hands the pages over, so the carriage is spent after it.
    std::vector<PrintedPage> finish() {
        if (holdsInk(page_) || pages_.empty()) pages_.push_back(std::move(page_));
        return std::move(pages_);
    }

  private:
    std::vector<PrintedPage> pages_;
    PrintedPage page_;
    int line_ = 0;
    int x_ = 0;
    bool condensed_ = false;
};

// Takes the byte at i (and the one after an ESC); returns the index of the next byte.
std::size_t feed(Carriage& carriage, std::string_view bytes, std::size_t i) {
    auto byte = static_cast<std::uint8_t>(bytes[i]);
    switch (byte) {
    case carriageReturn:
        carriage.returnCarriage();
        break;
    case lineFeed:
        carriage.nextLine();
        break;
    case formFeed:
        carriage.ejectPage();
        break;
    case escape:
        // An ESC as the very last byte has no command and is passed over.
        if (i + 1 < bytes.size()) {
            auto command = static_cast<std::uint8_t>(bytes[++i]);
            if (command == shiftIn) carriage.setCondensed(true);
            if (command == '@') carriage.setCondensed(false);
        }
        break;
    default:
        if (printsAGlyph(byte)) carriage.print(byte);
    }
    return i + 1;
}

} // namespace

std::vector<PrintedPage> layOutPrintOut(std::string_view bytes) {
    Carriage carriage;
    for (std::size_t i = 0; i < bytes.size();)
        i = feed(carriage, bytes, i);
    return carriage.finish();
}

std::vector<std::size_t> pagesBegunBefore(std::string_view bytes,
                                          const std::vector<std::size_t>& offsets) {
    Carriage carriage;
    std::vector<std::size_t> begun;
    std::size_t i = 0;
    for (std::size_t offset : offsets) {
        // The carriage goes on from the former offset, so the input is read once; this is why
        // offsets must ascend. An offset between an ESC and its command counts the pair as read,
        // and one past the end stops at the end.
        while (i < std::min(offset, bytes.size()))
            i = feed(carriage, bytes, i);
        begun.push_back(carriage.begun());
    }
    return begun;
}

} // namespace print
