/*
 * Reads a list of airports from a stream that holds either CSV or a JSON array. readOurAirports
 * loads the whole text, looks at its first character that is not white space and hands it to
 * readCsv or to FlatJsonReader. Both gather the values of an airport in a map by column name,
 * which fromValues turns into an OurAirport, so the two formats meet in one place. Values stay
 * text; numbers are neither converted nor checked.
 */
#include "ourairports.hpp"

#include "csv.hpp"

#include <array>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace navdata {

namespace {

// The order is that of the fields of OurAirport, because fromValues fills the struct by position.
// A change here needs the same change in the struct and in fromValues.
constexpr std::array<const char*, 11> columns{
    "ident",       "type",       "name",         "latitude_deg", "longitude_deg", "elevation_ft",
    "iso_country", "iso_region", "municipality", "gps_code",     "local_code"};

// Writes a code as one, two or three bytes of UTF-8. Code 0xE9 takes the second branch: 0xC0 | 3
// gives 0xC3 and 0x80 | 0x29 gives 0xA9. The codes come from four hex digits, so they fit the 16
// bits of the last branch.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

OurAirport fromValues(const std::map<std::string, std::string>& values) {
    std::array<std::string, columns.size()> v;
    for (size_t i = 0; i < columns.size(); ++i) {
        auto it = values.find(columns[i]);
        // A name that is absent leaves its field empty, and names outside the columns are ignored.
        if (it != values.end()) v[i] = it->second;
    }
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
}

std::vector<OurAirport> readCsv(std::istream& in) {
    auto header = readCsvRow(in);
    // Without a header row the result is an empty list, not an error.
    if (!header) return {};
    std::map<std::string, size_t> position;
    for (size_t i = 0; i < header->size(); ++i)
        position[(*header)[i]] = i;
    // Checked before the first data row, so position[c] below finds an index for each column and
    // never inserts one.
    for (const char* c : columns)
        if (!position.count(c))
            throw std::runtime_error(std::string("airport CSV lacks column ") + c);
    std::vector<OurAirport> airports;
    while (auto row = readCsvRow(in)) {
        std::map<std::string, std::string> values;
        for (const char* c : columns)
            if (position[c] < row->size()) values[c] = (*row)[position[c]];
        airports.push_back(fromValues(values));
    }
    return airports;
}

// A JSON reader for an array of flat objects whose values are strings, numbers, booleans or
// null; numbers and literals are kept as their text, null as an empty text.
class FlatJsonReader {
  public:
    explicit FlatJsonReader(std::string text) : text_(std::move(text)) {}

    std::vector<OurAirport> readArray() {
        std::vector<OurAirport> airports;
        expect('[');
        // An empty array is settled here, since the loop expects an object at once. For the same
        // reason a comma before the closing bracket is an error.
        if (peek() == ']') return ++pos_, airports;
        for (;;) {
            airports.push_back(fromValues(readObject()));
            const char c = next();
            if (c == ']') break;
            if (c != ',') fail("expected , or ]");
        }
        return airports;
    }

  private:
    std::map<std::string, std::string> readObject() {
        std::map<std::string, std::string> values;
        expect('{');
        if (peek() == '}') return ++pos_, values;
        for (;;) {
            if (peek() != '"') fail("expected a name");
            std::string key = readString();
            expect(':');
            // A name that is repeated within an object keeps its last value.
            values[key] = readValue();
            const char c = next();
            if (c == '}') break;
            if (c != ',') fail("expected , or }");
        }
        return values;
    }

    // Returns a string without its quotes, or a bare word exactly as written, so 33.940 keeps its
    // last zero. The word is not checked to be a number or literal.
    std::string readValue() {
        const char c = peek();
        if (c == '"') return readString();
        if (c == '{' || c == '[') fail("nested values are not expected");
        const size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '}' &&
               !isSpace(text_[pos_]))
            ++pos_;
        std::string word = text_.substr(start, pos_ - start);
        if (word.empty()) fail("expected a value");
        // This concerns the bare word; a quoted "null" has returned above and stays as text.
        return word == "null" ? "" : word;
    }

    std::string readString() {
        expect('"');
        std::string out;
        // Reads text_ directly instead of through next(), which would swallow the blanks inside
        // the string.
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as an unterminated
            // string.
            if (pos_ >= text_.size()) break;
            const char e = text_[pos_++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u':
                appendUtf8(out, readHex4());
                break;
            // Covers the quote, the backslash and the slash, which stand for themselves after a
            // backslash.
            default:
                out += e;
            }
        }
        fail("unterminated string");
    }

    unsigned readHex4() {
        if (pos_ + 4 > text_.size()) fail("short \\u escape");
        const unsigned value = unsigned(std::stoul(text_.substr(pos_, 4), nullptr, 16));
        pos_ += 4;
        return value;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    // Skips white space and shows the next character without taking it. It throws at the end of
    // the text, so callers need no test of their own.
    char peek() {
        while (pos_ < text_.size() && isSpace(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size()) fail("unexpected end");
        return text_[pos_];
    }
    char next() {
        const char c = peek();
        ++pos_;
        return c;
    }
    void expect(char c) {
        if (next() != c) fail(std::string("expected ") + c);
    }
    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error("airport JSON at byte " + std::to_string(pos_) + ": " + what);
    }

    std::string text_;
    size_t pos_ = 0;
};

} // namespace

std::vector<OurAirport> readOurAirports(std::istream& in) {
    // The stream is read to its end first, so it need not support going back after the format has
    // been told.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && text[first] == '[') return FlatJsonReader(text).readArray();
    std::istringstream csv(text);
    return readCsv(csv);
}

} // namespace navdata
