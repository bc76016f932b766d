// The suite as a user gets it: installed with `cmake --install` under a fresh prefix, and
// packaged by CPack as a Debian package. The installed programs find drive B: in the prefix's
// share/corvella and their print-outs become the checked PDF pages.
#include "installed_suite.h"
#include "picture_compare.h"
#include "sample_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

using namespace installed;

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

const std::vector<std::string> programs = words(CORVELLA_PROGRAMS);

// The regular files under a folder, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
    return files;
}

// readview of the prefix, started in a folder without the document, shows the first lines of
// README4.OVL from the prefix's share/corvella.
void expectReadviewFindsItsDocument(const fs::path& prefix, const fs::path& folder) {
    // The first screen shows the document's first lines (README4.OVL has no markers).
    std::string document = readBytes(prefix / "share/corvella/README4.OVL");
    std::vector<std::string> lines;
    for (std::size_t start = 0; lines.size() < 10;) {
        std::size_t end = document.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        std::string line = document.substr(start, end - start);
        lines.push_back(line.erase(line.find_last_not_of(' ') + 1));
        start = end + 2;
    }
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return !l.empty(); }));

    e2e::SessionOptions options;
    options.workingDirectory = folder;
    e2e::TerminalSession session(prefix / "bin/readview", options);
    ASSERT_TRUE(session.waitForText("<V>iew README4 on your monitor", 11));
    session.send("V");
    ASSERT_TRUE(session.waitForText("<ESC>ape to quit", 25));
    session.waitForQuiet();
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(session.trimmedRow(static_cast<int>(i) + 1), lines[i]);
    session.send(e2e::keys::escape);
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

TEST_F(InstalledSuite, LaysOutProgramsDataAndManualPages) {
    for (const std::string& program : programs) {
        fs::path binary = prefix() / "bin" / program;
        EXPECT_EQ(::access(binary.c_str(), X_OK), 0) << binary;
        EXPECT_TRUE(fs::is_regular_file(prefix() / "share/man/man1" / (program + ".1")))
            << program << ".1";
    }
    // Drive B: of the installation holds what the build tree's drive B: holds, byte for byte.
    fs::path installedShare = prefix() / "share/corvella";
    std::set<std::string> supplied = filesUnder(CORVELLA_SHARE_DIR);
    EXPECT_EQ(filesUnder(installedShare), supplied);
    for (const char* name : {"NAVAIDS.DAT", "AIRPORT1.DAT", "README4.OVL", "HELP4.OVL"})
        EXPECT_TRUE(supplied.count(name)) << name;
    for (const std::string& name : supplied)
        EXPECT_EQ(readBytes(installedShare / name), readBytes(fs::path(CORVELLA_SHARE_DIR) / name))
            << name;
    // Nothing is installed outside bin/, share/corvella/ and share/man/man1/.
    for (const std::string& file : filesUnder(prefix()))
        EXPECT_TRUE(file.rfind("bin/", 0) == 0 || file.rfind("share/corvella/", 0) == 0 ||
                    file.rfind("share/man/man1/", 0) == 0)
            << file;
}

TEST_F(InstalledSuite, ManualPagesAreFoundByMan) {
    if (std::system("command -v man > /dev/null") != 0) GTEST_SKIP() << "man is not installed";
    for (const std::string& program : programs) {
        CommandRun page =
            run("MANWIDTH=80 man -M " + (prefix() / "share/man").string() + " -P cat " + program,
                scratch_.path());
        EXPECT_EQ(page.status, 0) << program << ": " << page.out;
        // helpview's page is readview's, which names both.
        EXPECT_NE(page.out.find(program + " "), std::string::npos) << page.out;
        EXPECT_NE(page.out.find("EXIT STATUS"), std::string::npos) << program;
    }
    // In the sources, helpview's page is a link that man -l follows as well.
    CommandRun page =
        run("MANWIDTH=80 man -l -P cat " CORVELLA_SOURCE_DIR "/man/helpview.1", scratch_.path());
    EXPECT_EQ(page.status, 0) << page.out;
    EXPECT_NE(page.out.find("READVIEW(1)"), std::string::npos) << page.out;
}

TEST_F(InstalledSuite, ReadviewFindsItsDocumentOnTheDriveBOfThePrefix) {
    expectReadviewFindsItsDocument(prefix(), user_.path());
}

TEST_F(InstalledSuite, APrintedFormBecomesTheCheckedPdfPage) {
    e2e::SessionOptions options;
    options.workingDirectory = user_.path();
    {
        e2e::TerminalSession session(prefix() / "bin/blankform", options);
        ASSERT_TRUE(session.waitForText("Use IBM graphics characters", 9));
        session.send("\r");
        ASSERT_TRUE(session.waitForText("How many pages desired ?", 16));
        session.send("1");
        auto status = session.waitForExit();
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->code, 0);
    }
    fs::path lpt1 = user_.path() / "LPT1";
    ASSERT_EQ(readBytes(lpt1), print::sample::formPage());

    fs::path pdf = user_.path() / "forms.pdf";
    CommandRun print =
        run("cd " + user_.path().string() + " && " + (prefix() / "bin/corvella-print").string() +
                " LPT1 -o " + pdf.string(),
            scratch_.path());
    ASSERT_EQ(print.status, 0) << print.out;
    std::vector<fs::path> pages = print::testing::rasterise(PDFTOPPM, pdf, scratch_.path());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LE(print::testing::clearlyDifferentPixels(
                  print::testing::load(pages[0]),
                  print::testing::load(fs::path(CORVELLA_PRINT_GOLDEN) / "form-page-letter.png")),
              print::testing::allowedDifference);
}

