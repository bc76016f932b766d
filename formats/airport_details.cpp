/*
 * Writes the airport details as sorted text lines and finds one airport in such a text without
 * parsing the rest. airportDetailsText() sorts and writes; the AirportDetailsFile constructor
 * checks the first line, the leading three fields and the order of each line, and find() relies on
 * those checks for its binary search and its field access. The remaining fields are parsed only in
 * find(), so a bad length or frequency shows up when its airport is looked up. Writer, constructor
 * and search must agree on one order.
 */
#include "formats/airport_details.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <tuple>

namespace formats {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr char separator = '|';

// A text as one field: the separator becomes "/", control characters blanks.
std::string fieldText(std::string_view text) {
    // A separator left in a text would shift the fields after it, and a line end would split the
    // line in two.
    std::string out(text);
    for (char& c : out) {
        if (c == separator) c = '/';
        // The cast keeps bytes from 128 up from comparing as negative where char is signed, which
        // would blank them.
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    }
    return out;
}

std::string joined(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& f : fields) {
        // Only the first field goes without a separator, which holds because the first field is
        // the kind letter and so not empty. Later empty fields keep their place as two separators
        // in a row.
        if (!line.empty()) line += separator;
        line += f;
    }
    return line + std::string(lineEnd);
}

std::string optionalNumber(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "";
}

// The fields are views into the line and must not outlive its text. There is at least one, even
// for an empty line, and "A||" gives three, the last two empty.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        std::size_t bar = line.find(separator, start);
        fields.push_back(line.substr(start, bar - start));
        if (bar == std::string_view::npos) return fields;
        start = bar + 1;
    }
}

// Works on a line with its line end still attached, because the search needs only the second
// field. Without a second separator the rest of the line counts as the identifier.
std::string_view identOfLine(std::string_view line) {
    std::size_t first = line.find(separator);
    if (first == std::string_view::npos) return {};
    std::size_t second = line.find(separator, first + 1);
    return line.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
}

[[noreturn]] void malformed(std::string_view line, const char* why) {
    throw std::runtime_error(std::string(airportDetailsFileName) + ": line \"" + std::string(line) +
                             "\" " + why);
}

// Empty means unknown, the counterpart of optionalNumber(). The whole field must be consumed, so
// "7861ft" is refused, as are a minus sign and a value too large for int.
std::optional<int> numberField(std::string_view text, std::string_view line) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        malformed(line, "holds a length or width that is not a whole number");
    return value;
}

float megahertz(std::string_view text, std::string_view line) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Unlike a length, a frequency may not be left empty.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0)
        malformed(line, "holds a frequency that is not a number of MHz");
    return value;
}

// Ranks the kinds by number because their byte order would be A, F, R. The constructor has refused
// other letters before it asks, so the last rank is that of F.
int kindOrder(char kind) {
    return kind == 'A' ? 0 : kind == 'R' ? 1 : 2;
}

} // namespace

std::string storedAirportIdent(std::string_view typed) {
    std::string ident(typed);
    // Blanks go first, so that "KBOS " has the four characters the K rule asks for.
    while (!ident.empty() && ident.back() == ' ')
        ident.pop_back();
    // KBOS becomes BOS, while K1G4 stays because of its digits. A stored identifier of three
    // characters passes unchanged, so find() can apply the rule to typed and stored forms alike.
    if (ident.size() == 4 && ident[0] == 'K' &&
        std::none_of(ident.begin() + 1, ident.end(),
                     [](char c) { return c == ' ' || (c >= '0' && c <= '9'); }))
        ident.erase(0, 1);
    return ident;
}

std::string airportDetailsText(std::vector<AirportDetails> airports) {
    // '1' sorts before 'X', which puts the airports of AIRPORT1.DAT first. Each identifier and
    // file should come once: a second entry would put its A line behind the R or F lines of the
    // first, which the constructor refuses as out of order.
    std::stable_sort(airports.begin(), airports.end(), [](const auto& a, const auto& b) {
        return std::tie(a.ident, a.file) < std::tie(b.ident, b.file);
    });
    std::string text = std::string(airportDetailsFirstLine) + std::string(lineEnd);
    for (const AirportDetails& a : airports) {
        const std::string ident = fieldText(a.ident), file(1, a.file);
        text += joined({"A", ident, file, fieldText(a.publishedIdent), fieldText(a.name)});
        for (const RunwayDetails& r : a.runways)
            text += joined({"R", ident, file, fieldText(r.lowEnd), fieldText(r.highEnd),
                            optionalNumber(r.lengthFt), optionalNumber(r.widthFt),
                            fieldText(r.surface), r.lighted ? "Y" : "N"});
        for (const FrequencyDetails& f : a.frequencies) {
            char mhz[32];
            // Three decimals hide the rounding of float: 128.8 is stored as about 128.800003 and
            // written as 128.800.
            std::snprintf(mhz, sizeof mhz, "%.3f", static_cast<double>(f.mhz));
            text += joined({"F", ident, file, fieldText(f.type), mhz, fieldText(f.description)});
        }
    }
    return text;
}

