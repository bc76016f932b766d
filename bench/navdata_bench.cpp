// Imports and builds a full-size NASR cycle: writes a synthetic NAV_BASE.csv of 1,600 navaids
// and APT_BASE.csv of 20,000 landing facilities (the columns of the CSV edition, with filler
// columns so that a row is as wide as a real one) into a temporary folder, reads, imports and
// builds them into the files of a set as `update` does, and prints the time, best of five,
// beside the build of the supplied table (the existing path) and beside `sort` of the same two
// files (a peer that reads every line and orders them), measured in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "data_set.hpp"
#include "source_table.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int navaidCount = 1600;
constexpr int airportCount = 20000;
constexpr int runs = 5;

const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The n-th identifier of `width` characters, spread over the buckets of the first character.
std::string identifier(int n, int width, bool lettersFirst) {
    // Counts n in mixed radix with the least significant digit first: the first character takes n
    // modulo its alphabet, the later ones the rest in base 36. With letters first and width 3, n =
    // 27 gives 'B' (27 % 26 = 1), then '1' and '0'. Identifiers repeat only once n passes 26 * 36
    // * 36 = 33,696, or 46,656 with all 36 characters first, so neither file's count reaches a
    // duplicate.
    std::string ident;
    // The conditional yields a temporary string in both cases, and binding it to a const reference
    // keeps it alive to the end of the function.
    const std::string& first = lettersFirst ? characters.substr(10) : characters;
    ident += first[std::size_t(n) % first.size()];
    n /= int(first.size());
    for (int i = 1; i < width; ++i, n /= 36)
        ident += characters[std::size_t(n) % 36];
    return ident;
}

std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8f", value);
    return text;
}

// Inner quotes are not doubled, so the text must hold none.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A position over the contiguous states.
void position(int n, int count, double& lat, double& lon) {
    // Latitudes run from 25 to just under 49 and repeat every 997 rows.
    lat = 25.0 + 24.0 * double(n % 997) / 997.0;
    // 7919 shares no factor with 1,600 or 20,000, so each row of a file gets its own longitude,
    // from -124 to just under -67, and neighbouring rows lie far apart. For n = 1 of 20,000 it is
    // -124 + 57 * 0.39595, about -101.43. The product stays within int for these counts.
    lon = -124.0 + 57.0 * double((n * 7919) % count) / double(count);
}

// Each column brings its own leading comma, so the text goes straight after the last real column.
// The header and the rows must ask for the same count to stay aligned.
std::string fillerColumns(int count, bool header) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += header ? ",\"FILLER_" + std::to_string(i) + "\"" : std::string(",\"FILLER\"");
    return text;
}

void writeNavaids(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "\"EFF_DATE\",\"NAV_ID\",\"NAV_TYPE\",\"STATE_CODE\",\"CITY\",\"COUNTRY_CODE\","
           "\"NAV_STATUS\",\"NAME\",\"LAT_DECIMAL\",\"LONG_DECIMAL\",\"ELEV\",\"FREQ\""
        << fillerColumns(60, true) << "\r\n";
    const char* types[] = {"VORTAC", "VOR/DME", "VOR", "NDB", "NDB", "DME"};
    for (int n = 0; n < navaidCount; ++n) {
        double lat, lon;
        position(n, navaidCount, lat, lon);
        const std::string type = types[n % 6];
        // The prefix test covers VORTAC, VOR/DME and VOR; DME needs its own.
        const bool vhf = type.rfind("VOR", 0) == 0 || type == "DME";
        // The first branch gives 108 to 117 with two decimals: n = 2 becomes "110.30", and odd n
        // end in ".50". The NDB rows get whole numbers from 200 to 499.
        const std::string freq =
            vhf ? std::to_string(108 + n % 10) + "." + std::to_string(n % 2 ? 50 : 10 + n % 9 * 10)
                : std::to_string(200 + n % 300);
        out << "\"2026/08/06\"," << quoted(identifier(n, 3, true)) << "," << quoted(type)
            << ",\"MA\",\"TOWN\",\"US\"," << quoted(n % 40 == 0 ? "SHUTDOWN" : "OPERATIONAL IFR")
            << ",\"NAVAID\"," << decimal(lat) << "," << decimal(lon) << "," << 100 + n % 900 << ","
            << freq << fillerColumns(60, false) << "\r\n";
    }
}

