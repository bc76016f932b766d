/*
 * Runs the built print program through the shell, one process per run, and checks what its caller
 * can see: exit status, standard output, standard error and the files left behind. Each test makes
 * a temporary folder of its own, writes an LPT1 print-out there where it needs one, and mostly
 * goes through runPrint, which captures both streams in that same folder. The Refused table at the
 * end covers command lines that must fail with a given status and message and print nothing on
 * standard output.
 */
#include "pc/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using pc::testing::readBytes;
using pc::testing::TempFolder;
using pc::testing::writeBytes;

// Outcome of one run: status is the exit code, or -1 when the command did not end by exiting, and
// the two strings hold the raw bytes of the streams.
struct PrintRun {
    int status;
    std::string out;
    std::string err;
};

PrintRun runPrint(const TempFolder& folder, const std::string& arguments) {
    // The arguments go to the shell unquoted, so a test can put a redirection such as "< LPT1"
    // among them. The captured streams are files in the test's folder: a second run in the same
    // folder overwrites those of the first.
    std::string command = std::string(CORVELLA_PRINT) + " " + arguments + " > " +
                          (folder / "stdout").string() + " 2> " + (folder / "stderr").string();
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it has to be taken apart first. The
    // value -1 equals no status that a test expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(folder / "stdout"),
            readBytes(folder / "stderr")};
}

std::size_t pdfPages(const std::string& pdf) {
    // The [^s] keeps out "/Type /Pages", the node of the page tree, which would otherwise add one
    // to the count of sheets.
    const std::regex page("/Type /Page[^s]");
    return std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page),
                         std::sregex_iterator());
}

