// The README's First flight, as a new user follows it on an installation: its commands run as
// they are written there, in a new empty folder, against the programs of a fresh prefix; the
// keys it names are typed into the installed planner through a pseudo-terminal.
#include "installed_suite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace installed;

// The command lines of the README's section "First flight": its indented code lines.
std::vector<std::string> firstFlightCommands() {
    std::string readme = readBytes(fs::path(CORVELLA_SOURCE_DIR) / "README.md");
    std::size_t start = readme.find("\n## First flight\n");
    std::size_t end = readme.find("\n## ", start + 1);
    std::istringstream section(readme.substr(start, end - start));
    std::vector<std::string> commands;
    for (std::string line; std::getline(section, line);)
        if (line.rfind("    ", 0) == 0)
            commands.push_back(line.substr(line.find_first_not_of(' ')));
    return commands;
}

// The text of a PDF, a form feed after each page.
std::string pdfText(const fs::path& pdf, const fs::path& scratch) {
    CommandRun text = run(std::string(PDFTOTEXT) + " -layout " + pdf.string() + " -", scratch);
    EXPECT_EQ(text.status, 0) << text.out;
    return text.out;
}

std::vector<std::string> pagesOf(const std::string& text) {
    std::vector<std::string> pages;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos;
         start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

// The first line of a page that holds text, its runs of blanks made one.
std::string firstLineOf(const std::string& page) {
    std::size_t start = page.find_first_not_of(" \n");
    if (start == std::string::npos) return "";
    std::string line = page.substr(start, page.find('\n', start) - start);
    return std::regex_replace(line, std::regex(" +"), " ");
}

class FirstFlight : public InstalledSuite {
  protected:
    fs::path home() const { return user_.path(); }
    fs::path flying() const { return home() / "flying"; }

    // A README command in the user's shell: HOME is the test's, the installed programs come
    // first on the PATH, and it runs in the folder for flying unless it makes that folder.
    CommandRun shell(const std::string& command) const {
        std::string prelude =
            "export HOME=" + home().string() + " PATH=" + (prefix() / "bin").string() + ":$PATH; ";
        if (command.rfind("mkdir", 0) != 0) prelude += "cd ~/flying && ";
        // In a subshell of its own, so that its redirection stays its own.
        return run("(" + prelude + command + ")", scratch_.path());
    }

    fs::path lpt1() const { return flying() / "LPT1"; }

    // P under the plan: the print-out has been sent when LPT1 has grown by one table with its
    // figures and seven empty lines.
    void printThePlan(e2e::TerminalSession& session) const {
        std::size_t before = readBytes(lpt1()).size();
        session.send("P");
        ASSERT_TRUE(session.waitUntil([&] {
            std::string bytes = readBytes(lpt1());
            std::string end = "(Gph/Pph)\r\n";
            for (int i = 0; i < 7; ++i)
                end += "\r\n";
            return bytes.size() > before && bytes.ends_with(end);
        })) << readBytes(lpt1());
    }

    void planKalbGdmKbos(e2e::TerminalSession& session, const std::string& altitude,
                         const std::string& altitudeShown) const {
        session.send("\r");
        ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
        session.send(altitude + "\r");
        ASSERT_TRUE(session.waitForText("Cruise Altitude--> " + altitudeShown, 9));
        session.send("KALB\rGDM\rKBOS\r\r");
        ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?")) << session.output();
        ASSERT_TRUE(session.waitForText("KALB to KBOS", 1));
    }

    void backToPrimaryDefaults(e2e::TerminalSession& session) const {
        session.send(e2e::keys::escape);
        ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)"));
        session.send("Y");
        ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    }
};