// A new user's first plan: the installed planner, started in a folder holding only an airplane
// file and DEFAULT.DAT, looks up real waypoints in the supplied data of the prefix, plans and
// prints; the print-out, turned into text by corvella-print, is the table of the screen.
TEST_F(InstalledSuite, APlannedRouteIsPrintedAsOnTheScreen) {
    for (const char* name : {"SAMPLE.APL", "DEFAULT.DAT"})
        fs::copy_file(fs::path(CORVELLA_SOURCE_DIR) / "corvella/demo" / name, user_.path() / name);
    e2e::SessionOptions options;
    options.workingDirectory = user_.path();
    e2e::TerminalSession session(prefix() / "bin/corvella", options);
    ASSERT_TRUE(session.waitForText("CORVELLA vers 4.1", 3));
    session.send(" ");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send("6500\r");
    ASSERT_TRUE(session.waitForText("Cruise Altitude--> 6500", 9));
    // Atlantic City, the Solberg and Sparta VORs, Albany.
    session.send("KACY\rSBJ\rSAX\rKALB\r\r");
    const std::string prompt = " <P>rint <O>ptions or <ESC>?";
    ASSERT_TRUE(session.waitForText(prompt)) << session.output();
    session.waitForQuiet();
    std::vector<std::string> screen = session.screen();
    int totalsRow = session.cursorRow();
    ASSERT_NE(screen[totalsRow - 1].find(prompt), std::string::npos);

    session.send("P");
    fs::path lpt1 = user_.path() / "LPT1";
    ASSERT_TRUE(session.waitUntil([&] {
        std::string bytes = readBytes(lpt1);
        // The table ends with the last line of the aircraft figures and seven empty lines.
        std::string end = "(Gph/Pph)\r\n";
        for (int i = 0; i < 7; ++i)
            end += "\r\n";
        return bytes.ends_with(end);
    })) << readBytes(lpt1);
    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("QY");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);

    CommandRun text = run((prefix() / "bin/corvella-print").string() + " --text " + lpt1.string(),
                          scratch_.path());
    ASSERT_EQ(text.status, 0) << text.out;
    std::vector<std::string> printed;
    for (std::size_t start = 0; start < text.out.size();) {
        std::size_t end = text.out.find('\n', start);
        printed.push_back(text.out.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_GE(printed.size(), static_cast<std::size_t>(totalsRow));
    for (int row = 1; row < totalsRow; ++row)
        EXPECT_EQ(printed[row - 1], screen[row - 1]) << "row " << row;
    // The totals, then the printer's own end of the line where the screen has its prompt.
    std::string screenTotals = screen[totalsRow - 1].substr(0, 50);
    EXPECT_EQ(printed[totalsRow - 1], screenTotals + " <--average GS");
    EXPECT_NE(printed[totalsRow - 1].find("TOTALS==>"), std::string::npos);

    fs::path pdf = user_.path() / "plan.pdf";
    CommandRun print = run((prefix() / "bin/corvella-print").string() + " " + lpt1.string() +
                               " -o " + pdf.string(),
                           scratch_.path());
    EXPECT_EQ(print.status, 0) << print.out;
    EXPECT_EQ(print::testing::rasterise(PDFTOPPM, pdf, scratch_.path()).size(), 1u);
}

// The Debian package made by CPack from the build, in a folder of the scratch folder.
fs::path makeDebianPackage(const fs::path& scratch) {
    fs::path packages = scratch / "packages";
    CommandRun cpack = run(std::string(CPACK_COMMAND) + " -G DEB --config " + CORVELLA_BUILD_DIR +
                               "/CPackConfig.cmake -B " + packages.string(),
                           scratch);
    EXPECT_EQ(cpack.status, 0) << cpack.out;
    std::vector<fs::path> debs;
    for (const auto& entry : fs::directory_iterator(packages))
        if (entry.path().extension() == ".deb") debs.push_back(entry.path());
    EXPECT_EQ(debs.size(), 1u);
    return debs.empty() ? fs::path() : debs[0];
}

// The Debian package: its files are those of the installation, under /usr, with the manual
// pages compressed and the documentation Debian asks for, and it declares the packages the
// programs need.
TEST_F(InstalledSuite, DebianPackageHoldsTheInstallationAndItsDependencies) {
    fs::path deb = makeDebianPackage(scratch_.path());
    ASSERT_FALSE(deb.empty());
    EXPECT_EQ(deb.filename().string(), "corvella_" CORVELLA_VERSION "-1_amd64.deb");

    CommandRun fields =
        run("dpkg-deb -f " + deb.string() + " Package Version Maintainer Depends", scratch_.path());
    ASSERT_EQ(fields.status, 0) << fields.out;
    EXPECT_NE(fields.out.find("Package: corvella\n"), std::string::npos) << fields.out;
    EXPECT_NE(fields.out.find("Version: " CORVELLA_VERSION "-1\n"), std::string::npos);
    EXPECT_NE(fields.out.find("Maintainer: " CORVELLA_PACKAGE_MAINTAINER "\n"), std::string::npos)
        << fields.out;
    for (const char* dependency : {"libncursesw6", "fonts-dejavu-core", "libcairo2",
                                   "libfontconfig1", "libc6", "libstdc++6"})
        EXPECT_NE(fields.out.find(dependency), std::string::npos) << dependency << fields.out;

    fs::path unpacked = scratch_.path() / "unpacked";
    CommandRun extract =
        run("dpkg-deb -x " + deb.string() + " " + unpacked.string(), scratch_.path());
    ASSERT_EQ(extract.status, 0) << extract.out;
    std::set<std::string> expected;
    for (std::string file : filesUnder(prefix()))
        expected.insert(file.rfind("share/man/", 0) == 0 ? file + ".gz" : file);
    expected.insert("share/doc/corvella/copyright");
    expected.insert("share/doc/corvella/changelog.Debian.gz");
    EXPECT_EQ(filesUnder(unpacked / "usr"), expected);

    // Each page is the installed one, compressed; helpview's is a link to readview's.
    fs::path pages = unpacked / "usr/share/man/man1";
    for (const std::string& program : programs) {
        CommandRun page =
            run("gzip -dc " + (pages / (program + ".1.gz")).string(), scratch_.path());
        EXPECT_EQ(page.status, 0) << program;
        EXPECT_EQ(page.out, readBytes(prefix() / "share/man/man1" / (program + ".1"))) << program;
    }
    EXPECT_EQ(fs::read_symlink(pages / "helpview.1.gz"), "readview.1.gz");
    if (std::system("command -v man > /dev/null") == 0) {
        CommandRun page =
            run("MANWIDTH=80 man -M " + (unpacked / "usr/share/man").string() + " -P cat helpview",
                scratch_.path());
        EXPECT_EQ(page.status, 0) << page.out;
        EXPECT_NE(page.out.find("helpview "), std::string::npos) << page.out;
    }
    CommandRun changelog =
        run("gzip -dc " + (unpacked / "usr/share/doc/corvella/changelog.Debian.gz").string(),
            scratch_.path());
    EXPECT_EQ(
        changelog.out.rfind("corvella (" CORVELLA_VERSION "-1) unstable; urgency=medium\n", 0), 0u)
        << changelog.out;
    EXPECT_NE(changelog.out.find("\n -- " CORVELLA_PACKAGE_MAINTAINER "  "), std::string::npos);
    std::string copyright = readBytes(unpacked / "usr/share/doc/corvella/copyright");
    EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/"
                              "copyright-format/1.0/\n",
                              0),
              0u);
    for (const char* licence : {"\nLicense: GPL-2+\n", "\nLicense: public-domain\n"})
        EXPECT_NE(copyright.find(licence), std::string::npos) << licence;
    // Every data file the package carries from elsewhere has a stanza of its own.
    for (const char* files :
         {"\nFiles: tools/navdata/data/us.csv\n", "\nFiles: tools/navdata/data/WMM2025.COF\n",
          "\nFiles: tools/print/data/us-state-borders.txt\n"})
        EXPECT_NE(copyright.find(files), std::string::npos) << files;

    expectReadviewFindsItsDocument(unpacked / "usr", user_.path());
    // The packaged programs run (stripped, with the libraries they were linked against).
    CommandRun text = run("printf '\\332\\304\\277\\r\\n' | " +
                              (unpacked / "usr/bin/corvella-print").string() + " --text",
                          scratch_.path());
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "\u250c\u2500\u2510\n");
}

// Debian's own checker of packages finds no error in the package: policy, the copyright file's
// format, compressed manual pages, the changelog.
TEST_F(InstalledSuite, LintianFindsNoErrorInTheDebianPackage) {
    if (std::system("command -v lintian > /dev/null") != 0)
        GTEST_SKIP() << "lintian (Debian's package checker) is not installed; scripts/install-deps "
                        "installs it";
    fs::path deb = makeDebianPackage(scratch_.path());
    ASSERT_FALSE(deb.empty());
    CommandRun lintian = run("lintian --tag-display-limit 0 " + deb.string(), scratch_.path());
    std::istringstream lines(lintian.out);
    std::vector<std::string> errors;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("E: ", 0) == 0) errors.push_back(line);
    EXPECT_TRUE(errors.empty()) << lintian.out;
    // lintian ends with 0 when it found at most warnings and notes.
    EXPECT_EQ(lintian.status, 0) << lintian.out;
}

} // namespace
