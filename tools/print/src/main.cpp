// corvella-print: turns what the suite sent to LPT1 into a PDF (or UTF-8 text) to print, read
// or send.
#include "border_file.h"
#include "data_files.h"
#include "flight_plan_reading.h"
#include "font.h"
#include "formats/navdata_info.h"
#include "gpx_routes.h"
#include "map_document.h"
#include "output_file.h"
#include "pc/install_place.h"
#include "pdf_output.h"
#include "print_jobs.h"
#include "print_model.h"
#include "text_output.h"
#include "version/version_option.h"

#include <algorithm>
#include <cctype>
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

// Goes to standard output for --help, and to standard error with status 2 for a command line that
// is refused.
constexpr const char* usage =
    "usage: corvella-print [--paper=letter|a4] [--text | --map [--flight-date=YYYY-MM-DD]]\n"
    "                      [--last | --split] [-o OUTPUT] [INPUT]\n"
    "       corvella-print --gpx [--all] [-o OUTPUT] [INPUT | ROUTE.RTE]\n"
    "Reads the printer output INPUT (for example LPT1; standard input when absent or -)\n"
    "and writes it as a PDF, or as UTF-8 text with --text, to OUTPUT or standard output.\n"
    "--last takes only the last print-out; --split writes each print-out to a file of its\n"
    "own, OUTPUT with %d replaced by its number (-o plan-%d.pdf: plan-1.pdf, plan-2.pdf...).\n"
    "--map adds a map page after each FLIGHT PLAN print-out; its checks judge the age of the\n"
    "navigation data on the day of the flight given by --flight-date, else today.\n"
    "--gpx writes the route of the last FLIGHT PLAN print-out (--all: of every one), or of a\n"
    "route file, as GPX.\n";

constexpr std::string_view numberMark = "%d";

// Which print-outs of the input are written.
enum class Selection { all, last, split };

// The defaults make a letter-size PDF of the whole input, from standard input to standard output;
// "-" stands for either stream.
struct Options {
    print::Paper paper = print::Paper::letter;
    bool text = false;
    Selection selection = Selection::all;
    bool map = false;
    bool gpx = false;
    bool all = false;
    std::optional<formats::Date> flightDate;
    std::string input = "-";
    std::string output = "-";
};

std::optional<print::Paper> paperNamed(std::string_view name) {
    if (name == "letter") return print::Paper::letter;
    if (name == "a4" || name == "A4") return print::Paper::a4;
    return std::nullopt;
}

// Nothing for a command line that is not one of the usage; a problem beyond that is named.
std::optional<Options> parseOptions(int argc, char** argv, std::string& problem) {
    Options options;
    bool inputGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--text") {
            options.text = true;
        } else if (arg == "--last" || arg == "--split") {
            // Any earlier --last or --split has already changed the selection, so the two exclude
            // each other and neither may be repeated.
            if (options.selection != Selection::all) return std::nullopt;
            options.selection = arg == "--last" ? Selection::last : Selection::split;
        } else if (arg == "--map") {
            options.map = true;
        } else if (arg == "--gpx") {
            options.gpx = true;
        } else if (arg == "--all") {
            options.all = true;
        } else if (arg == "--paper" || arg.starts_with("--paper=")) {
            // Only the form with a separate value advances i, and it fails when no argument
            // follows. In the joined form the value starts after the 8 characters of "--paper=",
            // so "--paper=a4" gives "a4".
            if (arg == "--paper" && ++i == argc) return std::nullopt;
            std::optional<print::Paper> paper =
                paperNamed(arg == "--paper" ? std::string_view(argv[i]) : arg.substr(8));
            if (!paper) return std::nullopt;
            options.paper = *paper;
        } else if (arg == "--flight-date" || arg.starts_with("--flight-date=")) {
            if (arg == "--flight-date" && ++i == argc) return std::nullopt;
            const std::string_view date =
                arg == "--flight-date" ? std::string_view(argv[i]) : arg.substr(arg.find('=') + 1);
            options.flightDate = formats::parseIsoDate(date);
            // Setting problem makes main print this reason above the usage; the other refusals
            // show the usage alone.
            if (!options.flightDate) {
                problem = "--flight-date " + std::string(date) + " is not a date YYYY-MM-DD";
                return std::nullopt;
            }
        } else if (arg == "-o" || arg == "--output") {
            // The next argument is taken as the name whatever it looks like, so "-o --text" names
            // a file "--text".
            if (++i == argc) return std::nullopt;
            options.output = argv[i];
        } else if (arg.starts_with("-") && arg != "-") {
            // Refuses unknown options, while a lone "-" passes on to be taken as the input name.
            return std::nullopt;
        } else if (!inputGiven) {
            options.input = arg;
            inputGiven = true;
        } else {
            return std::nullopt;
        }
    }
    // Tested after the loop so that the order of the arguments does not matter. Each flag adds 1
    // when set: --gpx with --map gives 2 and is refused, as GPX, text and map output exclude each
    // other.
    if (options.text + options.map + options.gpx > 1 || (options.all && !options.gpx) ||
        (options.flightDate && !options.map) ||
        (options.gpx && options.selection != Selection::all))
        return std::nullopt;
    return options;
}

