/*
 * Writes small name files and checks which lines NameSearchReader hands to its handler and how
 * many chunks it takes. The order is open(), setSearchText(), then scanNextChunk() for as long as
 * it answers ChunkEnd::more. Most of the cases turn on where a line end falls against the
 * 10000-byte chunks, since that decides whether two lines are reported as one. The same rule is
 * then checked against formats::lineEndIsMissed().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvella/waypoints/name_search_reader.h"
#include "pc/scripted.h"

namespace corvella {
namespace {

// Exactly size bytes of lines that hold no letters, each ending with CR LF (size >= 2, and not
// 1 more than a multiple of 40).
std::string filler(std::size_t size) {
    std::string text;
    // The subtraction cannot wrap, as text grows only while 40 bytes or more are lacking. For 9995
    // this gives 249 lines, 9960 bytes, and the rest of 35 becomes 33 dots and CR LF.
    while (size - text.size() >= 40)
        text += std::string(38, '.') + "\r\n";
    std::size_t rest = size - text.size();
    if (rest >= 2) text += std::string(rest - 2, '.') + "\r\n";
    return text;
}

struct Scan {
    std::vector<std::string> lines;
    int chunks = 0;
};

// A file that cannot be opened gives no lines and 0 chunks, which no readable case in the table
// expects.
Scan scanToTheEnd(const std::filesystem::path& path, const std::string& text) {
    NameSearchReader reader;
    Scan scan;
    if (!reader.open(path)) return scan;
    reader.setSearchText(text);
    ChunkEnd end = ChunkEnd::more;
    while (end == ChunkEnd::more) {
        end = reader.scanNextChunk([&](std::string_view line) {
            // Copied into a string, so the result does not depend on the view after the handler
            // returns.
            scan.lines.emplace_back(line);
            return true;
        });
        // The call that ends the file is counted too, so a short file gives 1.
        ++scan.chunks;
    }
    return scan;
}

TEST(NameSearchReader, CutsLinesAsTheChunksFall) {
    // CD stands at offset 100 + 2 + 14898 = 15000 of this line, beyond the 10000 bytes that are
    // searched.
    const std::string longLine =
        std::string(100, 'x') + "AB" + std::string(14898, 'x') + "CD" + std::string(10000, 'x');
    struct Case {
        const char* what;
        std::string file;
        std::string text;
        std::vector<std::string> lines;
        int chunks;
    };
    // Fillers place the text against the boundary at 10000. After filler(9994), "AB END" ends at
    // byte 9999 and its CR LF are the first two bytes of the next chunk, where they are passed
    // over, so the line runs on through CD NEXT. After filler(9995), "AB QQQQ" and CR LF make
    // 10004 bytes: 4 remain after the first chunk, which ends the file for QQQQ but not for AB.
    const Case cases[] = {
        {"shorter than one chunk",
         "AB ONE\r\nXX TWO\r\nAB THREE\r\n",
         "AB",
         {"AB ONE", "AB THREE"},
         1},
        {"a line across the chunk boundary is found once",
         filler(9995) + "AB CROSSING LINE\r\n" + filler(100),
         "AB",
         {"AB CROSSING LINE"},
         2},
        {"a last line without CR LF is not searched", "AB ONE\r\nAB TWO", "AB", {"AB ONE"}, 1},
        {"a last line after a full chunk without CR LF is not searched",
         filler(10000) + "AB TAIL",
         "AB",
         {},
         2},
        {"no CR LF at all: every chunk is read, nothing found",
         std::string(25000, 'A'),
         "AA",
         {},
         3},
        {"the first CR LF is looked for from the chunk's third byte",
         filler(9994) + "AB END\r\nCD NEXT\r\n" + filler(100),
         "AB",
         {"AB END\r\nCD NEXT"},
         2},
        {"the first CR LF of the file too", "\r\nAB X\r\nAB Y\r\n", "AB", {"\r\nAB X", "AB Y"}, 1},
        {"a search text as long as what remains ends the file",
         filler(9995) + "AB QQQQ\r\n",
         "QQQQ",
         {},
         1},
        {"a shorter search text reads the rest",
         filler(9995) + "AB QQQQ\r\n",
         "AB",
         {"AB QQQQ"},
         2},
        {"case matters", "ABC HERE\r\nabc there\r\n", "abc", {"abc there"}, 1},
        {"two matches in one line give the line once", "AB AB AB\r\nXY\r\n", "AB", {"AB AB AB"}, 1},
        {"a line longer than a chunk is searched in its first 10000 bytes",
         "AB FIRST\r\n" + longLine + "\r\nCD LAST\r\n" + filler(3000),
         "CD",
         {"CD LAST"},
         3},
    };
    pc::testing::ScriptedMachine pc;
    for (const Case& c : cases) {
        pc.writeFile(pc.here() / "NAMES", c.file);
        Scan scan = scanToTheEnd(pc.here() / "NAMES", c.text);
        EXPECT_EQ(scan.lines, c.lines) << c.what;
        EXPECT_EQ(scan.chunks, c.chunks) << c.what;
    }
}

// The rule the data tool keeps its line ends by is the reader's own: a line end at every place
// around the first chunk boundary, and whether the line after it is read as a line of its own.
TEST(NameSearchReader, MissesExactlyTheLineEndsTheFormatSaysItMisses) {
    const std::size_t chunk = formats::nameSearchChunkSize;
    pc::testing::ScriptedMachine pc;
    for (std::size_t carriageReturn :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, chunk - 4, chunk - 3,
          chunk - 2, chunk - 1, chunk, chunk + 1, chunk + 2, chunk + 3}) {
        SCOPED_TRACE("CR at offset " + std::to_string(carriageReturn));
        // Short lines before the line end, so that no line is longer than a chunk.
        const std::string before = carriageReturn < 8 ? std::string(carriageReturn, '.')
                                                      : filler(carriageReturn - 6) + "......";
        // The dots put the CR at exactly the offset under test: for 10001, filler(9995) and six
        // more. The filler behind keeps the file going well past the boundary.
        pc.writeFile(pc.here() / "NAMES", before + "\r\nAB LINE\r\n" + filler(3000));
        Scan scan = scanToTheEnd(pc.here() / "NAMES", "AB");
        ASSERT_EQ(scan.lines.size(), 1u);
        // A missed line end leaves the dots and the CR LF in front of AB LINE, so the reported
        // line differs from the bare text. Either way there is one match.
        EXPECT_EQ(scan.lines[0] != "AB LINE", formats::lineEndIsMissed(carriageReturn));
    }
}

TEST(NameSearchReader, AHandlerThatStopsEndsTheChunk) {
    pc::testing::ScriptedMachine pc;
    pc.writeFile(pc.here() / "NAMES", "AB 1\r\nAB 2\r\nAB 3\r\n");
    NameSearchReader reader;
    ASSERT_TRUE(reader.open(pc.here() / "NAMES"));
    reader.setSearchText("AB");
    std::vector<std::string> seen;
    auto stopAtTwo = [&](std::string_view line) {
        seen.emplace_back(line);
        // True after the first line, false after the second; AB 3 is in the same chunk but is not
        // handed over.
        return seen.size() < 2;
    };
    EXPECT_EQ(reader.scanNextChunk(stopAtTwo), ChunkEnd::stopped);
    EXPECT_EQ(seen, (std::vector<std::string>{"AB 1", "AB 2"}));
}

TEST(NameSearchReader, ADirectoryIsNoFile) {
    pc::testing::ScriptedMachine pc;
    std::filesystem::create_directory(pc.here() / "WEST");
    NameSearchReader reader;
    // Some C++ libraries let a file stream open a directory and fail only at the first read, so
    // the refusal is expected from open() itself.
    EXPECT_FALSE(reader.open(pc.here() / "WEST"));
}

} // namespace
} // namespace corvella
