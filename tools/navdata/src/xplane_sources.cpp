/*
 * Turns blank-separated text rows into records, reading a stream line by line and choosing rows by
 * their leading number. A navaid takes one row, so readNavDat fills a record from a single line.
 * An airport spans many: its header row opens a record, the runway and helipad rows after it feed
 * a running position sum, and the next header, a 99 row or the end of the stream closes it with
 * the mean. Rows that are too short or hold unreadable positions are skipped without an error.
 */
#include "xplane_sources.hpp"

#include <charconv>
#include <sstream>

namespace navdata {

namespace {

std::vector<std::string> tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The rest of the line after `count` blank-separated words.
std::string afterWords(const std::string& line, int count) {
    // `i` steps from word to word, so the blanks inside the rest survive: two words off "a b  c
    // d" leaves "c  d".
    size_t i = 0;
    for (int w = 0; w < count; ++w) {
        i = line.find_first_not_of(" \t", i);
        if (i == std::string::npos) return "";
        i = line.find_first_of(" \t", i);
        if (i == std::string::npos) return "";
    }
    i = line.find_first_not_of(" \t", i);
    if (i == std::string::npos) return "";
    size_t end = line.find_last_not_of(" \t\r");
    return line.substr(i, end - i + 1);
}

bool toDouble(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        // Trailing characters make the text invalid: "12x" parses as 12 but uses 2 of 3
        // characters. `value` is already overwritten then, so callers must drop it on false.
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

int rowCodeOf(const std::string& line) {
    int code = -1;
    const char* begin = line.data();
    while (begin < line.data() + line.size() && *begin == ' ')
        ++begin;
    // from_chars leaves `code` untouched when no number is there, so blank and text lines give -1
    // and match no row kind.
    std::from_chars(begin, line.data() + line.size(), code);
    return code;
}

struct PositionSum {
    double lat = 0, lon = 0;
    int count = 0;
    void add(const std::vector<std::string>& words, size_t latIndex) {
        double a = 0, b = 0;
        // A pair counts only when both numbers parse, which keeps the two sums and the divisor in
        // step.
        if (latIndex + 1 < words.size() && toDouble(words[latIndex], a) &&
            toDouble(words[latIndex + 1], b)) {
            lat += a;
            lon += b;
            ++count;
        }
    }
};

} // namespace

std::vector<NavSourceRecord> readNavDat(std::istream& in) {
    std::vector<NavSourceRecord> records;
    for (std::string line; std::getline(in, line);) {
        const int code = rowCodeOf(line);
        if (code != 2 && code != 3) continue;
        // code lat lon elevation frequency range variation ident name...
        const auto words = tokens(line);
        // Nine words means at least one word of name after the identifier.
        if (words.size() < 9) continue;
        NavSourceRecord r;
        r.rowCode = code;
        if (!toDouble(words[1], r.lat) || !toDouble(words[2], r.lon)) continue;
        r.frequency = words[4];
        r.ident = words[7];
        r.name = afterWords(line, 8);
        records.push_back(r);
    }
    return records;
}

std::vector<AptSourceRecord> readAptDat(std::istream& in) {
    std::vector<AptSourceRecord> records;
    PositionSum sum;
    auto finish = [&] {
        if (records.empty()) return;
        AptSourceRecord& last = records.back();
        if (sum.count > 0 && !last.hasPosition) {
            last.lat = sum.lat / sum.count;
            last.lon = sum.lon / sum.count;
            last.hasPosition = true;
        }
        sum = {};
    };
    bool inAirport = false;
    for (std::string line; std::getline(in, line);) {
        const int code = rowCodeOf(line);
        if (code == 1 || code == 16 || code == 17) {
            if (inAirport) finish();
            // code elevation (two unused flags) ident name...
            const auto words = tokens(line);
            // A header that is too short closes the previous airport but opens none, so the runway
            // rows below it are not added to the wrong record.
            inAirport = words.size() >= 5;
            if (!inAirport) continue;
            AptSourceRecord r;
            r.rowCode = code;
            r.elevation = words[1];
            r.ident = words[4];
            r.name = afterWords(line, 5);
            records.push_back(r);
        } else if (inAirport && code == 100) {
            // land runway: both ends, each number lat lon and six more figures
            const auto words = tokens(line);
            // Word 8 is the first end's number, 9 and 10 its position; six figures and the second
            // number put the other position at 18.
            sum.add(words, 9);
            sum.add(words, 18);
        } else if (inAirport && code == 101) {
            const auto words = tokens(line); // width buoys number lat lon number lat lon
            sum.add(words, 4);
            sum.add(words, 7);
        } else if (inAirport && code == 102) {
            const auto words = tokens(line); // designator lat lon ...
            sum.add(words, 2);
        } else if (code == 99) {
            if (inAirport) finish();
            inAirport = false;
        }
    }
    if (inAirport) finish();
    return records;
}

} // namespace navdata