std::optional<std::string> readInput(const std::string& name) {
    // An empty input only sets the fail bit of this stream, not of the source, so it comes back as
    // an empty string and not as a failure.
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
    bool flightPlan = true; // may hold a FLIGHT PLAN print-out (one of its own when split)
};

// The whole input, its last print-out, or each print-out under its own name; nothing when a
// print-out is asked for and the input holds none.
std::vector<Output> selectedPrintOuts(const Options& options, std::string bytes) {
    // The input is not split here, so flightPlan keeps its default of true: whether a plan is in
    // it is found out later, when the maps are made.
    if (options.selection == Selection::all) return {{options.output, std::move(bytes)}};
    std::vector<print::PrintJob> jobs = print::splitPrintJobs(bytes);
    if (jobs.empty()) return {};
    if (options.selection == Selection::last)
        return {{options.output, print::standalonePrintOut(jobs.back()),
                 jobs.back().kind == print::PrintOutKind::flightPlan}};
    std::vector<Output> outputs;
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        std::string name = options.output;
        // Relies on main having checked that the mark is there, as replace throws at npos. Only
        // the first mark is replaced, and numbers start at 1: for n = 0 "plan-%d.pdf" becomes
        // "plan-1.pdf".
        name.replace(name.find(numberMark), numberMark.size(), std::to_string(n + 1));
        outputs.push_back({std::move(name), print::standalonePrintOut(jobs[n]),
                           jobs[n].kind == print::PrintOutKind::flightPlan});
    }
    return outputs;
}

// Returns 1 for failures in the work itself, so that callers can return it directly; main uses 2
// for a wrong command line.
int fail(const std::string& message) {
    std::cerr << "corvella-print: " << message << "\n";
    return 1;
}

std::string inputName(const Options& options) {
    return options.input == "-" ? "the standard input" : options.input;
}

int write(const std::string& output, const std::string& document) {
    if (std::error_code error = print::writeOutput(output, document))
        return fail("cannot write " +
                    (output == "-" ? std::string("the standard output") : output) + ": " +
                    error.message());
    return 0;
}

bool isRouteFile(std::string_view name) {
    // Keeps size() - 4 from wrapping below zero. It also makes "-" no route file, so standard
    // input is read as printer output.
    if (name.size() < 4) return false;
    std::string extension(name.substr(name.size() - 4));
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".RTE";
}

print::DataFiles dataFiles() {
    std::error_code error;
    // With the error code an unreadable current folder gives an empty path instead of an
    // exception.
    return print::DataFiles(std::filesystem::current_path(error), pc::suppliedDataFolder());
}

int writeGpx(const Options& options, const std::string& bytes) {
    print::DataFiles data = dataFiles();
    print::GpxRoutes routes;
    // The name of the input decides how its bytes are read, not their content.
    if (isRouteFile(options.input)) {
        routes = print::routeOfRouteFile(
            bytes, std::filesystem::path(options.input).filename().string(), data);
    } else {
        print::FlightPlanReading reading = print::readFlightPlans(bytes);
        if (!reading.error.empty()) return fail(inputName(options) + ": " + reading.error);
        // routesOfPrintOuts would return no routes and no error for an empty list, which would
        // then be written as a GPX document without a route.
        if (reading.printOuts.empty())
            return fail(inputName(options) + " holds no FLIGHT PLAN print-out");
        routes = print::routesOfPrintOuts(reading.printOuts, options.all, data);
    }
    // Shown before the error is tested, so the cautions appear even when no route comes out.
    // Standard error keeps them out of a GPX document sent to standard output.
    for (const std::string& caution : data.cautions())
        std::cerr << "corvella-print: " << caution << "\n";
    if (!routes.error.empty()) return fail(routes.error);
    return write(options.output, print::gpxDocument(routes.routes));
}

