// The suite's documents keep the limits of the document format (400 lines of at most 80
// characters, CR LF line ends), and every page of HELP4.OVL fits the planner's help viewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr char formFeed = '\x0c';
constexpr int mostHelpPageRows = 23;

std::string readDocument(const char* name) {
    std::ifstream in(std::filesystem::path(DOCUMENTS_DIR) / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a CR LF text; a line end of any other kind is reported as a failure.
std::vector<std::string> crLfLines(const std::string& text, const char* name) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << name << ": the last line has no CR LF";
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool startsWith(const std::string& line, char marker) {
    return !line.empty() && line.front() == marker;
}

struct DocumentCase {
    const char* name;
    // One more than the form feeds; 0 for a document printed on continuous paper.
    int printedPages;
};

class DocumentLimits : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(DocumentLimits, StaysWithinTheFormat) {
    const DocumentCase& c = GetParam();
    const std::string text = readDocument(c.name);
    const std::vector<std::string> lines = crLfLines(text, c.name);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 400u);

    int formFeeds = 0;
    int printedLines = 0;
    std::vector<int> pageLengths;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const bool marked =
            startsWith(line, '^') || startsWith(line, '.') || startsWith(line, formFeed);
        // A marker line keeps 78 characters once its marker has become a blank.
        EXPECT_LE(line.size(), marked ? 78u : 80u) << c.name << " line " << n + 1;
        for (std::size_t i = 0; i < line.size(); ++i) {
            auto byte = static_cast<unsigned char>(line[i]);
            bool leadingFormFeed = i == 0 && byte == 12;
            // Control bytes would act on the screen (bell, cursor moves) or end the data.
            EXPECT_TRUE(byte >= 32 || leadingFormFeed)
                << c.name << " line " << n + 1 << " holds control byte " << int(byte);
        }
        if (startsWith(line, formFeed)) {
            ++formFeeds;
            pageLengths.push_back(printedLines);
            printedLines = 0;
        }
        ++printedLines;
    }
    pageLengths.push_back(printedLines);
    if (c.printedPages == 0) return;
    EXPECT_EQ(formFeeds + 1, c.printedPages) << c.name;
    // A sheet takes 66 lines. The line end after a 66th line already brings the paper to the
    // next sheet, so a form feed after a full sheet would feed out an empty one: a page that
    // a form feed follows keeps at most 65 lines.
    for (std::size_t p = 0; p < pageLengths.size(); ++p) {
        const int mostLines = p + 1 < pageLengths.size() ? 65 : 66;
        EXPECT_LE(pageLengths[p], mostLines) << c.name << ": printed page " << p + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentLimits,
                         ::testing::Values(DocumentCase{"README4.OVL", 3},
                                           DocumentCase{"HELP4.OVL", 6},
                                           DocumentCase{"MANUAL4", 7}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

int screenRows(std::size_t length) {
    return length == 0 ? 1 : static_cast<int>((length + 79) / 80);
}

// The rows each page takes on the planner's help viewer: an empty first row, each line shown
// when the next one has been read, a "^" line ending the page before it (that page's last
// line waiting without a line end), "." lines hidden, and the file's last line never shown.
std::vector<int> helpPageRows(const std::vector<std::string>& lines) {
    std::vector<int> pages{0};
    std::string previous;
    std::string current;
    for (const std::string& next : lines) {
        previous = current;
        current = next;
        if (startsWith(current, '^')) {
            current = " " + current.substr(1, 78);
            pages.back() += screenRows(previous.size());
            pages.push_back(0);
            continue;
        }
        if (startsWith(previous, formFeed)) previous = " " + previous.substr(1, 78);
        if (!startsWith(previous, '.')) pages.back() += screenRows(previous.size());
    }
    return pages;
}

TEST(HelpDocument, EveryPageFitsTheHelpViewer) {
    const std::vector<std::string> lines = crLfLines(readDocument("HELP4.OVL"), "HELP4.OVL");
    const std::vector<int> pages = helpPageRows(lines);
    EXPECT_GE(pages.size(), 10u) << "the instructions come screen by screen";
    for (std::size_t p = 0; p < pages.size(); ++p)
        EXPECT_LE(pages[p], mostHelpPageRows) << "help page " << p + 1;
}

TEST(HelpDocument, MarkersStayInvisibleInTheHelpViewer) {
    const std::vector<std::string> lines = crLfLines(readDocument("HELP4.OVL"), "HELP4.OVL");
    ASSERT_GE(lines.size(), 2u);
    // The line before a page break is shown as it stands, marker and all.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (!startsWith(lines[n], '^')) continue;
        const std::string& before = lines[n - 1];
        EXPECT_FALSE(startsWith(before, '.') || startsWith(before, formFeed) ||
                     startsWith(before, '^'))
            << "line " << n;
    }
    EXPECT_FALSE(startsWith(lines.front(), '^')) << "the first page would be empty";
    // The last line is never shown by the help viewer; it must be one only helpview shows.
    EXPECT_TRUE(startsWith(lines.back(), '.'));
}

TEST(HelpDocument, PageCounterFollowsTheViewerRules) {
    // A small document of known shape: the counter itself must count as the viewer shows.
    const std::vector<std::string> lines = {"one",
                                            ".hidden",
                                            "two",
                                            "^three",
                                            "\x0c"
                                            "four",
                                            std::string(90, 'x'),
                                            "^five",
                                            "thrown away"};
    EXPECT_EQ(helpPageRows(lines), (std::vector<int>{3, 4, 1}));
}

} // namespace
