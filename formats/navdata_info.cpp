/*
 * Writes and reads the text that describes the navigation data, and judges how old those data are.
 * navdataInfoText() writes lines of "Name: value" and indented notes; parseLines() reads them back
 * for parseNavdataInfo(), which demands a first line and certain fields, and for
 * parseNavdataFields(), which demands neither. readNavdataInfo() adds the file access. dataAge()
 * derives the dates and flags from which ageWarnings() and dataCycleSummary() make their texts,
 * with today passed in by the caller.
 */
#include "formats/navdata_info.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace formats {

namespace {

using namespace std::chrono;

constexpr std::string_view lineEnd = "\r\n";

// The parser cuts at the first ": ", so a value may contain one but a name may not.
std::string field(std::string_view name, std::string_view value) {
    return std::string(name) + ": " + std::string(value) + std::string(lineEnd);
}

std::string fileLine(const NavdataFile& file) {
    char crc[16];
    // Eight lower-case digits with leading zeros, the only form parseFileLine() takes.
    std::snprintf(crc, sizeof crc, "%08" PRIx32, file.crc32);
    return file.name + ", " + std::to_string(file.count) + " " + file.unit + ", " +
           std::to_string(file.bytes) + " bytes, CRC-32 " + crc;
}

[[noreturn]] void fail(int line, const std::string& what) {
    throw std::runtime_error(std::string(navdataInfoFileName) + " line " + std::to_string(line) +
                             ": " + what);
}

// An empty text is refused, and so are signs and blanks. The callers rely on this before std::stoi
// and its kin, which would throw on a text without digits.
bool digitsOnly(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

Date dateOrFail(std::string_view text, int line) {
    auto date = parseIsoDate(text);
    if (!date) fail(line, "\"" + std::string(text) + "\" is not a date YYYY-MM-DD");
    return *date;
}

// "NAVAIDS.DAT, 1534 navaids, 32970 bytes, CRC-32 0a1b2c3d"
NavdataFile parseFileLine(std::string_view text, int line) {
    std::vector<std::string_view> parts;
    // Cuts at each ", ", so a name or unit that contains one gives more than four parts and is
    // refused.
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(", ", start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 2;
    }
    // Does not return, because fail() throws. The conversions below each use count on the checks
    // before them.
    auto wrong = [&] {
        fail(line,
             "\"" + std::string(text) + "\" is not \"NAME, COUNT UNIT, BYTES bytes, CRC-32 HEX\"");
    };
    if (parts.size() != 4 || parts[0].empty()) wrong();
    NavdataFile file;
    file.name = parts[0];
    // Only the first blank separates, so a unit may consist of several words but not be empty. A
    // blank at index 12 at most means up to 12 digits, which std::stoll can hold.
    std::size_t blank = parts[1].find(' ');
    if (blank == std::string_view::npos || !digitsOnly(parts[1].substr(0, blank)) || blank > 12 ||
        blank + 1 == parts[1].size())
        wrong();
    file.count = std::stoll(std::string(parts[1].substr(0, blank)));
    file.unit = parts[1].substr(blank + 1);
    constexpr std::string_view bytesWord = " bytes", crcWord = "CRC-32 ";
    // The length is tested before it is used in a subtraction, which would wrap for a shorter
    // part. "32970 bytes" has 11 characters, less 6 for " bytes" leaves 5 digits; up to 18 digits
    // fit in 64 bits.
    if (parts[2].size() <= bytesWord.size() || parts[2].size() > 18 + bytesWord.size() ||
        parts[2].substr(parts[2].size() - bytesWord.size()) != bytesWord ||
        !digitsOnly(parts[2].substr(0, parts[2].size() - bytesWord.size())))
        wrong();
    file.bytes = std::stoull(std::string(parts[2].substr(0, parts[2].size() - bytesWord.size())));
    if (parts[3].size() != crcWord.size() + 8 || parts[3].substr(0, crcWord.size()) != crcWord)
        wrong();
    for (char c : parts[3].substr(crcWord.size())) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) wrong();
        // Each digit moves the earlier ones up by four bits, so eight digits fill the 32 bits
        // exactly: 0a1 gives 0, then 0xa, then 0xa1.
        file.crc32 = file.crc32 << 4 | static_cast<std::uint32_t>(digit);
    }
    return file;
}

} // namespace

std::optional<Date> parseIsoDate(std::string_view text) {
    // The length comes first, since the tests after it index fixed places. Month and day need two
    // digits each, so 2026-9-21 is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digitsOnly(text.substr(0, 4)) ||
        !digitsOnly(text.substr(5, 2)) || !digitsOnly(text.substr(8, 2)))
        return std::nullopt;
    Date date{year(std::stoi(std::string(text.substr(0, 4)))),
              month(static_cast<unsigned>(std::stoi(std::string(text.substr(5, 2))))),
              day(static_cast<unsigned>(std::stoi(std::string(text.substr(8, 2)))))};
    // Refuses dates the calendar lacks, such as 2026-02-30.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string isoDate(Date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

