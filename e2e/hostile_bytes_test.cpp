// Bytes of data files on the real terminal: every byte value, and the sequences that would
// clear the screen, set the window's title or start an escape, reach the terminal only as their
// code page 437 glyphs, through each program's text paths (an airplane file's name on PRIMARY
// DEFAULTS, a document line in readview, a YOURDATA.DAT field in wptedit's view). Also the
// terminal's modes after each way out.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "e2e/terminal_session.h"
#include "pc/cp437.h"

namespace {

using e2e::TerminalSession;

const std::string clearScreen = "\x1b[2J";
const std::string setTitle = "\x1b]0;x\x07";
const std::string loneEscape = "\x1b";
const std::string resetTerminal = loneEscape + "c";

// Every byte value but those the path gives a meaning of its own (a line end, the end of the
// data, an item separator, the bell and the cursor-left code, which the programs interpret).
std::string everyByteBut(std::string_view meaningful) {
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        if (meaningful.find(static_cast<char>(value)) == std::string_view::npos)
            bytes += static_cast<char>(value);
    return bytes;
}

std::vector<std::string> piecesOf(const std::string& bytes, std::size_t size) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < bytes.size(); at += size)
        pieces.push_back(bytes.substr(at, size));
    return pieces;
}

// The glyphs the screen shows for the bytes; a bell shows nothing where the program
// interprets it.
std::string glyphsOf(std::string_view bytes, bool bellShown = false) {
    std::string glyphs;
    for (char byte : bytes)
        if (bellShown || byte != '\x07') glyphs += pc::glyphToUtf8(static_cast<std::uint8_t>(byte));
    return glyphs;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The modes a fresh pseudo-terminal has, as the sessions' terminals have before the program
// starts.
termios freshTerminalModes() {
    int master = -1, slave = -1;
    termios modes{};
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
        ::tcgetattr(slave, &modes);
        ::close(master);
        ::close(slave);
    }
    return modes;
}

void expectModesAsFound(const termios& modes) {
    const termios fresh = freshTerminalModes();
    EXPECT_EQ(modes.c_iflag, fresh.c_iflag);
    EXPECT_EQ(modes.c_oflag, fresh.c_oflag);
    EXPECT_EQ(modes.c_cflag, fresh.c_cflag);
    EXPECT_EQ(modes.c_lflag, fresh.c_lflag);
    for (int index : {VINTR, VQUIT, VERASE, VKILL, VEOF, VMIN, VTIME, VSTART, VSTOP, VSUSP})
        EXPECT_EQ(modes.c_cc[index], fresh.c_cc[index]) << "control character " << index;
}

// The terminal was not told to reset, to change its title or to leave its normal screen.
void expectTerminalUntouched(const TerminalSession& session) {
    EXPECT_EQ(session.titleChanges(), 0);
    EXPECT_EQ(session.output().find(resetTerminal), std::string::npos);
    EXPECT_FALSE(session.everEnteredAlternateScreen());
}

e2e::SessionOptions inFolder(const e2e::TemporaryFolder& folder) {
    e2e::SessionOptions options;
    options.workingDirectory = folder.path();
    return options;
}

TEST(HostileBytes, TheEmulatorSeesTitlesAndResetsWhenTheyAreSent) {
    // The checks above can fail: a program that sends the sequences raw is caught.
    e2e::TemporaryFolder folder;
    auto options = inFolder(folder);
    options.arguments = {"-c", "printf '\\033]0;x\\007\\033c'; read line"};
    TerminalSession session("/bin/sh", options);
    EXPECT_TRUE(session.waitUntil([&] {
        return session.titleChanges() > 0 &&
               session.output().find(resetTerminal) != std::string::npos;
    }));
    session.send("\r");
    EXPECT_TRUE(session.waitForExit());
}

