// Reads and decodes a full national winds-aloft product (the captured product's layout, 180
// stations of every region, a fifth of them high stations whose lines start further right),
// from its file, and prints the time per product beside two peers measured in the same run on
// the same file: reading it whole with plain reads, and grep -c counting its lines.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

#include "forecast/product_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// The national product is invented from these tables. Each station line has a three-letter name
// and then one group per level.
constexpr int stationCount = 180;
// Each entry is the line length after that level's group, so groups are aligned on their right
// end. Up to 24000 feet the step is 8, room for a blank and seven characters such as 2715-08;
// above that it is 7, a blank and six digits.
constexpr int levelEnds[] = {8, 16, 24, 32, 40, 48, 55, 62, 69};
constexpr int levelFeet[] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};

// Makes one group as wind direction in tens of degrees, speed and, above 3000 feet, a temperature.
// Up to 24000 feet the temperature carries its sign; above that it is two digits without one.
std::string group(std::mt19937& random, int feet) {
    int tens = 1 + static_cast<int>(random() % 36);
    int knots = static_cast<int>(random() % 100);
    // About one group in ten is the fixed 9900 instead of a direction and speed, with a
    // temperature added only above 24000 feet.
    if (random() % 10 == 0)
        return feet > 24000 ? "9900" + std::to_string(40 + random() % 20) : std::string("9900");
    // The speed has just two digits, so the hundred is carried by the direction: 27 and 15 become
    // 7715, which stands for 270 degrees at 115 knots.
    if (feet >= 30000 && random() % 4 == 0) tens += 50; // 100 knots or more
    char text[16];
    if (feet == 3000)
        std::snprintf(text, sizeof text, "%02d%02d", tens, knots);
    else if (feet <= 24000)
        std::snprintf(text, sizeof text, "%02d%02d%+03d", tens, knots,
                      static_cast<int>(random() % 40) - 25);
    else
        std::snprintf(text, sizeof text, "%02d%02d%02d", tens, knots,
                      30 + static_cast<int>(random() % 30));
    return text;
}

// The generator has a fixed seed, so each run measures the same text. Seven heading lines and 180
// stations make 187 lines.
std::string nationalProduct() {
    std::mt19937 random(19);
    std::string text = "000\nFBUS31 KWNO 212000\nFD1US1\nDATA BASED ON 211800Z\n"
                       "VALID 220000Z   FOR USE 2000-0300Z. TEMPS NEG ABV 24000\n\n"
                       "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n";
    for (int s = 0; s < stationCount; ++s) {
        // The first two letters alone keep the names apart: station 0 is AAA, 27 is BBB and 179 is
        // GXE.
        std::string line = {static_cast<char>('A' + s / 26 % 26), static_cast<char>('A' + s % 26),
                            static_cast<char>('A' + s % 7)};
        int first = s % 5 == 0 ? 2 : 0; // a high station: no 3000 or 6000
        for (int level = 0; level < 9; ++level) {
            std::string g = level < first ? "" : group(random, levelFeet[level]);
            // Pads with blanks up to where the group must start. A 9900 at 9000 feet starts after
            // 24 - 4 = 20 characters. An empty group pads to its full end, which moves a high
            // station's first group to the right.
            line.resize(static_cast<std::size_t>(levelEnds[level]) - g.size(), ' ');
            line += g;
        }
        text += line + "\n";
    }
    return text;
}

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

} // namespace

int main() {
    // A writable array, because mkdtemp puts the folder's real name over the X characters.
    char pattern[] = "/tmp/winds-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    std::filesystem::path folder = pattern;
    std::filesystem::path file = folder / "fd1us1.txt";
    std::string text = nationalProduct();
    // The temporary stream is closed at the end of this statement, so the whole text is in the
    // file before the first load.
    std::ofstream(file, std::ios::binary) << text;

    const auto now = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    constexpr int rounds = 300;
    std::size_t stations = 0, badGroups = 0;
    auto begin = Clock::now();
    // Each round loads the product from its path again, so the average covers reading as well as
    // decoding. The counts printed at the end are those of the last round.
    for (int i = 0; i < rounds; ++i) {
        forecast::ProductLoad load = forecast::loadProduct(file, now, true);
        if (!load.loaded) {
            std::printf("refused: %s\n", load.refusal.c_str());
            return 1;
        }
        stations = load.loaded->product.stations.size();
        badGroups = load.loaded->product.badGroups.size();
    }
    double decode = microseconds(Clock::now() - begin) / rounds;

    std::size_t bytes = 0;
    begin = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream whole;
        whole << in.rdbuf();
        bytes = whole.str().size();
    }
    double plainRead = microseconds(Clock::now() - begin) / rounds;

    constexpr int grepRounds = 30;
    std::string command = "grep -c '' " + file.string();
    long lines = 0;
    begin = Clock::now();
    // Each round starts a shell and grep through popen, so process start is part of this peer's
    // time.
    for (int i = 0; i < grepRounds; ++i) {
        FILE* grep = ::popen(command.c_str(), "r");
        if (!grep || std::fscanf(grep, "%ld", &lines) != 1) return 1;
        ::pclose(grep);
    }
    double grepCount = microseconds(Clock::now() - begin) / grepRounds;
    std::filesystem::remove_all(folder);

    std::printf("national FB product: %zu stations, %zu bytes, %ld lines, %zu bad groups\n",
                stations, bytes, lines, badGroups);
    std::printf("  read and decode:  %9.1f us per product (the aim: under 5000 us)\n", decode);
    std::printf("  plain read:       %9.1f us per file    decoding takes %.1f times as long\n",
                plainRead, decode / plainRead);
    std::printf("  grep -c '':       %9.1f us per file    decoding takes %.2f times as long\n",
                grepCount, decode / grepCount);
    return 0;
}