Date todayUtc() {
    // Rounds down to midnight UTC, so the local time zone does not move the date.
    return Date(floor<days>(system_clock::now()));
}

// Optional fields are left out when unset, while Built and Magnetic model are written in any case.
// Texts are written as they are, so a line end inside a value would be read back as the start of
// another line.
std::string navdataInfoText(const NavdataInfo& info) {
    std::string text = std::string(navdataInfoFirstLine) + std::string(lineEnd);
    for (const std::string& source : info.sources)
        text += field("Source", source);
    if (info.nasrEffective) text += field("NASR effective", isoDate(*info.nasrEffective));
    if (info.ourAirportsDownloaded)
        text += field("OurAirports downloaded", isoDate(*info.ourAirportsDownloaded));
    if (!info.dataCycle.empty()) text += field("Data cycle", info.dataCycle);
    if (!info.supplied.empty()) text += field("Supplied", info.supplied);
    text += field("Built", isoDate(info.built));
    text += field("Magnetic model", info.magneticModel);
    for (const NavdataFile& file : info.files)
        text += field("File", fileLine(file));
    // The two leading blanks are what marks a note for parseLines().
    for (const std::string& note : info.notes)
        text += "  " + note + std::string(lineEnd);
    return text;
}

namespace {

// Every line from `firstLine` on; tells whether a Built line came.
NavdataInfo parseLines(std::string_view text, int firstLine, bool& built) {
    NavdataInfo info;
    built = false;
    int number = firstLine - 1;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Counted before empty lines are skipped, so that messages give the true line of the file.
        ++number;
        if (line.empty()) continue;
        // Tested before the search for a colon, since a note may contain ": ".
        if (line.substr(0, 2) == "  ") {
            info.notes.emplace_back(line.substr(2));
            continue;
        }
        std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos || colon == 0)
            fail(number, "\"" + std::string(line) + "\" is neither \"Name: value\" nor a note");
        std::string_view name = line.substr(0, colon), value = line.substr(colon + 2);
        // A name that matches none of these is passed over without an error.
        if (name == "Source") {
            info.sources.emplace_back(value);
        } else if (name == "NASR effective") {
            info.nasrEffective = dateOrFail(value, number);
        } else if (name == "OurAirports downloaded") {
            info.ourAirportsDownloaded = dateOrFail(value, number);
        } else if (name == "Data cycle") {
            // At least one digit must follow the point. dataAge() later converts the first four
            // characters to a year and depends on this check.
            if (value.size() < 6 || value[4] != '.' || !digitsOnly(value.substr(0, 4)) ||
                !digitsOnly(value.substr(5)))
                fail(number, "\"" + std::string(value) + "\" is not a data cycle YYYY.NN");
            info.dataCycle = value;
        } else if (name == "Supplied") {
            info.supplied = value;
        } else if (name == "Built") {
            info.built = dateOrFail(value, number);
            built = true;
        } else if (name == "Magnetic model") {
            info.magneticModel = value;
        } else if (name == "File") {
            info.files.push_back(parseFileLine(value, number));
        }
    }
    return info;
}

} // namespace

NavdataInfo parseNavdataInfo(std::string_view text) {
    const std::size_t end = text.find('\n');
    std::string_view first = text.substr(0, end);
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    if (text.empty()) fail(1, "the file is empty");
    if (first != navdataInfoFirstLine)
        fail(1, "expected \"" + std::string(navdataInfoFirstLine) + "\"");
    bool built = false;
    const std::string_view rest = end == std::string_view::npos ? "" : text.substr(end + 1);
    NavdataInfo info = parseLines(rest, 2, built);
    // The number of the last line, for faults that belong to no single line. Two terminated lines
    // after the first give 1 + 2 = 3; if the second lacks its line end, 1 + 1 + 1 gives 3 as well.
    const int last = 1 + static_cast<int>(std::count(rest.begin(), rest.end(), '\n')) +
                     (rest.empty() || rest.back() == '\n' ? 0 : 1);
    if (info.sources.empty()) fail(last, "no Source line");
    if (!built) fail(last, "no Built line");
    if (info.files.empty()) fail(last, "no File line");
    return info;
}

// Takes the fields without the first line and accepts the absence of any of them. The caller is
// not told whether a Built line came, so it should not rely on info.built.
NavdataInfo parseNavdataFields(std::string_view text) {
    bool built = false;
    return parseLines(text, 1, built);
}

std::optional<NavdataInfo> readNavdataInfo(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / std::string(navdataInfoFileName);
    std::error_code error;
    // No file is an ordinary answer, while one that is present but unreadable or malformed throws.
    // A failed look-up also counts as no file, because this form of exists() then returns false.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    if (!std::filesystem::is_regular_file(path, error))
        throw std::runtime_error(path.string() + " is not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return parseNavdataInfo(text);
    } catch (const std::runtime_error& e) {
        // The message already starts with the file's name, so the folder in front of it completes
        // the path.
        throw std::runtime_error(folder.string() + "/" + e.what());
    }
}