// PRIMARY DEFAULTS shows the name item of the airplane file that DEFAULT.DAT names.
TEST(HostileBytes, AnAirplaneFileNameShowsAsItsGlyphsOnPrimaryDefaults) {
    // An item ends at a comma, CR or LF; every other byte of a name shows as its glyph, the
    // bell and cursor-left codes too.
    std::vector<std::string> names;
    for (const std::string& piece : piecesOf(everyByteBut("\n\r,"), 15))
        names.push_back("N" + piece);
    names.push_back(loneEscape + clearScreen + setTitle + loneEscape);
    for (const std::string& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        e2e::TemporaryFolder folder;
        writeFile(folder.path() / "DEFAULT.DAT", "HOSTILE.APL\r\n");
        writeFile(
            folder.path() / "HOSTILE.APL",
            name + "\r 80  118  650  500  53  1.4  .175  .14  .1 \rON\rON\rON\rOFF\rON\rOFF\r\n");
        TerminalSession session(e2e::programPath("corvella"), inFolder(folder));
        ASSERT_TRUE(session.waitForText("...any key to continue", 19));
        session.send(" ");
        ASSERT_TRUE(session.waitForText("PRIMARY  DEFAULTS", 2));
        session.waitForQuiet();
        EXPECT_EQ(session.trimmedRow(2), "  " + glyphsOf(name, true) +
                                             std::string(20 - name.size(), ' ') +
                                             "║*** PRIMARY  DEFAULTS ***║    Wind toggle is (OFF)");
        EXPECT_EQ(session.trimmedRow(3), " <L>ist files         ╚═════════════════════════╝");
        EXPECT_EQ(session.trimmedRow(9),
                  " <B> TAS  CRUISE = 118.0/135.7 (Kts/Mph)   ...Value for planned altitude");
        EXPECT_EQ(session.row(25), "              ^Density              ^Fuel      ^Quit      "
                                   "           ^Wind      ");
        expectTerminalUntouched(session);
        session.send("QY");
        ASSERT_TRUE(session.waitForExit());
        expectModesAsFound(session.modes());
    }
}

TEST(HostileBytes, DocumentLinesShowAsTheirGlyphsInReadview) {
    // A line ends at LF, the data at Ctrl-Z; 7 rings and 8 moves the cursor left; a line
    // starts with a letter, so that no marker takes its first byte.
    std::vector<std::string> lines;
    for (const std::string& piece : piecesOf(everyByteBut("\x07\x08\n\x1a"), 60))
        lines.push_back("L" + piece);
    lines.push_back("L" + loneEscape + clearScreen + setTitle + loneEscape);
    std::string document;
    for (const std::string& line : lines)
        document += line + "\r\n";
    for (int n = 1; n <= 30; ++n)
        document += "Line " + std::to_string(n) + "\r\n";
    e2e::TemporaryFolder folder;
    writeFile(folder.path() / "README4.OVL", document);
    TerminalSession session(e2e::programPath("readview"), inFolder(folder));
    ASSERT_TRUE(session.waitForText("<V>iew", 0));
    session.send("V");
    ASSERT_TRUE(session.waitForText("<ESC>ape to quit", 25));
    session.waitForQuiet();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(::testing::PrintToString(lines[k]));
        int row = static_cast<int>(k) + 1;
        std::string expected = glyphsOf(lines[k]);
        EXPECT_EQ(session.row(row).substr(0, expected.size()), expected);
    }
    int firstPlainRow = static_cast<int>(lines.size()) + 1;
    EXPECT_EQ(session.trimmedRow(firstPlainRow), "Line 1");
    EXPECT_EQ(session.trimmedRow(24), "Line " + std::to_string(25 - firstPlainRow));
    EXPECT_EQ(session.trimmedRow(25),
              "  ↑scroll up    ↓scroll down    ▲PgUp    ▼PgDn                <ESC>ape to quit");
    expectTerminalUntouched(session);
    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForExit());
    expectModesAsFound(session.modes());
}

