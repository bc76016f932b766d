// The scrolling view of a document in the text window of rows 1 to 24, moved by the arrow
// and page keys. bottomLine is the number of the line on row 24; it runs from 24 to L + 2,
// so the last screen can end with two empty rows.
#pragma once

#include "docview/document.h"
#include "pc/console.h"
#include "pc/key.h"

namespace docview {

class DocumentView {
  public:
    DocumentView(pc::Console& console, const Document& document)
        : console_(console), document_(document) {}

    // The first screen: lines 1 to 24 exactly as stored, a leading form feed as its glyph.
    void showFirstScreen();
    // Acts on an arrow or page key; other keys change nothing.
    void handle(pc::Key key);
    int bottomLine() const { return bottomLine_; }

  private:
    void scrollDownOne();
    void redraw();

    pc::Console& console_;
    const Document& document_;
    int bottomLine_ = 24;
};

} // namespace docview
