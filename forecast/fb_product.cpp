/*
 * Parses the plain-text bulletin into a Product, or gives one reason for refusing it. Reader
 * splits the text into lines, finds the single FT line, then reads the header before it, the
 * levels on it and the stations after it. That order matters, because station groups are placed by
 * the column ends stored from the FT line and decoded with the header's negativeAbove. Steps that
 * return false have left their message in refusal_, which read hands back. Words and header values
 * are views into the caller's text; what goes into the Product is copied into strings.
 */
#include "forecast/fb_product.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>

namespace forecast {

namespace {

// Both columns count from 1 and include the word's own characters, so a four-character word after
// FT and two blanks has start 5 and end 8.
struct Word {
    std::size_t start = 0; // columns from 1
    std::size_t end = 0;   // the column of the last character
    std::string_view text;
};

// The words of the line into `words`, which keeps its storage from line to line.
void wordsOf(std::string_view line, std::vector<Word>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        // Only the blank separates, so a tab stays inside a word; Reader refuses tabs itself where
        // columns matter.
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t from = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        words.push_back({from + 1, i, line.substr(from, i - from)});
    }
}

std::vector<Word> wordsOf(std::string_view line) {
    std::vector<Word> words;
    wordsOf(line, words);
    return words;
}

// A line whose first word is FT.
bool isFtLine(std::string_view line) {
    std::size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line.substr(first, 2) == "FT" &&
           (first + 2 == line.size() || line[first + 2] == ' ');
}

// The lines of the text, each without its CR LF or LF.
std::vector<std::string_view> linesOf(std::string_view text) {
    // Blank lines are kept, so index plus 1 is the line number used in messages; a final line feed
    // adds no empty line.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// Expects digits only and has no overflow check: callers test with allDigits first and pass at
// most five digits.
int number(std::string_view digits) {
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// "211800Z": day, hours, minutes.
std::optional<DayTime> dayTimeOf(std::string_view text) {
    if (text.size() != 7 || text[6] != 'Z' || !allDigits(text.substr(0, 6))) return std::nullopt;
    DayTime time{number(text.substr(0, 2)), number(text.substr(2, 2)), number(text.substr(4, 2))};
    if (time.day < 1 || time.day > 31 || time.hour > 23 || time.minute > 59) return std::nullopt;
    return time;
}

std::optional<ClockTime> clockTimeOf(std::string_view text) {
    if (text.size() != 4 || !allDigits(text)) return std::nullopt;
    ClockTime time{number(text.substr(0, 2)), number(text.substr(2, 2))};
    // 2400 passes as the end of a day, 2401 does not.
    if (time.minute > 59 || time.hour > 24 || (time.hour == 24 && time.minute != 0))
        return std::nullopt;
    return time;
}

// "2000-0300Z", the sentence's point after it allowed.
std::optional<std::pair<ClockTime, ClockTime>> windowOf(std::string_view text) {
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    // Without its point, 2000-0300Z has ten characters, the hyphen at index 4 and the Z at 9. The
    // first time may be later than the second, for a window over midnight.
    if (text.size() != 10 || text[4] != '-' || text[9] != 'Z') return std::nullopt;
    auto from = clockTimeOf(text.substr(0, 4));
    auto to = clockTimeOf(text.substr(5, 4));
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

std::string lineText(int line) {
    return "line " + std::to_string(line) + ": ";
}

std::string levelText(float level) {
    // The cast drops the decimals std::to_string would print for a float, giving 3000 and not
    // 3000.000000.
    return std::to_string(static_cast<long>(level));
}

// Printable ASCII only: a heading or name shown as it stands.
bool isPlainText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// A station's identifier: three capital letters or digits, at least one a letter (the "000"
// before a bulletin's heading is none).
bool isStationIdent(std::string_view word) {
    return word.size() == 3 &&
           std::all_of(word.begin(), word.end(),
                       [](char c) { return isDigit(c) || isCapital(c); }) &&
           std::any_of(word.begin(), word.end(), isCapital);
}

// The word of the header that follows a phrase, such as "211800Z" after "DATA BASED ON".
struct HeaderItem {
    std::string_view phrase;
    std::string_view value;
    int line = 0;
};

// Good for one read, since read moves product_ out. The text given to the constructor must stay
// alive until then, as lines_ and the header values point into it.
class Reader {
  public:
    explicit Reader(std::string_view text) : lines_(linesOf(text)) {}

    ProductReading read() {
        std::size_t ft = lines_.size();
        // The whole text is searched before any parsing, so a second FT line is refused whatever
        // the lines around it hold; ft equal to the line count means none found yet.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (isFtLine(lines_[i])) {
                if (ft != lines_.size())
                    return refuse("a second FT line at line " + std::to_string(i + 1) +
                                  " (the first is at line " + std::to_string(ft + 1) +
                                  "): keep one product in a file");
                ft = i;
            }
        }
        if (ft == lines_.size()) return refuse("no FT line: not a winds-aloft (FB) product");
        if (!readHeader(ft) || !readLevels(ft)) return refusal();
        for (std::size_t i = ft + 1; i < lines_.size(); ++i)
            if (!readStationLine(static_cast<int>(i + 1), lines_[i])) return refusal();
        if (product_.stations.empty()) return refuse("no station lines after the FT line");
        return {std::move(product_), {}};
    }

  private:
    ProductReading refuse(std::string why) {
        refusal_ = std::move(why);
        return refusal();
    }
    ProductReading refusal() { return {std::nullopt, refusal_}; }
    bool fail(std::string why) {
        refusal_ = std::move(why);
        return false;
    }

    // The header items and the bulletin heading and name, from the lines before the FT line.
    bool readHeader(std::size_t ft) {
        HeaderItem basis{"DATA BASED ON", {}}, valid{"VALID", {}}, window{"FOR USE", {}},
            negative{"TEMPS NEG ABV", {}};
        for (std::size_t i = 0; i < ft; ++i) {
            std::string_view line = lines_[i];
            auto words = wordsOf(line);
            if (words.size() == 3 && words[0].text.starts_with("FB") && product_.heading.empty() &&
                isPlainText(line))
                product_.heading = std::string(line.substr(words[0].start - 1));
            if (words.size() == 1 && words[0].text.starts_with("FD") && product_.name.empty() &&
                isPlainText(line))
                product_.name = std::string(words[0].text);
            // Every phrase is sought in each line, because one line may carry several, such as
            // VALID, FOR USE and TEMPS NEG ABV.
            for (HeaderItem* item : {&basis, &valid, &window, &negative})
                if (!findItem(*item, line, static_cast<int>(i + 1))) return false;
        }
        // TEMPS NEG ABV is not in this list: without it product_.negativeAbove keeps its default
        // of 24000.
        for (HeaderItem* item : {&basis, &valid, &window})
            if (item->line == 0) return fail("no " + std::string(item->phrase) + " time");

        auto basisTime = dayTimeOf(basis.value);
        if (!basisTime) return badItem(basis, "a day and time such as 211800Z");
        auto validTime = dayTimeOf(valid.value);
        if (!validTime) return badItem(valid, "a day and time such as 220000Z");
        auto use = windowOf(window.value);
        if (!use) return badItem(window, "hours such as 2000-0300Z");
        if (use->first == use->second) return badItem(window, "a window of some hours");
        product_.basis = *basisTime;
        product_.valid = *validTime;
        product_.useFrom = use->first;
        product_.useTo = use->second;
        if (negative.line != 0) {
            if (!allDigits(negative.value) || negative.value.size() > 5)
                return badItem(negative, "a level in feet");
            product_.negativeAbove = static_cast<float>(number(negative.value));
        }
        return true;
    }

    bool findItem(HeaderItem& item, std::string_view line, int lineNumber) {
        // The phrase as words of its own: VALID inside INVALID or VALIDITY is not the item.
        auto standsAlone = [&](std::size_t at) {
            std::size_t after = at + item.phrase.size();
            return (at == 0 || line[at - 1] == ' ') && (after == line.size() || line[after] == ' ');
        };
        std::size_t at = line.find(item.phrase);
        while (at != std::string_view::npos && !standsAlone(at))
            at = line.find(item.phrase, at + 1);
        if (at == std::string_view::npos) return true;
        if (item.line != 0)
            return fail(lineText(lineNumber) + "a second " + std::string(item.phrase) +
                        " (the first is at line " + std::to_string(item.line) + ")");
        std::string_view rest = line.substr(at + item.phrase.size());
        auto words = wordsOf(rest);
        item.value = words.empty() ? std::string_view() : words[0].text;
        item.line = lineNumber;
        return true;
    }

    bool badItem(const HeaderItem& item, std::string_view expected) {
        return fail(lineText(item.line) + std::string(item.phrase) + " " + quoted(item.value) +
                    " is not " + std::string(expected));
    }

    // Fills product_.levels and levelEnds_ in step, so an index into one fits the other.
    bool readLevels(std::size_t ft) {
        int lineNumber = static_cast<int>(ft + 1);
        if (lines_[ft].find('\t') != std::string_view::npos)
            return fail(lineText(lineNumber) +
                        "the FT line holds a tab: its columns cannot be told");
        auto words = wordsOf(lines_[ft]);
        if (words.size() < 2) return fail(lineText(lineNumber) + "the FT line names no levels");
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string_view word = words[i].text;
            // The length test stands before number, which could overflow on a long row of digits.
            if (!allDigits(word) || word.size() > 5 || number(word) == 0)
                return fail(lineText(lineNumber) + "the FT line's " + quoted(word) +
                            " is not a level in feet");
            float level = static_cast<float>(number(word));
            // Equal levels are refused too. Station winds take over this order, and the altitude
            // search in windAt depends on it.
            if (!product_.levels.empty() && level <= product_.levels.back())
                return fail(lineText(lineNumber) +
                            "the FT line's levels are not in ascending order");
            product_.levels.push_back(level);
            levelEnds_.push_back(words[i].end);
        }
        return true;
    }

    // True means the reading goes on, even when the line was blank, went to unreadLines or held
    // bad groups; false refuses the whole product.
    bool readStationLine(int lineNumber, std::string_view line) {
        std::vector<Word>& words = lineWords_;
        wordsOf(line, words);
        if (words.empty()) return true;
        if (line.find('\t') != std::string_view::npos)
            return fail(lineText(lineNumber) +
                        "holds a tab: the columns of the levels cannot be told");
        if (!isStationIdent(words[0].text)) {
            product_.unreadLines.push_back({lineNumber, std::string(line)});
            return true;
        }
        std::string ident(words[0].text);
        auto [earlier, first] = stationLines_.emplace(ident, lineNumber);
        if (!first)
            return fail(lineText(lineNumber) + "the station " + ident + " again (first at line " +
                        std::to_string(earlier->second) + ")");
        StationForecast station{ident, lineNumber, {}};
        for (std::size_t w = 1; w < words.size(); ++w) {
            const Word& group = words[w];
            // The end column must match exactly. With levels ending in columns 8 and 16, a line
            // whose first group 2714+05 fills columns 10 to 16 gives a wind at the second level
            // and none at the first.
            auto end = std::find(levelEnds_.begin(), levelEnds_.end(), group.end);
            if (end == levelEnds_.end())
                return fail(lineText(lineNumber) + ident + "'s group " + quoted(group.text) +
                            " ends in column " + std::to_string(group.end) +
                            ", where no level of the FT line ends");
            std::size_t level = static_cast<std::size_t>(end - levelEnds_.begin());
            // An end in the right column is not enough: with level ends 8 and 16, eleven
            // characters ending in column 16 start in column 6 and cover part of the level before.
            if (level > 0 && group.start <= levelEnds_[level - 1])
                return fail(lineText(lineNumber) + ident + "'s group " + quoted(group.text) +
                            " runs into the column of the level " +
                            levelText(product_.levels[level - 1]));
            float feet = product_.levels[level];
            // Words come left to right and the level ends ascend, so winds is in ascending order
            // of level without sorting. A group that cannot be decoded costs only itself.
            if (auto wind = decodeGroup(group.text, feet, product_.negativeAbove))
                station.winds.push_back(*wind);
            else
                product_.badGroups.push_back({ident, feet, std::string(group.text), lineNumber});
        }
        // A station with no readable group is kept too, with empty winds, for which windAt gives
        // nothing.
        product_.stations.push_back(std::move(station));
        return true;
    }

    std::vector<std::string_view> lines_;
    std::vector<std::size_t> levelEnds_;
    std::vector<Word> lineWords_;
    std::unordered_map<std::string, int> stationLines_;
    Product product_;
    std::string refusal_;
};

} // namespace

