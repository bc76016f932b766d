// corvella-print: turns what the suite sent to LPT1 into a PDF (or UTF-8 text) to print, read
// or send.
#include "border_file.h"
#include "data_files.h"
#include "flight_plan_reading.h"
#include "font.h"
#include "gpx_routes.h"
#include "map_document.h"
#include "output_file.h"
#include "pdf_output.h"
#include "print_model.h"
#include "text_output.h"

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

#include "pc/runtime.h"

namespace {

constexpr const char* usage =
    "usage: corvella-print [--paper=letter|a4] [--text | --map] [-o OUTPUT] [INPUT]\n"
    "       corvella-print --gpx [--all] [-o OUTPUT] [INPUT | ROUTE.RTE]\n"
    "Reads the printer output INPUT (for example LPT1; standard input when absent or -)\n"
    "and writes it as a PDF, or as UTF-8 text with --text, to OUTPUT or standard output.\n"
    "--map adds a map page after each FLIGHT PLAN print-out; --gpx writes the route of the\n"
    "last FLIGHT PLAN print-out (--all: of every one), or of a route file, as GPX.\n";

struct Options {
    print::Paper paper = print::Paper::letter;
    bool text = false;
    bool map = false;
    bool gpx = false;
    bool all = false;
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
        } else if (arg == "--map") {
            options.map = true;
        } else if (arg == "--gpx") {
            options.gpx = true;
        } else if (arg == "--all") {
            options.all = true;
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
    if (options.text + options.map + options.gpx > 1 || (options.all && !options.gpx))
        return std::nullopt;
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

int fail(const std::string& message) {
    std::cerr << "corvella-print: " << message << "\n";
    return 1;
}

std::string inputName(const Options& options) {
    return options.input == "-" ? "the standard input" : options.input;
}

int write(const Options& options, const std::string& document) {
    if (std::error_code error = print::writeOutput(options.output, document))
        return fail("cannot write " +
                    (options.output == "-" ? std::string("the standard output") : options.output) +
                    ": " + error.message());
    return 0;
}

bool isRouteFile(std::string_view name) {
    if (name.size() < 4) return false;
    std::string extension(name.substr(name.size() - 4));
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".RTE";
}

print::DataFiles dataFiles() {
    std::error_code error;
    return print::DataFiles(std::filesystem::current_path(error), pc::driveBFolder());
}

int writeGpx(const Options& options, const std::string& bytes) {
    print::DataFiles data = dataFiles();
    print::GpxRoutes routes;
    if (isRouteFile(options.input)) {
        routes = print::routeOfRouteFile(
            bytes, std::filesystem::path(options.input).filename().string(), data);
    } else {
        print::FlightPlanReading reading = print::readFlightPlans(bytes);
        if (!reading.error.empty()) return fail(inputName(options) + ": " + reading.error);
        if (reading.printOuts.empty())
            return fail(inputName(options) + " holds no FLIGHT PLAN print-out");
        routes = print::routesOfPrintOuts(reading.printOuts, options.all, data);
    }
    for (const std::string& caution : data.cautions())
        std::cerr << "corvella-print: " << caution << "\n";
    if (!routes.error.empty()) return fail(routes.error);
    return write(options, print::gpxDocument(routes.routes));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << usage;
        return 0;
    }
    std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    bool toStdout = options->output == "-";
    if (!options->text && !options->gpx && toStdout && isatty(STDOUT_FILENO)) {
        std::cerr << "corvella-print: a PDF is not for the terminal: redirect the output or "
                     "use -o\n";
        return 2;
    }

    std::optional<std::string> bytes = readInput(options->input);
    if (!bytes) return fail("cannot read " + options->input + ": " + std::strerror(errno));
    if (options->gpx) return writeGpx(*options, *bytes);
    std::vector<print::PrintedPage> pages = print::layOutPrintOut(*bytes);

    std::string fontFile;
    if (!options->text) {
        fontFile = print::findFontFile();
        if (fontFile.empty())
            return fail(std::string("the font ") + print::fontFamily +
                        " is not installed (Debian package fonts-dejavu-core)");
    }

    std::string document;
    if (options->text) {
        document = print::pagesAsUtf8(pages);
    } else {
        cairo_font_face_t* face = print::loadFontFace(fontFile);
        std::optional<std::string> pdf;
        std::string failure = "cannot make the PDF";
        if (options->map) {
            print::DataFiles data = dataFiles();
            print::MapDocument maps = print::pdfWithMapPages(
                *bytes, options->paper, face, data, pc::driveBFolder() / print::borderFileName);
            for (const std::string& warning : maps.warnings)
                std::cerr << "corvella-print: " << warning << "\n";
            if (maps.error.empty()) pdf = std::move(maps.pdf);
            failure = inputName(*options) + ": " + maps.error;
        } else {
            pdf = print::pdfDocument(pages, options->paper, face);
        }
        cairo_font_face_destroy(face);
        print::releaseFontLibraries();
        if (!pdf) return fail(failure);
        document = std::move(*pdf);
    }
    return write(*options, document);
}