void writeAirports(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "\"EFF_DATE\",\"SITE_NO\",\"SITE_TYPE_CODE\",\"STATE_CODE\",\"ARPT_ID\",\"CITY\","
           "\"COUNTRY_CODE\",\"ARPT_NAME\",\"FACILITY_USE_CODE\",\"LAT_DECIMAL\","
           "\"LONG_DECIMAL\",\"ELEV\",\"ARPT_STATUS\",\"ICAO_ID\""
        << fillerColumns(70, true) << "\r\n";
    const char* sites[] = {"A", "A", "A", "H", "H", "C", "G", "U"};
    for (int n = 0; n < airportCount; ++n) {
        double lat, lon;
        position(n, airportCount, lat, lon);
        // Every third row has a 3-character identifier, the others 4. The differing lengths keep
        // the two groups from clashing.
        const std::string ident = identifier(n, n % 3 ? 4 : 3, false);
        // The last real column is filled only where n is a multiple of both 10 and 3, that is
        // every 30th row; elsewhere it is an empty quoted field.
        out << "\"2026/08/06\",\"" << n << ".*A\"," << quoted(sites[n % 8]) << ",\"MA\","
            << quoted(ident) << ",\"SOME TOWN\",\"US\",\"SOME MUNICIPAL AIRPORT\","
            << quoted(n % 4 ? "PR" : "PU") << "," << decimal(lat) << "," << decimal(lon) << ","
            << (n % 5000) << ".3," << quoted(n % 50 ? "O" : "CI") << ","
            << quoted(n % 10 == 0 && ident.size() == 3 ? "K" + ident : "")
            << fillerColumns(70, false) << "\r\n";
    }
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <typename Work> double bestOf(Work work) {
    // A starting value above any time a run could take, so the first run replaces it.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, secondsSince(start));
    }
    return best;
}

} // namespace

int main() {
    const fs::path folder =
        fs::temp_directory_path() / ("navdata_bench." + std::to_string(::getpid()));
    fs::create_directories(folder);
    writeNavaids(folder / "NAV_BASE.csv");
    writeAirports(folder / "APT_BASE.csv");
    // Read once, outside the timed work.
    const navdata::MagneticModel model =
        navdata::MagneticModel::readFile(NAVDATA_SOURCE_DIR "/data/WMM2025.COF");

    // Set anew in every run, so the report shows the last one; a set with refusals counts as 0
    // files.
    std::size_t facilities = 0, files = 0;
    const double importAndBuild = bestOf([&] {
        std::ostringstream report;
        navdata::Progress progress(report, false);
        navdata::CurrentSourcePlaces places;
        places.nasr = folder;
        const navdata::ImportedSources sources =
            navdata::importSources(places, model, 2027.0, report, progress);
        const navdata::BuildResult set =
            navdata::buildSet(sources.imported.facilities, sources.imported.airportDetails,
                              sources.description, formats::todayUtc());
        facilities = sources.imported.facilities.size();
        files = set.refusals.empty() ? set.files.size() : 0;
    });
    // The table is opened inside the timed work, so reading and parsing it count too.
    const double suppliedBuild = bestOf([&] {
        std::ifstream in(NAVDATA_SOURCE_DIR "/data/us.csv", std::ios::binary);
        navdata::buildFiles(navdata::readTable(in));
    });
    // LC_ALL=C makes sort compare plain bytes instead of using the locale's collation. The time
    // includes starting the shell and sort.
    const std::string sortCommand = "LC_ALL=C sort -t, -k5 " + (folder / "APT_BASE.csv").string() +
                                    " " + (folder / "NAV_BASE.csv").string() + " > /dev/null";
    const double sorted = bestOf([&] {
        if (std::system(sortCommand.c_str()) != 0) std::fprintf(stderr, "sort failed\n");
    });

    const double megabytes =
        double(fs::file_size(folder / "APT_BASE.csv") + fs::file_size(folder / "NAV_BASE.csv")) /
        1e6;
    std::printf("Full-size NASR cycle (synthetic): %d landing facilities, %d navaids, %.1f MB of "
                "CSV\n",
                airportCount, navaidCount, megabytes);
    // Passing one second only adds a note to the line; the exit status stays 0.
    std::printf("  import + build (update without the install): %7.3f s, %zu facilities kept, "
                "%zu files%s\n",
                importAndBuild, facilities, files, importAndBuild < 1.0 ? "" : "  OVER 1 s");
    std::printf("  build of the supplied table (us.csv):        %7.3f s\n", suppliedBuild);
    std::printf("  peer: sort -t, -k5 of the two files:         %7.3f s\n", sorted);
    std::printf("  ratio import + build / sort:                 %7.2f\n", importAndBuild / sorted);
    fs::remove_all(folder);
    return 0;
}
