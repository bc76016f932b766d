// The texts that tell the two builds of the document viewer apart: readview shows
// README4.OVL, helpview shows HELP4.OVL.
#pragma once

#include <string_view>

namespace docview {

// The texts are views, so whatever they point to must outlive the program run; the two sets below
// use string literals, which do.
struct DocumentTexts {
    std::string_view fileName;
    std::string_view notFoundLine1;
    std::string_view notFoundLine2;
    std::string_view readingLine;
    // One past the end of readingLine, so the number follows it directly: README4's line has 21
    // characters, hence 22, and HELP4's has 19, hence 20.
    int counterColumn;
    std::string_view menuLine1;
    std::string_view menuLine2;
    std::string_view menuLine3;
    // Must end in the question mark: the menu steps the cursor back onto the last character.
    std::string_view choicePrompt;
    std::string_view escapeLine;
    // Fixed text, not counted from the document.
    std::string_view pageNote;
};

inline constexpr DocumentTexts readmeTexts{
    "README4.OVL",
    "README4.OVL not found on this drive or on \"B:\" drive",
    "Copy README4.OVL to this drive or to the \"B:\" drive",
    "Reading README4.OVL: ",
    22,
    "        Do you wish to",
    "<V>iew README4 on your monitor",
    "<P>rint README4 on your printer",
    "          Choice ?",
    "      (<ESC>ape to quit)",
    "            (README4 is 3 pages long)",
};

inline constexpr DocumentTexts helpTexts{
    "HELP4.OVL",
    "HELP4.OVL not found on this drive or on \"B:\" drive",
    "Copy HELP4.OVL to this drive or to the \"B:\" drive",
    "Reading HELP4.OVL: ",
    20,
    "       Do you wish to",
    "<V>iew HELP4 on your monitor",
    "<P>rint HELP4 on your printer",
    "         Choice ?",
    "     (<ESC>ape to quit)",
    "             (HELP4 is 6 pages long)",
};

} // namespace docview