DataAge dataAge(const NavdataInfo& info, Date today) {
    DataAge age;
    const sys_days now{today};
    // Keeps the earliest date. Only the dates of the sources are offered to it; info.built is not,
    // so building again does not make old data look newer.
    auto consider = [&](Date date) {
        if (!age.oldest || sys_days(date) < sys_days(*age.oldest)) age.oldest = date;
    };
    if (info.nasrEffective) {
        age.nasrExpires = Date(sys_days(*info.nasrEffective) + days(nasrCycleDays));
        // The day of expiry itself already counts as expired, just as the effective day counts as
        // in force.
        age.nasrExpired = now >= sys_days(*age.nasrExpires);
        age.nasrNotYetEffective = now < sys_days(*info.nasrEffective);
        consider(*info.nasrEffective);
    }
    if (info.ourAirportsDownloaded) consider(*info.ourAirportsDownloaded);
    // A data cycle gives no more than its year here, so it counts from 1 January: 2025.09 is taken
    // as 2025-01-01.
    if (info.dataCycle.size() >= 4)
        consider(Date(year(std::stoi(info.dataCycle.substr(0, 4))), January, day(1)));
    if (age.oldest) {
        // A year later: 29 February counts on to 1 March of a year that has none.
        const Date yearOn{age.oldest->year() + years(1), age.oldest->month(), age.oldest->day()};
        // The anniversary itself is not yet older: with 2025-01-01 as the oldest date, the answer
        // turns true on 2026-01-02. Without a date the flag keeps its initial value.
        age.olderThanAYear = now > sys_days(yearOn);
    }
    return age;
}

// The conditions are tested independently, so several warnings can come together: a NASR cycle
// from two years ago is both expired and older than a year. The list is empty when none applies.
std::vector<std::string> ageWarnings(const NavdataInfo& info, Date today) {
    std::vector<std::string> warnings;
    const DataAge age = dataAge(info, today);
    if (!info.supplied.empty())
        warnings.push_back("These are " + info.supplied +
                           ": replace them with current data before planning a flight.");
    // dataAge() sets this flag and the next only when nasrEffective holds a date, which is why
    // both can dereference it.
    if (age.nasrExpired)
        warnings.push_back("The NASR cycle effective " + isoDate(*info.nasrEffective) +
                           " expired on " + isoDate(*age.nasrExpires) +
                           ": install the current cycle before planning a flight.");
    if (age.nasrNotYetEffective)
        warnings.push_back("The NASR cycle effective " + isoDate(*info.nasrEffective) +
                           " is not yet in force: until then the former cycle is the current one.");
    if (age.olderThanAYear) {
        // The oldest date does not say where it came from, so 1 January of the cycle's year is
        // taken as the mark of the data cycle. The warning then names the cycle instead of a date
        // that no source gave.
        const bool ofTheCycle =
            !info.dataCycle.empty() && age.oldest->month() == January &&
            age.oldest->day() == day(1) &&
            static_cast<int>(age.oldest->year()) == std::stoi(info.dataCycle.substr(0, 4));
        warnings.push_back(
            "The data are older than a year (" +
            (ofTheCycle ? "data cycle " + info.dataCycle : "from " + isoDate(*age.oldest)) +
            "): facilities and frequencies have changed since.");
    }
    return warnings;
}

std::string dataCycleSummary(const NavdataInfo& info, Date today) {
    std::string summary;
    // Puts the comma before every part but the first. The build date is always added, so the
    // summary is not empty.
    auto add = [&](const std::string& part) { summary += (summary.empty() ? "" : ", ") + part; };
    if (info.nasrEffective) add("NASR cycle effective " + isoDate(*info.nasrEffective));
    if (info.ourAirportsDownloaded) add("OurAirports of " + isoDate(*info.ourAirportsDownloaded));
    if (!info.dataCycle.empty()) add("data cycle " + info.dataCycle);
    add("built " + isoDate(info.built));
    const DataAge age = dataAge(info, today);
    std::string unfit;
    // The next two lines replace this reason instead of adding to it, so a NASR fault takes
    // precedence over the supplied note. Age is appended to whatever stands: supplied, expired and
    // old data read "NASR cycle expired on ...; older than a year".
    if (!info.supplied.empty()) unfit = "supplied with the suite, not current";
    if (age.nasrExpired) unfit = "NASR cycle expired on " + isoDate(*age.nasrExpires);
    if (age.nasrNotYetEffective) unfit = "NASR cycle not yet in force";
    if (age.olderThanAYear) unfit += (unfit.empty() ? "" : "; ") + std::string("older than a year");
    return unfit.empty() ? summary : summary + " (" + unfit + ")";
}

} // namespace formats