// The pointer leads into stations and holds only while that vector is unchanged; it is null when
// no ident matches exactly.
const StationForecast* Product::station(std::string_view ident) const {
    for (const StationForecast& candidate : stations)
        if (candidate.ident == ident) return &candidate;
    return nullptr;
}

// The length decides the form: four characters are wind alone at any level, seven carry a signed
// temperature up to and including negativeAbove, six an unsigned one above it. With negativeAbove
// at 24000, 731960 at 30000 is 230 degrees, 119 knots and -60.
std::optional<LevelWind> decodeGroup(std::string_view group, float level, float negativeAbove) {
    bool above = level > negativeAbove;
    std::optional<float> temperature;
    if (group.size() == 7 && !above && (group[4] == '+' || group[4] == '-') &&
        allDigits(group.substr(5))) {
        float degrees = static_cast<float>(number(group.substr(5)));
        temperature = group[4] == '-' ? -degrees : degrees;
    } else if (group.size() == 6 && above && allDigits(group.substr(4))) {
        temperature = -static_cast<float>(number(group.substr(4)));
    } else if (group.size() != 4) {
        return std::nullopt;
    }
    std::string_view wind = group.substr(0, 4);
    if (!allDigits(wind)) return std::nullopt;
    int tens = number(wind.substr(0, 2));
    int knots = number(wind.substr(2, 2));
    // 9900 must be caught here, since 99 fails the direction check below; 99 with another speed is
    // refused there.
    if (tens == 99 && knots == 0) return LevelWind{level, true, 0, 0, temperature};
    // From 100 knots on, the group adds 50 to the tens of degrees and leaves 100 off the speed:
    // 7799 is 270 at 199.
    if (tens >= 51 && tens <= 86) {
        tens -= 50;
        knots += 100;
    }
    // North is 36, so 00 is refused, as are 37 to 50 and 87 upward.
    if (tens < 1 || tens > 36) return std::nullopt;
    return LevelWind{level, false, static_cast<float>(tens * 10), static_cast<float>(knots),
                     temperature};
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    // As unsigned char, bytes from 128 up stay positive and c >> 4 is a valid index; byte 27
    // becomes \x1B.
    for (unsigned char c : text) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + "\"";
}

ProductReading readProduct(std::string_view text) {
    return Reader(text).read();
}

} // namespace forecast
