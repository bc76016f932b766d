/*
 * Reads the command line in one pass from left to right and gives back either a full set of
 * options or one message, never both. The first wrong argument ends the pass. Small helpers check
 * and convert the values, while the rules that tie options together are tested after the loop,
 * when their order on the line no longer matters.
 */
#include "options.h"

#include <algorithm>
#include <cctype>

namespace winds {

const char* const usage =
    "usage: corvella-winds [--at FEET] [--station ID]... [--near ID]... [--any-time] FILE\n"
    "Prints the winds-aloft (FB) forecast in FILE decoded: every station's winds and\n"
    "temperatures level by level, or with --at each station's wind at that altitude, and with\n"
    "--near the wind the planner takes for a waypoint from the stations nearby.\n";

namespace {

constexpr long highestAltitude = 99999;

std::string capitals(std::string text) {
    // Taken as unsigned char because toupper is undefined for the negative values a plain char can
    // have; the tests below do the same.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool isIdentifier(const std::string& text, std::size_t longest) {
    return !text.empty() && text.size() <= longest &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// A station as the product names it; a four-letter K identifier stands for its last three,
// as in the WIND TABLE.
std::string stationIdent(std::string ident) {
    // "KABQ" becomes "ABQ", but "K1N9" stays whole because of its digits. The text must be in
    // capitals already, as a small k wouldn't match.
    bool kRule = ident.size() == 4 && ident[0] == 'K' &&
                 std::all_of(ident.begin(), ident.end(),
                             [](unsigned char c) { return std::isalpha(c) != 0; });
    return kRule ? ident.substr(1) : ident;
}

std::optional<float> feetOf(const std::string& text) {
    // Digits only, so signs, blanks and decimal points are refused, and at most five of them, so
    // stol can neither fail nor overflow.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    long feet = std::stol(text);
    if (feet > highestAltitude) return std::nullopt;
    return static_cast<float>(feet);
}

} // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    auto error = [](std::string why) { return ParsedOptions{std::nullopt, std::move(why)}; };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        bool takesValue = arg == "--at" || arg == "--station" || arg == "--near";
        // Tested before any option is handled, so that each ++i below stays within the arguments.
        if (takesValue && i + 1 == arguments.size()) return error(arg + " wants a value");
        // Help doesn't end the loop: a wrong argument after it is still reported.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--any-time") {
            options.anyTime = true;
        } else if (arg == "--at") {
            // A second --at replaces the first, while --station and --near add to their lists.
            options.altitude = feetOf(arguments[++i]);
            if (!options.altitude)
                return error("--at \"" + arguments[i] +
                             "\": the altitude is whole feet, 0 to 99999, such as 7500");
        } else if (arg == "--station") {
            std::string ident = capitals(arguments[++i]);
            // Four characters are let through for the sake of the K form. The message quotes the
            // argument as typed, not the capitals made of it.
            if (!isIdentifier(ident, 4))
                return error("--station \"" + arguments[i] +
                             "\": a station is three letters or digits, such as ABQ");
            options.stations.push_back(stationIdent(ident));
        } else if (arg == "--near") {
            std::string ident = capitals(arguments[++i]);
            if (!isIdentifier(ident, 5))
                return error("--near \"" + arguments[i] +
                             "\": a waypoint is 1 to 5 letters or digits, such as SBJ");
            // Kept with its K, unlike a station: KACY stays KACY.
            options.near.push_back(ident);
        } else if (arg.starts_with("-")) {
            return error("unknown option " + arg);
        } else if (options.file.empty()) {
            options.file = arg;
        } else {
            return error("one FILE only (" + options.file + " and " + arg + ")");
        }
    }
    // Comes before the two checks below, so --help needs neither a FILE nor an altitude.
    if (options.help) return {options, {}};
    if (options.file.empty()) return error("no FILE given");
    if (!options.near.empty() && !options.altitude) return error("--near wants --at FEET");
    return {options, {}};
}

} // namespace winds
