// The map page of corvella-print for a FLIGHT PLAN of 20 fixes (tools/print/tests/fixtures/
// twenty.prn, Boston to Washington with the airports of its area), and for one across the
// country (every airport of AIRPORT1.DAT in view), each beside its peer: the plain PDF of the
// same print-out, made in the same run. Prints the median time of each and the ratio.
//
// map_page_bench [DRIVE_B] takes the data files and the state borders from DRIVE_B (by
// default the build tree's share/corvella).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "border_file.h"
#include "data_files.h"
#include "font.h"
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
    std::printf(
        "map page of corvella-print, median of %d runs (the page is to take under 200 ms)\n", runs);
    std::printf("%-28s %12s %12s %8s\n", "print-out", "with map ms", "plain ms", "ratio");
    bool failed = false;
    for (const char* name : {"twenty", "across"}) {
        std::string lpt1 = readFile(std::string(CORVELLA_FIXTURES) + "/" + name + ".prn");
        // The data files from drive B: alone, as in a folder holding only LPT1.
        print::DataFiles data(std::filesystem::temp_directory_path() / "map-bench-none", driveB);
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
    cairo_font_face_destroy(face);
    print::releaseFontLibraries();
    return failed ? 1 : 0;
}