TEST(Command, TextFromStandardInput) {
    TempFolder folder;
    // The bytes are box-drawing characters of code page 437, expected back as UTF-8: 0xda becomes
    // U+250C. Each CR LF becomes a single LF, while the form feed stays where it was.
    writeBytes(folder / "LPT1", "\xda\xc4\xbf\r\n\xc0\xc4\xd9\r\n\fnext\r\n");
    PrintRun run = runPrint(folder, "--text < " + (folder / "LPT1").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\u250c\u2500\u2510\n\u2514\u2500\u2518\n\fnext\n");
}

TEST(Command, PdfOfAFileHasOnePagePerSheet) {
    TempFolder folder;
    // Two form feeds part three sheets, hence the three pages expected below.
    writeBytes(folder / "LPT1", "one\r\n\ftwo\r\n\fthree\r\n");
    PrintRun run =
        runPrint(folder, (folder / "LPT1").string() + " -o " + (folder / "plan.pdf").string());
    EXPECT_EQ(run.status, 0) << run.err;
    std::string pdf = readBytes(folder / "plan.pdf");
    // A search backwards from position 0 can match only at the very start, so this says that the
    // file begins with the PDF signature.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(pdfPages(pdf), 3u);
    EXPECT_TRUE(run.out.empty());
}

TEST(Command, AFormerOutputFileIsReplacedWholeAndNothingElseLeft) {
    TempFolder folder;
    writeBytes(folder / "LPT1", "new\r\n");
    // Longer than the new text on purpose: writing over it without cutting it off would leave its
    // tail behind "new".
    writeBytes(folder / "plan.txt", "a former, longer print-out\n");
    PrintRun run = runPrint(folder, "--text -o " + (folder / "plan.txt").string() + " " +
                                        (folder / "LPT1").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readBytes(folder / "plan.txt"), "new\n");
    // The folder is listed whole, so a temporary file left by the program would show up as a fifth
    // name. stdout and stderr come from runPrint; sorting is needed because a directory is read in
    // no fixed order.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"LPT1", "plan.txt", "stderr", "stdout"}));
}

TEST(Command, AFullStandardOutputIsAFailure) {
    TempFolder folder;
    writeBytes(folder / "LPT1", "x\r\n");
    // Built by hand because runPrint sends standard output to a file. /dev/full refuses every
    // write for want of space, so the program has to notice the failed write and turn it into
    // status 1.
    std::string command = std::string(CORVELLA_PRINT) + " --text " + (folder / "LPT1").string() +
                          " > /dev/full 2> " + (folder / "stderr").string();
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(readBytes(folder / "stderr"),
              "corvella-print: cannot write the standard output: No space left on device\n");
}

TEST(Command, PaperSizeSetsTheSheet) {
    TempFolder folder;
    writeBytes(folder / "LPT1", "x\r\n");
    // The two runs also cover both spellings of the option, with "=" and with a blank. The first
    // PDF must be read before the second run, which writes to the same stdout file.
    ASSERT_EQ(runPrint(folder, "--paper=a4 " + (folder / "LPT1").string()).status, 0);
    std::string a4 = readBytes(folder / "stdout");
    ASSERT_EQ(runPrint(folder, "--paper letter " + (folder / "LPT1").string()).status, 0);
    std::string letter = readBytes(folder / "stdout");
    // Sizes are in points, 72 to the inch: letter is 8.5 by 11 inches, so 612 by 792. The width of
    // A4 is no whole number, so only its first digits are compared.
    EXPECT_NE(a4.find("/MediaBox [ 0 0 595.27"), std::string::npos);
    EXPECT_NE(letter.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
}

// Two plans as corvella prints them, the second after an eject; only their first lines and
// the empty lines that end them matter here.
const std::string twoPlans = "  SAMPLE.APL                *** FLIGHT PLAN ***    KALB to KBOS\r\n"
                             "  TOTALS==>\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\f\r\n"
                             "  SAMPLE.APL                *** FLIGHT PLAN ***    KBOS to KALB\r\n"
                             "  TOTALS==>\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

TEST(Command, LastWritesOnlyTheLastPrintOut) {
    TempFolder folder;
    writeBytes(folder / "LPT1", twoPlans);
    // The expected text also shows that the seven empty lines closing the plan are dropped.
    PrintRun run = runPrint(folder, "--text --last " + (folder / "LPT1").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "  SAMPLE.APL                *** FLIGHT PLAN ***    KBOS to KALB\n"
                       "  TOTALS==>\n");
    run = runPrint(folder, "--last " + (folder / "LPT1").string() + " -o " +
                               (folder / "last.pdf").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(pdfPages(readBytes(folder / "last.pdf")), 1u);
}

TEST(Command, SplitWritesEachPrintOutToAFileOfItsOwn) {
    TempFolder folder;
    writeBytes(folder / "LPT1", twoPlans);
    // %d in the output name becomes the number of the print-out, counted from 1. That plan-3.pdf
    // is absent shows that the empty lines at the end do not count as another print-out.
    PrintRun run = runPrint(folder, "--split " + (folder / "LPT1").string() + " -o " +
                                        (folder / "plan-%d.pdf").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    for (const char* name : {"plan-1.pdf", "plan-2.pdf"})
        EXPECT_EQ(pdfPages(readBytes(folder / name)), 1u) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "plan-3.pdf"));

    // The same split with text output and the input named "-", which stands for standard input.
    run = runPrint(folder, "--text --split -o " + (folder / "%d.txt").string() + " - < " +
                               (folder / "LPT1").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(readBytes(folder / "1.txt").find("KALB to KBOS"), std::string::npos);
    EXPECT_NE(readBytes(folder / "2.txt").find("KBOS to KALB"), std::string::npos);
    EXPECT_EQ(readBytes(folder / "2.txt").find("KALB to KBOS"), std::string::npos);
}

// One command line that must fail: status 2 goes with a wrong use of the options, 1 with a failure
// in reading, writing or finding a print-out. The message need only be part of standard error.
struct Refusal {
    const char* name;
    const char* arguments;
    int status;
    const char* message;
};

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, WithStatusAndMessage) {
    TempFolder folder;
    PrintRun run = runPrint(folder, GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

// /dev/null serves as an input that can be read but is empty. The full device needs an input with
// text, since an empty one might never cause a write, so a source file is printed there.
// 2026-02-29 has the right form but 2026 is no leap year, so the date itself must be checked and
// not just its shape.
INSTANTIATE_TEST_SUITE_P(
    Command, Refused,
    ::testing::Values(
        Refusal{"unknownOption", "--colour", 2, "usage:"},
        Refusal{"unknownPaper", "--paper=legal", 2, "usage:"},
        Refusal{"twoInputs", "a b", 2, "usage:"}, Refusal{"mapAsText", "--map --text", 2, "usage:"},
        Refusal{"mapAndGpx", "--map --gpx", 2, "usage:"},
        Refusal{"allWithoutGpx", "--all", 2, "usage:"},
        Refusal{"outputWithoutName", "-o", 2, "usage:"},
        Refusal{"flightDateWithoutMap", "--flight-date=2026-08-20 /dev/null", 2, "usage:"},
        Refusal{"flightDateWithoutDate", "--map --flight-date", 2, "usage:"},
        Refusal{"flightDateNotADay", "--map --flight-date=2026-02-29 /dev/null", 2,
                "corvella-print: --flight-date 2026-02-29 is not a date YYYY-MM-DD\nusage:"},
        Refusal{"flightDateInAnotherForm", "--map --flight-date 20.08.2026 /dev/null", 2,
                "corvella-print: --flight-date 20.08.2026 is not a date YYYY-MM-DD\nusage:"},
        Refusal{"missingInput", "/nonexistent/LPT1", 1, "cannot read /nonexistent/LPT1"},
        Refusal{"unwritableOutput", "--text -o /nonexistent/out.txt /dev/null", 1,
                "cannot write /nonexistent/out.txt: No such "
                "file or directory"},
        Refusal{"outputIsAFolder", "--text -o / /dev/null", 1, "cannot write /: Is a directory"},
        Refusal{"fullDevice", "--text -o /dev/full " CMAKE_CURRENT_SOURCE_DIR "/font_test.cpp", 1,
                "cannot write /dev/full: No space left on device"},
        Refusal{"lastAndSplit", "--last --split -o p%d.pdf /dev/null", 2, "usage:"},
        Refusal{"splitWithoutNumber", "--split -o plan.pdf /dev/null", 2,
                "--split needs -o with %d in the name"},
        Refusal{"splitToStandardOutput", "--text --split /dev/null", 2,
                "--split needs -o with %d in the name"},
        Refusal{"lastOfNothingPrinted", "--text --last /dev/null", 1,
                "/dev/null holds no print-out"},
        Refusal{"splitOfNothingPrinted", "--text --split -o p%d.txt /dev/null", 1,
                "/dev/null holds no print-out"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
