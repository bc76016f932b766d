// Lines of YOURDATA.DAT whose fields the reader cannot take whole (a separator or a quote
// missing, a value too long for its column, a quote inside a field): the editor shows what it
// read, writes such a line back as it was read, and any number of rewrites change nothing.
#include <gtest/gtest.h>

#include <ostream>

#include "editor_harness.h"
#include "wptedit/entry.h"

namespace wptedit {
namespace {

using pc::testing::trimRight;
using testing::canonicalLine;
using testing::cells;
using testing::EditorHarness;

const std::string endOfData(16, '\x1a');

// Positions longer than their columns: the line as read is 48 characters, but padded to the
// columns it would be 51, and the reader never sees the elevation of so long a line.
const std::string longValues = R"("LONG","40.00011","075.00011","12","-----","540")";

struct LineCase {
    const char* what;
    std::string line;
    std::string written; // empty: the line itself
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.what;
}

class WrittenLine : public ::testing::TestWithParam<LineCase> {
  protected:
    std::string expected() const {
        return GetParam().written.empty() ? GetParam().line : GetParam().written;
    }
};

TEST_P(WrittenLine, SaysAllThatTheLineSaid) {
    EXPECT_EQ(fileLine(readEntry(GetParam().line)), expected());
}

TEST_P(WrittenLine, IsReadBackToTheSameEntryAndWrittenAgainUnchanged) {
    const Entry first = readEntry(GetParam().line);
    const Entry second = readEntry(fileLine(first));
    EXPECT_EQ(entryLine(second), entryLine(first));
    EXPECT_EQ(fileLine(second), fileLine(first));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WrittenLine,
    ::testing::Values(LineCase{"values too long for their columns", longValues, ""},
                      LineCase{"a quote and a comma inside a field",
                               R"("Q","40.000"," 75.000","5",","-----","  20")", ""},
                      LineCase{"a separator missing: two fields run together",
                               R"("RUN","40.000"," 75.000" 12","-----","  20")", ""},
                      LineCase{"the opening quote missing",
                               R"(ABC","40.000"," 75.000"," 12","-----","    ")", ""},
                      LineCase{"an inner blank the trimming cuts",
                               R"("AB CD","40.000"," 75.000"," 12","112 5","    ")", ""},
                      LineCase{"more blanks before a value than the trimming looks through",
                               R"("HOME","    40.000"," 75.000"," 12","-----","    ")", ""},
                      LineCase{"fields beyond the sixth",
                               R"("ABCDE","40.000"," 75.000"," 12","-----","1234","more")", ""},
                      LineCase{"no fields at all", "just some text", ""},
                      LineCase{"an empty line", "", ""},
                      LineCase{"the form the planner appends",
                               R"("FARM","42.220","71.010","14","-----","540 ")",
                               R"("FARM ","42.220"," 71.010"," 14","-----"," 540")"},
                      LineCase{"an identifier beyond five characters, which the file does not hold",
                               R"("ABCDEFG","40.000"," 75.000","12","-----","")",
                               R"("ABCDE","40.000"," 75.000"," 12","-----","    ")"},
                      LineCase{"empty variation and frequency", R"("X","40.000","75.000","","","")",
                               R"("X    ","40.000"," 75.000","   ","-----","    ")"},
                      LineCase{"short values padded", R"("SHORT","4.500","5.000","","1","")",
                               R"("SHORT"," 4.500","  5.000","   ","    1","    ")"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

std::string damagedFile() {
    return canonicalLine("B") + longValues + "\r\n" + canonicalLine("A") + endOfData;
}

TEST(DamagedLine, SortAndWriteKeepItByteForByteAtItsPlace) {
    const std::string sorted =
        canonicalLine("A") + canonicalLine("B") + longValues + "\r\n" + endOfData;
    EditorHarness first;
    first.withUserFile(damagedFile()).key('V').key('E').key('S').key('E').key('W').key('Y');
    EXPECT_EQ(first.runEditor(), 0);
    EXPECT_EQ(first.userFile(), sorted);

    EditorHarness second;
    second.withUserFile(first.userFile()).key('V').key('E').key('W').key('Y');
    EXPECT_EQ(second.runEditor(), 0);
    EXPECT_EQ(second.userFile(), sorted);
}

TEST(DamagedLine, EditingTheEntryReplacesTheLine) {
    EditorHarness pc;
    pc.withUserFile(damagedFile()).key('V').key('E').key('E').type("2\r");
    pc.type("LONG\r40.0\r75.0\r12\r\r540\r").key('y').key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    EXPECT_EQ(pc.userFile(), canonicalLine("B") +
                                 R"("LONG ","40.000"," 75.000"," 12","-----"," 540")"
                                 "\r\n" +
                                 canonicalLine("A") + endOfData);
}

TEST(DamagedLine, DeletingTheEntryRemovesTheLine) {
    EditorHarness pc;
    pc.withUserFile(damagedFile()).key('V').key('E').key('D').type("2\r");
    pc.key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 0);
    EXPECT_EQ(pc.userFile(), canonicalLine("B") + canonicalLine("A") + endOfData);
}

TEST(DamagedLine, ListAndEditShowTheEntryAsReadWithinTheirRows) {
    // The elevation lies beyond what the reader sees; the other values are longer than their
    // columns, so the entry line is 44 characters.
    const std::string longer = R"("LONG","40.00011","075.00011","-12.5","112.500","540")";
    EditorHarness pc;
    pc.withUserFile(canonicalLine("B") + longer + "\r\n" + endOfData).key('V').snapshot();
    pc.key('E').key('E').type("2\r");
    EXPECT_EQ(pc.runEditor(), -1);
    EXPECT_EQ(trimRight(pc.backend.snapshots.at(0).rowText(2)),
              " 2 LONG  40.00011 075.00011 -12.5 112.500");
    EXPECT_EQ(cells(pc.page(), 4, 40, 41), "►LONG  40.00011 075.00011 -12.5 112.500 ◄");
    // Nothing of the marked line ran on into the list's next row.
    EXPECT_EQ(cells(pc.page(), 5, 1, 38), std::string(38, ' '));
}

} // namespace
} // namespace wptedit
