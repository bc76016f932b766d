/*
 * Shows 24 consecutive lines and keeps just the number of the bottom one. The first screen prints
 * lines as stored; after that a key moves the bottom line, and the view either scrolls one line in
 * or prints the window afresh, both through shownLine.
 */
#include "docview/document_view.h"

#include <algorithm>

namespace docview {

namespace {
constexpr int windowRows = 24;
}

void DocumentView::showFirstScreen() {
    console_.clearWindow();
    for (int n = 1; n <= windowRows; ++n) {
        console_.print(document_.line(n));
        if (n < windowRows) console_.lineEnd();
    }
    bottomLine_ = windowRows;
}

void DocumentView::redraw() {
    console_.clearWindow();
    for (int n = bottomLine_ - windowRows + 1; n <= bottomLine_; ++n) {
        console_.print(shownLine(document_.line(n)));
        if (n < bottomLine_) console_.lineEnd();
    }
}

void DocumentView::scrollDownOne() {
    ++bottomLine_;
    console_.lineEnd();
    console_.print(shownLine(document_.line(bottomLine_)));
}

void DocumentView::handle(pc::Key key) {
    const int lastLine = document_.lineCount();
    if (key.isScan(pc::keys::down)) {
        if (bottomLine_ <= lastLine + 1) scrollDownOne();
    } else if (key.isScan(pc::keys::up)) {
        if (bottomLine_ >= windowRows + 1) {
            --bottomLine_;
            redraw();
        }
    } else if (key.isScan(pc::keys::pageDown)) {
        // With 100 lines the bottom goes 24, 48, 72, 96, then 102, as 77 is below 96. The max
        // keeps short documents at 24.
        if (lastLine + 1 - windowRows >= bottomLine_)
            bottomLine_ += windowRows;
        else
            bottomLine_ = std::max(lastLine + 2, windowRows);
        redraw();
    } else if (key.isScan(pc::keys::pageUp)) {
        bottomLine_ = std::max(bottomLine_ - windowRows, windowRows);
        redraw();
    }
}

} // namespace docview
