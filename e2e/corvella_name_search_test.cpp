// The planner in a pseudo-terminal: "?" in a waypoint opens the name search over the supplied
// name file WEST on drive B:, the matches page by five, and the identifier found is typed at
// the correct-entry prompt and looked up in the supplied airport file.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "e2e/terminal_session.h"

namespace e2e {
namespace {

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(CORVELLA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string boxRow(const std::string& line) {
    return "║" + line + std::string(77 - line.size(), ' ') + "║";
}

TEST(NameSearchEndToEnd, TheSuppliedWestFileIsSearchedAndTheIdentifierTyped) {
    TemporaryFolder folder;
    write(folder.path() / "SAMPLE.APL", sourceFile("corvella/demo/SAMPLE.APL"));
    write(folder.path() / "DEFAULT.DAT", sourceFile("corvella/demo/DEFAULT.DAT"));

    SessionOptions options;
    options.workingDirectory = folder.path();
    TerminalSession session(programPath("corvella"), options);
    ASSERT_TRUE(session.waitForText("CORVELLA vers 4.1", 3)) << session.output();
    session.send(" ");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("Cruise Altitude--> 5000 <--default", 9));
    session.send("?\rKBYS\r\r");
    ASSERT_TRUE(session.waitForText(
        " Search which file? <W>EST, <M>ID, <E>AST or <RET>urn to enter filename", 16))
        << session.output();
    session.send("WBARSTOW\r");
    ASSERT_TRUE(session.waitForText("<RET>urn for more", 24)) << session.output();
    EXPECT_EQ(
        session.trimmedRow(18),
        boxRow("00CA  AIRPORT  GOLDSTONE GTS                    NEAR FORT IRWIN/BARSTOW, CA"));
    EXPECT_EQ(session.trimmedRow(22),
              boxRow("KBYS  AIRPORT  BICYCLE LAKE ARMY AIR FIELD      FORT IRWIN/BARSTOW, CA"));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("End of WEST encountered...", 24));
    EXPECT_EQ(session.trimmedRow(22),
              boxRow("KDAG  AIRPORT  BARSTOW DAGGETT AIRPORT          DAGGETT, CA"));

    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText("<--Enter correct waypoint or \"?\" to search", 15));
    EXPECT_EQ(session.trimmedRow(24), "");
    session.send("KDAG\r");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?")) << session.output();
    EXPECT_NE(session.trimmedRow(1).find("KDAG to KBYS"), std::string::npos) << session.output();
}

} // namespace
} // namespace e2e
