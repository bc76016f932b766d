// corvella-print: turns what the suite sent to LPT1 into a PDF (or UTF-8 text) to print, read
// or send.
#include "font.h"
#include "output_file.h"
#include "pdf_output.h"
#include "print_jobs.h"
#include "print_model.h"
#include "text_output.h"
#include "version/version_option.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr const char* usage =
    "usage: corvella-print [--paper=letter|a4] [--text] [--last|--split] [-o OUTPUT] [INPUT]\n"
    "Reads the printer output INPUT (for example LPT1; standard input when absent or -)\n"
    "and writes it as a PDF, or as UTF-8 text with --text, to OUTPUT or standard output.\n"
    "--last takes only the last print-out; --split writes each print-out to a file of its\n"
    "own, OUTPUT with %d replaced by its number (-o plan-%d.pdf: plan-1.pdf, plan-2.pdf...).\n";

constexpr std::string_view numberMark = "%d";

// Which print-outs of the input are written.
enum class Selection { all, last, split };

struct Options {
    print::Paper paper = print::Paper::letter;
    bool text = false;
    Selection selection = Selection::all;
    std::string input = "-";
    std::string output = "-";
};

std::optional<print::Paper> paperNamed(std::string_view name) {
    if (name == "letter") return print::Paper::letter;
    if (name == "a4" || name == "A4") return print::Paper::a4;
    return std::nullopt;
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    bool inputGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--text") {
            options.text = true;
        } else if (arg == "--last" || arg == "--split") {
            if (options.selection != Selection::all) return std::nullopt;
            options.selection = arg == "--last" ? Selection::last : Selection::split;
        } else if (arg == "--paper" || arg.starts_with("--paper=")) {
            if (arg == "--paper" && ++i == argc) return std::nullopt;
            std::optional<print::Paper> paper =
                paperNamed(arg == "--paper" ? std::string_view(argv[i]) : arg.substr(8));
            if (!paper) return std::nullopt;
            options.paper = *paper;
        } else if (arg == "-o" || arg == "--output") {
            if (++i == argc) return std::nullopt;
            options.output = argv[i];
        } else if (arg.starts_with("-") && arg != "-") {
            return std::nullopt;
        } else if (!inputGiven) {
            options.input = arg;
            inputGiven = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::optional<std::string> readInput(const std::string& name) {
    std::ostringstream bytes;
    if (name == "-") {
        bytes << std::cin.rdbuf();
        if (std::cin.bad()) return std::nullopt;
        return bytes.str();
    }
    std::ifstream file(name, std::ios::binary);
    if (!file) return std::nullopt;
    bytes << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return bytes.str();
}

// A document to write: where to, and the printer bytes it shows.
struct Output {
    std::string name;
    std::string bytes;
};

// The whole input, its last print-out, or each print-out under its own name; nothing when a
// print-out is asked for and the input holds none.
std::vector<Output> selectedPrintOuts(const Options& options, std::string bytes) {
    if (options.selection == Selection::all) return {{options.output, std::move(bytes)}};
    std::vector<print::PrintJob> jobs = print::splitPrintJobs(bytes);
    if (jobs.empty()) return {};
    if (options.selection == Selection::last)
        return {{options.output, print::standalonePrintOut(jobs.back())}};
    std::vector<Output> outputs;
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        std::string name = options.output;
        name.replace(name.find(numberMark), numberMark.size(), std::to_string(n + 1));
        outputs.push_back({std::move(name), print::standalonePrintOut(jobs[n])});
    }
    return outputs;
}

int fail(const std::string& message) {
    std::cerr << "corvella-print: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (auto status = suite::answerVersionOption(argc, argv, "corvella-print")) return *status;
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << usage;
        return 0;
    }
    std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    if (options->selection == Selection::split &&
        options->output.find(numberMark) == std::string::npos) {
        std::cerr << "corvella-print: --split needs -o with %d in the name, as -o plan-%d.pdf\n";
        return 2;
    }
    bool toStdout = options->output == "-";
    if (!options->text && toStdout && isatty(STDOUT_FILENO)) {
        std::cerr << "corvella-print: a PDF is not for the terminal: redirect the output or "
                     "use -o\n";
        return 2;
    }

    std::optional<std::string> bytes = readInput(options->input);
    if (!bytes) return fail("cannot read " + options->input + ": " + std::strerror(errno));
    std::vector<Output> outputs = selectedPrintOuts(*options, std::move(*bytes));
    if (outputs.empty())
        return fail((options->input == "-" ? std::string("the standard input") : options->input) +
                    " holds no print-out");

    std::string fontFile;
    if (!options->text) {
        fontFile = print::findFontFile();
        if (fontFile.empty())
            return fail(std::string("the font ") + print::fontFamily +
                        " is not installed (Debian package fonts-dejavu-core)");
    }
    cairo_font_face_t* face = options->text ? nullptr : print::loadFontFace(fontFile);
    int status = 0;
    for (const Output& output : outputs) {
        std::vector<print::PrintedPage> pages = print::layOutPrintOut(output.bytes);
        std::optional<std::string> document = options->text
                                                  ? print::pagesAsUtf8(pages)
                                                  : print::pdfDocument(pages, options->paper, face);
        if (!document) {
            status = fail("cannot make the PDF");
            break;
        }
        if (std::error_code error = print::writeOutput(output.name, *document)) {
            status = fail("cannot write " +
                          (toStdout ? std::string("the standard output") : output.name) + ": " +
                          error.message());
            break;
        }
    }
    if (face) {
        cairo_font_face_destroy(face);
        print::releaseFontLibraries();
    }
    return status;
}