// The PDF of one output: its pages, with a map page after each FLIGHT PLAN print-out when asked.
std::optional<std::string> pdfOf(const Options& options, const Output& output,
                                 cairo_font_face_t* face, std::string& failure) {
    if (!options.map || !output.flightPlan) {
        // Set in advance, because an empty result brings no reason with it; main reads it only in
        // that case.
        failure = "cannot make the PDF";
        return print::pdfDocument(print::layOutPrintOut(output.bytes), options.paper, face);
    }
    print::DataFiles data = dataFiles();
    // The flag tells a day given by the user from today's date in UTC.
    const print::CheckDay day = options.flightDate ? print::CheckDay{*options.flightDate, true}
                                                   : print::CheckDay{formats::todayUtc(), false};
    print::MapDocument maps =
        print::pdfWithMapPages(output.bytes, options.paper, face, data,
                               pc::suppliedDataFolder() / print::borderFileName, day);
    // Warnings come out first, so they are seen even if the map pages then fail.
    for (const std::string& warning : maps.warnings)
        std::cerr << "corvella-print: " << warning << "\n";
    if (!maps.error.empty()) {
        failure = inputName(options) + ": " + maps.error;
        return std::nullopt;
    }
    return std::move(maps.pdf);
}

} // namespace

int main(int argc, char** argv) {
    // Asked before parseOptions, which refuses options it does not know. The same holds for --help
    // below, which is answered only as the sole argument.
    if (auto status = suite::answerVersionOption(argc, argv, "corvella-print")) return *status;
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << usage;
        return 0;
    }
    std::string problem;
    std::optional<Options> options = parseOptions(argc, argv, problem);
    if (!options) {
        if (!problem.empty()) std::cerr << "corvella-print: " << problem << "\n";
        std::cerr << usage;
        return 2;
    }
    // selectedPrintOuts depends on this check. It also rules out --split to standard output, since
    // "-" holds no mark.
    if (options->selection == Selection::split &&
        options->output.find(numberMark) == std::string::npos) {
        std::cerr << "corvella-print: --split needs -o with %d in the name, as -o plan-%d.pdf\n";
        return 2;
    }
    bool toStdout = options->output == "-";
    // Text and GPX are readable on a terminal and may go there. The test precedes readInput, so
    // the command ends at once instead of first waiting for standard input.
    if (!options->text && !options->gpx && toStdout && isatty(STDOUT_FILENO)) {
        std::cerr << "corvella-print: a PDF is not for the terminal: redirect the output or "
                     "use -o\n";
        return 2;
    }

    std::optional<std::string> bytes = readInput(options->input);
    // errno has to be read before another call can change it.
    if (!bytes) return fail("cannot read " + options->input + ": " + std::strerror(errno));
    // Leaves before the font is looked for, as GPX needs none.
    if (options->gpx) return writeGpx(*options, *bytes);
    // bytes is moved from here and must not be used below.
    std::vector<Output> outputs = selectedPrintOuts(*options, std::move(*bytes));
    if (outputs.empty()) return fail(inputName(*options) + " holds no print-out");
    // Can only apply with --last or --split, as the whole input always counts as a possible plan.
    // With --split one plan among the print-outs is enough; the others become PDFs without maps.
    if (options->map && std::none_of(outputs.begin(), outputs.end(),
                                     [](const Output& output) { return output.flightPlan; }))
        return fail(inputName(*options) + " holds no FLIGHT PLAN print-out");

    std::string fontFile;
    if (!options->text) {
        fontFile = print::findFontFile();
        if (fontFile.empty())
            return fail(std::string("the font ") + print::fontFamily +
                        " is not installed (Debian package fonts-dejavu-core)");
    }
    // Loaded once and shared by all outputs; null for text, which draws nothing.
    cairo_font_face_t* face = options->text ? nullptr : print::loadFontFace(fontFile);
    int status = 0;
    // Each document is written before the next is made, so a failure at the third leaves the first
    // two in place.
    for (const Output& output : outputs) {
        std::string failure;
        std::optional<std::string> document =
            options->text ? print::pagesAsUtf8(print::layOutPrintOut(output.bytes))
                          : pdfOf(*options, output, face, failure);
        if (!document) {
            status = fail(failure);
            // A break and not a return, so that the face and the libraries are still released
            // below.
            break;
        }
        if ((status = write(output.name, *document)) != 0) break;
    }
    if (face) {
        cairo_font_face_destroy(face);
        print::releaseFontLibraries();
    }
    return status;
}