TEST_F(FirstFlight, TheReadmeLeadsFromTheSampleToOnePrintedPlan) {
    // The test runs exactly the README's commands: a change there has to come here too.
    const std::vector<std::string> commands = firstFlightCommands();
    ASSERT_EQ(commands, (std::vector<std::string>{
                            "mkdir ~/flying && cd ~/flying", "corvella --sample", "corvella",
                            "corvella-print --last LPT1 > plan.pdf", "xdg-open plan.pdf"}));

    CommandRun made = shell(commands[0]);
    ASSERT_EQ(made.status, 0) << made.out;
    ASSERT_TRUE(fs::is_empty(flying()));
    CommandRun sample = shell(commands[1]);
    ASSERT_EQ(sample.status, 0) << sample.out;
    const std::string examples = (prefix() / "share/corvella/examples").string();
    EXPECT_EQ(sample.out, "DEFAULT.DAT: copied from " + examples + "\nSAMPLE.APL: copied from " +
                              examples + "\nNow start corvella in " + flying().string() + ".\n");

    {
        ASSERT_EQ(commands[2], "corvella");
        e2e::SessionOptions options;
        options.workingDirectory = flying();
        e2e::TerminalSession session(prefix() / "bin/corvella", options);
        ASSERT_TRUE(session.waitForText("CORVELLA vers 4.1", 3));
        session.send(" ");
        ASSERT_TRUE(session.waitForText("  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║", 2));
        planKalbGdmKbos(session, "6500", "6500");
        printThePlan(session);
        backToPrimaryDefaults(session);

        // Winds: W opens WIND ENTRY with the winds on; <RET> on an empty station ends it.
        session.send("W");
        ASSERT_TRUE(session.waitForText("*** WIND ENTRY ***", 1));
        session.send("GDM\r280\r30\r\r");
        ASSERT_TRUE(session.waitForText(" 1) GDM      280        30"));
        session.send(e2e::keys::escape);
        ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
        ASSERT_TRUE(session.waitForText("Wind toggle is (ON)", 2));
        planKalbGdmKbos(session, "", "5000 <--default");
        printThePlan(session);

        // The route saved: O, S, Ctrl-R, S and a name.
        session.send("O");
        ASSERT_TRUE(session.waitForText("OPTIONS MENU"));
        session.send("S");
        ASSERT_TRUE(session.waitForText("MORE OPTIONS menu"));
        session.send(e2e::keys::ctrl('R'));
        ASSERT_TRUE(session.waitForText("<S>ave present Route to disk"));
        session.send("S");
        ASSERT_TRUE(session.waitForText("Enter filename for this Route:"));
        session.send("BOSTON\r");
        ASSERT_TRUE(session.waitUntil([&] { return fs::exists(flying() / "BOSTON.RTE"); }));
        ASSERT_TRUE(session.waitForText("MORE OPTIONS menu"));
        session.send(e2e::keys::escape);
        ASSERT_TRUE(session.waitForText("OPTIONS MENU"));
        backToPrimaryDefaults(session);
        session.send("QY");
        auto status = session.waitForExit();
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->code, 0);
    }
    EXPECT_EQ(readBytes(flying() / "BOSTON.RTE"), "KALB\r\nGDM\r\nKBOS\r\n");

    // Only the last print-out: one page, the plan at 5000 ft with the wind at GDM (280 true is
    // 294 magnetic there, at 30 knots).
    CommandRun last = shell(commands[3]);
    ASSERT_EQ(last.status, 0) << last.out;
    ASSERT_EQ(commands[4], "xdg-open plan.pdf");
    std::vector<std::string> pages = pagesOf(pdfText(flying() / "plan.pdf", scratch_.path()));
    ASSERT_EQ(pages.size(), 1u);
    const std::string& plan = pages[0];
    EXPECT_EQ(firstLineOf(plan).rfind("SAMPLE.APL", 0), 0u) << plan;
    for (const char* text :
         {"*** FLIGHT PLAN ***", "KALB to KBOS", " KALB ", " GDM ", " KBOS ", "TOTALS==>",
          "CRUISE ALT = 5000", " GDM 110.6 112 78 :33 ____/____ 6.3 46.7 140 29430-00 "})
        EXPECT_NE(std::regex_replace(plan, std::regex(" +"), " ").find(text), std::string::npos)
            << text << "\n"
            << plan;
    EXPECT_EQ(plan.find("6500"), std::string::npos) << plan;

    // One file for each print-out, in the order they were printed.
    CommandRun split = shell("corvella-print --split LPT1 -o plan-%d.pdf");
    ASSERT_EQ(split.status, 0) << split.out;
    std::vector<std::string> first = pagesOf(pdfText(flying() / "plan-1.pdf", scratch_.path()));
    std::vector<std::string> second = pagesOf(pdfText(flying() / "plan-2.pdf", scratch_.path()));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0].find("6500"), std::string::npos) << first[0];
    EXPECT_EQ(second[0], plan);
    EXPECT_FALSE(fs::exists(flying() / "plan-3.pdf"));
}

// MANUAL4 of the installation as a PDF: a page for each chapter or two, each page beginning
// with the title or a chapter's heading.
TEST_F(FirstFlight, TheManualBecomesAPdfWhosePagesBeginAtAChapter) {
    fs::create_directory(flying());
    CommandRun manual =
        shell("corvella-print " + (prefix() / "share/corvella/MANUAL4").string() + " > manual.pdf");
    ASSERT_EQ(manual.status, 0) << manual.out;
    std::vector<std::string> pages = pagesOf(pdfText(flying() / "manual.pdf", scratch_.path()));
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_EQ(firstLineOf(pages[0]), "CORVELLA 4.1 -- USERS MANUAL");
    const std::regex chapterHeading("[0-9]+ +[A-Z][A-Z ,.:]+");
    for (std::size_t p = 1; p < pages.size(); ++p)
        EXPECT_TRUE(std::regex_match(firstLineOf(pages[p]), chapterHeading))
            << "page " << p + 1 << ": " << firstLineOf(pages[p]);
    EXPECT_NE(pages.back().find("...end of MANUAL4"), std::string::npos);
}

} // namespace