AirportDetailsFile::AirportDetailsFile(std::string text) : text_(std::move(text)) {
    std::size_t end = text_.find('\n');
    std::string_view first = std::string_view(text_).substr(0, end);
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    if (end == std::string::npos || first != airportDetailsFirstLine)
        throw std::runtime_error(std::string(airportDetailsFileName) +
                                 ": the first line is not \"" +
                                 std::string(airportDetailsFirstLine) + "\"");
    // May equal the size of the text: a file with no items is valid, and find() then returns
    // nothing.
    firstItem_ = end + 1;
    // The order a binary search relies on.
    std::tuple<std::string_view, char, int> previous{};
    for (std::size_t start = firstItem_; start < text_.size();) {
        std::size_t next = text_.find('\n', start);
        std::string_view line = std::string_view(text_).substr(start, next - start);
        start = next == std::string::npos ? text_.size() : next + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto fields = split(line);
        // The count is tested first, since the other tests index the fields. A blank line has one
        // field and is refused too.
        if (fields.size() < 3 || fields[0].size() != 1 || fields[2].size() != 1 ||
            fields[1].empty() || std::string_view("ARF").find(fields[0][0]) == std::string::npos)
            malformed(line, "is not an A, R or F line of an airport");
        std::tuple<std::string_view, char, int> key{fields[1], fields[2][0],
                                                    kindOrder(fields[0][0])};
        // Equal keys are allowed, as an airport may have several R or F lines. The first line
        // passes because its identifier is not empty and so exceeds the empty starting key.
        if (key < previous) malformed(line, "is out of order");
        previous = key;
    }
}

AirportDetailsFile AirportDetailsFile::read(const std::filesystem::path& path) {
    // Binary mode leaves CR LF as it stands in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return AirportDetailsFile(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::vector<AirportDetails> AirportDetailsFile::find(std::string_view typed) const {
    const std::string key = storedAirportIdent(typed);
    const std::string_view text(text_);
    // The first line whose identifier is not less than the key, by halving the byte range: a
    // probe in the middle of a line goes on to the start of the next one.
    std::size_t lo = firstItem_, hi = text.size();
    // lo and hi stay at line starts or the end of the text: lines before lo are less than the key,
    // lines from hi on are not. Both branches shrink the range, since end lies beyond mid and
    // start does not.
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        // Goes back to the start of the line that holds mid. With lines starting at 36, 60 and 80
        // and a range of 36 to 100, mid is 68 and the probe reads the line at 60. Searching from
        // mid - 1 keeps a mid that is itself a line start, or a line's own '\n', on the right
        // line.
        std::size_t start = text.rfind('\n', mid == 0 ? 0 : mid - 1);
        start = start == std::string_view::npos || start < lo ? lo : start + 1;
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        if (identOfLine(text.substr(start, end - start)) < key)
            lo = end;
        else
            hi = start;
    }
    std::vector<AirportDetails> found;
    for (std::size_t start = lo; start < text.size();) {
        std::size_t next = text.find('\n', start);
        std::string_view line = text.substr(start, next - start);
        start = next == std::string_view::npos ? text.size() : next + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto f = split(line);
        // Lines of one identifier stand together, so the first other identifier ends the search.
        // An unknown key ends it at once with nothing found.
        if (f[1] != key) break;
        // A change of file starts another airport of the same identifier. This does not wait for
        // an A line, so runways without one are still returned, with the names left empty.
        if (found.empty() || found.back().file != f[2][0]) {
            found.emplace_back();
            found.back().ident = key;
            found.back().file = f[2][0];
        }
        AirportDetails& airport = found.back();
        if (f[0] == "A") {
            if (f.size() != 5) malformed(line, "is not A|IDENT|FILE|PUBLISHED|NAME");
            airport.publishedIdent = f[3];
            airport.name = f[4];
        } else if (f[0] == "R") {
            if (f.size() != 9 || (f[8] != "Y" && f[8] != "N"))
                malformed(line, "is not R|IDENT|FILE|END|END|LENGTH|WIDTH|SURFACE|Y or N");
            // The texts are copied, so the result does not depend on this object's text.
            airport.runways.push_back({std::string(f[3]), std::string(f[4]),
                                       numberField(f[5], line), numberField(f[6], line),
                                       std::string(f[7]), f[8] == "Y"});
        } else {
            if (f.size() != 6) malformed(line, "is not F|IDENT|FILE|TYPE|MHZ|DESCRIPTION");
            airport.frequencies.push_back(
                {std::string(f[3]), megahertz(f[4], line), std::string(f[5])});
        }
    }
    return found;
}

} // namespace formats
