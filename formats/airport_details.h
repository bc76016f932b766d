// AIRPORTS.INF: what the fixed airport records cannot hold, for every airport that has details:
// its runways and its frequencies. Text lines ending in CR LF; after the first line, one line
// per item with fields separated by "|":
//
//   Corvella airport details, layout 1
//   A|BOS|1|KBOS|GENERAL EDWARD LAWRENCE LOGAN INTERNATIONAL AIRPORT
//   R|BOS|1|04L|22R|7861|150|ASPH-CONC|Y
//   F|BOS|1|TWR|128.800|BOSTON TOWER
//
// Field 2 is the identifier as the planner stores it (the K rule applied, blanks removed),
// field 3 the airport file that holds the airport (1 for AIRPORT1.DAT, X for AIRPORTX.DAT).
// "A" names the airport (published identifier, name); "R" is an open runway (the identifiers
// of its two ends, the second empty for a helipad, length and width in feet or empty when
// unknown, surface, Y when lighted); "F" a frequency (type, MHz, description). Lines are sorted
// by identifier (byte order), then file, then A, R, F: a reader finds an airport by a binary
// search. A "|", a line end or another control character in a text is written as "/" or a
// blank.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::string_view airportDetailsFileName = "AIRPORTS.INF";
inline constexpr std::string_view airportDetailsFirstLine = "Corvella airport details, layout 1";

struct RunwayDetails {
    std::string lowEnd, highEnd; // 04L and 22R; highEnd empty for a helipad
    std::optional<int> lengthFt, widthFt;
    std::string surface;
    bool lighted = false;
};

struct FrequencyDetails {
    std::string type; // TWR, GND, ATIS, CTAF ...
    float mhz = 0;
    std::string description;
};

struct AirportDetails {
    std::string ident;          // as stored in the airport file, blanks removed: BOS
    char file = '1';            // '1' AIRPORT1.DAT, 'X' AIRPORTX.DAT
    std::string publishedIdent; // KBOS
    std::string name;
    std::vector<RunwayDetails> runways;
    std::vector<FrequencyDetails> frequencies;
};

// The identifier under which the planner stores an airport typed or published as `typed`:
// "K" and three letters loses its K; trailing blanks go.
std::string storedAirportIdent(std::string_view typed);

// The whole file, sorted as the layout says.
std::string airportDetailsText(std::vector<AirportDetails> airports);

// Throws std::runtime_error naming the file and the fault.
class AirportDetailsFile {
  public:
    explicit AirportDetailsFile(std::string text);
    static AirportDetailsFile read(const std::filesystem::path& path);

    // The airports of that identifier (typed, published or stored), AIRPORT1.DAT's first; none
    // when the file has no details for it.
    std::vector<AirportDetails> find(std::string_view ident) const;

  private:
    std::string text_;
    std::size_t firstItem_ = 0; // where the line after the first starts
};

} // namespace formats