TEST(HostileBytes, YourdataFieldsShowAsTheirGlyphsInWpteditsView) {
    // Fields are cut at a blank; a line ends at LF, the data at Ctrl-Z; 7 rings and 8 moves
    // the cursor left. Each identifier fills its column of five.
    std::vector<std::string> identifiers = piecesOf(everyByteBut("\x07\x08\n\x1a "), 5);
    identifiers.back().resize(5, 'Z');
    // The title sequence spans two lines: its bell starts the second identifier.
    for (const std::string& sequence :
         {loneEscape + clearScreen, setTitle.substr(0, 5), setTitle.substr(5) + "ZZZZ"})
        identifiers.push_back(sequence);
    for (std::size_t first = 0; first < identifiers.size(); first += 24) {
        std::vector<std::string> shownHere(identifiers.begin() + first,
                                           identifiers.begin() +
                                               std::min(first + 24, identifiers.size()));
        std::string file;
        for (const std::string& identifier : shownHere)
            file += "\"" + identifier + "\",\"40.000\",\" 75.000\",\" 12\",\"-----\",\"    \"\r\n";
        file += std::string(16, '\x1a');
        e2e::TemporaryFolder folder;
        writeFile(folder.path() / "YOURDATA.DAT", file);
        TerminalSession session(e2e::programPath("wptedit"), inFolder(folder));
        ASSERT_TRUE(session.waitForText("Choice ?", 15));
        session.send("v");
        ASSERT_TRUE(session.waitForText("<ESC> to quit", 25));
        session.waitForQuiet();
        for (std::size_t k = 0; k < shownHere.size(); ++k) {
            SCOPED_TRACE(::testing::PrintToString(shownHere[k]));
            std::size_t number = k + 1;
            std::string numberText = (number < 10 ? " " : "") + std::to_string(number);
            EXPECT_EQ(session.trimmedRow(static_cast<int>(k) + 1),
                      numberText + " " + glyphsOf(shownHere[k]) + " 40.000  75.000  12 -----");
        }
        expectTerminalUntouched(session);
        session.send(e2e::keys::escape);
        session.waitForQuiet();
        session.signal(SIGTERM);
        ASSERT_TRUE(session.waitForExit());
        expectModesAsFound(session.modes());
    }
}

TEST(TerminalModes, EndingSignalsAndTheFailureReportLeaveTheModesAsFound) {
    for (int signalNumber : {SIGTERM, SIGHUP}) {
        for (const char* program : {"corvella", "wptedit", "readview"}) {
            SCOPED_TRACE(std::string(program) + " signal " + std::to_string(signalNumber));
            e2e::TemporaryFolder folder;
            TerminalSession session(e2e::programPath(program), inFolder(folder));
            session.waitForQuiet();
            session.signal(signalNumber);
            ASSERT_TRUE(session.waitForExit());
            expectModesAsFound(session.modes());
        }
    }
    // An airplane file whose name item is no bare name cannot be written: the failure report.
    e2e::TemporaryFolder folder;
    writeFile(folder.path() / "DEFAULT.DAT", "BAD.APL\r\n");
    writeFile(folder.path() / "BAD.APL",
              "../EVIL.APL\r 1  2  3  4  5  6  .1  .2  .3 \rON\rON\rON\rOFF\rON\rOFF\r\n");
    TerminalSession session(e2e::programPath("corvella"), inFolder(folder));
    ASSERT_TRUE(session.waitForText("...any key to continue", 19));
    session.send(" ");
    ASSERT_TRUE(session.waitForText("PRIMARY  DEFAULTS", 2));
    session.send("LE ");
    session.waitForQuiet();
    session.send("EBAD\r");
    session.waitForQuiet();
    session.send("W");
    ASSERT_TRUE(session.waitForText("Hit any key to return to system"));
    session.send(" ");
    auto status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code, 1);
    expectModesAsFound(session.modes());
}

} // namespace
