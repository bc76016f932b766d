// The map page of corvella-print for a FLIGHT PLAN of 20 fixes (tools/print/tests/fixtures/
// twenty.prn, Boston to Washington with the airports of its area), and for one across the
// country (every airport of AIRPORT1.DAT in view, and a page of the airports en route), each
// beside its peer: the plain PDF of the same print-out, made in the same run. The current folder
// holds an AIRPORTS.INF of the size of one of the whole country (20,000 airports, each with two
// runways and three frequencies) that has the airports of the routes. Prints the median time of
// each and the ratio.
//
// map_page_bench [DRIVE_B] takes the data files and the state borders from DRIVE_B (by
// default the build tree's share/corvella).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "border_file.h"
#include "data_files.h"
#include "flight_plan_reading.h"
#include "font.h"
#include "formats/airport_details.h"
#include "map_document.h"
#include "pdf_output.h"
#include "print_model.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double medianMilliseconds(int runs, const std::function<bool()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        if (!work()) return -1;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Made-up airports: one for every fix of the print-outs, and as many more as make the size of a
// whole country's file.
std::string airportDetailsOfSize(const std::vector<std::string>& printOuts) {
    constexpr int airports = 20000;
    std::vector<formats::AirportDetails> details;
    std::set<std::string> added;
    auto add = [&](const std::string& ident) {
        if (!added.insert(ident).second) return;
        details.push_back(
            {ident,
             '1',
             "K" + ident,
             "TESTVILLE FIELD " + ident,
             {{"09", "27", 5000, 100, "ASPH", true}, {"18", "36", 3200, 75, "TURF", false}},
             {{"TWR", 118.3f, "TWR"}, {"GND", 121.9f, "GND"}, {"ATIS", 127.25f, "ATIS"}}});
    };
    for (const std::string& lpt1 : printOuts)
        for (const print::FlightPlanPrintOut& plan : print::readFlightPlans(lpt1).printOuts)
            for (const print::PrintedFix& fix : plan.fixes)
                add(formats::storedAirportIdent(fix.name));
    for (int i = 0; static_cast<int>(details.size()) < airports; ++i) {
        const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        add(std::string{'Q', digits[i / 1296 % 36], digits[i / 36 % 36], digits[i % 36]});
    }
    return formats::airportDetailsText(std::move(details));
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path driveB = argc > 1 ? argv[1] : CORVELLA_SHARE_DIR;
    std::string fontFile = print::findFontFile();
    if (fontFile.empty()) {
        std::fprintf(stderr, "map_page_bench: the font %s is not installed\n", print::fontFamily);
        return 1;
    }
    cairo_font_face_t* face = print::loadFontFace(fontFile);
    constexpr int runs = 15;
    bool failed = false;
    std::vector<std::string> printOuts;
    for (const char* name : {"twenty", "across"})
        printOuts.push_back(readFile(std::string(CORVELLA_FIXTURES) + "/" + name + ".prn"));
    // The data files from drive B: alone, as in a folder holding only LPT1 and AIRPORTS.INF.
    const std::filesystem::path here =
        std::filesystem::temp_directory_path() / ("map-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(here);
    {
        std::ofstream details(here / "AIRPORTS.INF", std::ios::binary);
        details << airportDetailsOfSize(printOuts);
    }
    std::printf("AIRPORTS.INF of %ju bytes in the current folder\n",
                static_cast<std::uintmax_t>(std::filesystem::file_size(here / "AIRPORTS.INF")));
    std::printf(
        "map page of corvella-print, median of %d runs (the page is to take under 200 ms)\n", runs);
    std::printf("%-28s %12s %12s %8s\n", "print-out", "with map ms", "plain ms", "ratio");
    for (std::size_t n = 0; n < printOuts.size(); ++n) {
        const char* name = n == 0 ? "twenty" : "across";
        const std::string& lpt1 = printOuts[n];
        print::DataFiles data(here, driveB);
        double withMap = medianMilliseconds(runs, [&] {
            print::MapDocument document =
                print::pdfWithMapPages(lpt1, print::Paper::letter, face, data,
                                       driveB / print::borderFileName, {formats::todayUtc()});
            return document.error.empty();
        });
        double plain = medianMilliseconds(runs, [&] {
            return print::pdfDocument(print::layOutPrintOut(lpt1), print::Paper::letter, face)
                .has_value();
        });
        if (withMap < 0 || plain < 0) {
            std::fprintf(stderr, "map_page_bench: %s.prn gave no document\n", name);
            failed = true;
            continue;
        }
        std::printf("%-28s %12.1f %12.1f %8.1f\n",
                    std::string(name) == "twenty" ? "20 fixes, Boston-Washington"
                                                  : "8 fixes, Seattle-New York",
                    withMap, plain, withMap / plain);
    }
    std::filesystem::remove_all(here);
    cairo_font_face_destroy(face);
    print::releaseFontLibraries();
    return failed ? 1 : 0;
}
