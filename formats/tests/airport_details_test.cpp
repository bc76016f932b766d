/*
 * Checks the airport details text in both directions: airportDetailsText writes a list of
 * airports, and AirportDetailsFile is built on that text and searched with find. Two helpers make
 * the airports, one rich in awkward values and one minimal. The write test fixes the exact bytes,
 * the next two search what was written, and the last feeds hand-written bad texts and looks for a
 * fragment of the error message.
 */
#include "formats/airport_details.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace formats {
namespace {

// An airport with the values that are hard to write: a separator inside a surface, a runway with
// no length and no second end, and a line break inside a description.
AirportDetails logan() {
    AirportDetails a;
    a.ident = "BOS";
    a.file = '1';
    a.publishedIdent = "KBOS";
    a.name = "General Edward Lawrence Logan International Airport";
    a.runways = {{"04L", "22R", 7861, 150, "ASPH-CONC", true},
                 {"H1", "", std::nullopt, 60, "CON|ASP", false}};
    a.frequencies = {{"TWR", 128.8f, "BOSTON TOWER"}, {"ATIS", 135.0f, "ATIS\r\nline"}};
    return a;
}

// The smallest useful airport: no runways and one frequency without a description, so it is
// written as one A line and one F line.
AirportDetails airport(std::string ident, char file, std::string name) {
    AirportDetails a;
    a.ident = ident;
    a.file = file;
    a.publishedIdent = ident;
    a.name = std::move(name);
    a.frequencies = {{"CTAF", 122.8f, ""}};
    return a;
}

// The airports are passed as ZZ9, BOS, 0B5 and must come out in byte order, digits before letters.
// A separator inside a text becomes a slash, and CR and LF become one blank each, so a value can't
// add a field or a line. A missing length leaves its field empty.
TEST(AirportDetails, TheLinesAreSortedAndTextsKeptOffTheSeparator) {
    const std::string text = airportDetailsText(
        {airport("ZZ9", '1', "Last"), logan(), airport("0B5", 'X', "Turners Falls")});
    EXPECT_EQ(text, "Corvella airport details, layout 1\r\n"
                    "A|0B5|X|0B5|Turners Falls\r\n"
                    "F|0B5|X|CTAF|122.800|\r\n"
                    "A|BOS|1|KBOS|General Edward Lawrence Logan International Airport\r\n"
                    "R|BOS|1|04L|22R|7861|150|ASPH-CONC|Y\r\n"
                    "R|BOS|1|H1|||60|CON/ASP|N\r\n"
                    "F|BOS|1|TWR|128.800|BOSTON TOWER\r\n"
                    "F|BOS|1|ATIS|135.000|ATIS  line\r\n"
                    "A|ZZ9|1|ZZ9|Last\r\n"
                    "F|ZZ9|1|CTAF|122.800|\r\n");
}

TEST(AirportDetails, AnAirportIsFoundByTheIdentifierTheUserTypes) {
    const AirportDetailsFile file(airportDetailsText(
        {logan(), airport("BOS", 'X', "Boston heliport"), airport("K1B2", '1', "K and a digit"),
         airport("0B5", 'X', "Turners Falls")}));
    // KBOS must lead to both BOS entries, though the heliport's published identifier has no K.
    // K1B2 is stored with its K, so 1B2 doesn't find it. BO and BOSS guard against matching a mere
    // beginning or a longer text. The names are compared in order, file 1 before file X.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"KBOS", {"General Edward Lawrence Logan International Airport", "Boston heliport"}},
        {"BOS ", {"General Edward Lawrence Logan International Airport", "Boston heliport"}},
        {"K1B2", {"K and a digit"}},
        {"1B2", {}},
        {"0B5", {"Turners Falls"}},
        {"BO", {}},
        {"BOSS", {}},
        {"ZZZZ", {}},
        {"", {}},
    };
    for (const auto& [typed, names] : cases) {
        std::vector<std::string> found;
        for (const AirportDetails& a : file.find(typed))
            found.push_back(a.name);
        EXPECT_EQ(found, names) << typed;
    }
    const std::vector<AirportDetails> bos = file.find("KBOS");
    // Stops the test here on a wrong size, before the elements are indexed.
    ASSERT_EQ(bos.size(), 2u);
    EXPECT_EQ(bos[0].file, '1');
    EXPECT_EQ(bos[0].publishedIdent, "KBOS");
    ASSERT_EQ(bos[0].runways.size(), 2u);
    EXPECT_EQ(bos[0].runways[0].lowEnd, "04L");
    EXPECT_EQ(bos[0].runways[0].highEnd, "22R");
    EXPECT_EQ(bos[0].runways[0].lengthFt, 7861);
    EXPECT_EQ(bos[0].runways[0].widthFt, 150);
    EXPECT_TRUE(bos[0].runways[0].lighted);
    EXPECT_EQ(bos[0].runways[1].lengthFt, std::nullopt);
    // The slash put in by the writer stays: reading doesn't bring the separator back.
    EXPECT_EQ(bos[0].runways[1].surface, "CON/ASP");
    ASSERT_EQ(bos[0].frequencies.size(), 2u);
    EXPECT_FLOAT_EQ(bos[0].frequencies[0].mhz, 128.8f);
    EXPECT_EQ(bos[0].frequencies[1].description, "ATIS  line");
    EXPECT_EQ(bos[1].file, 'X');
}

TEST(AirportDetails, EveryAirportOfALargeFileIsFoundByTheBinarySearch) {
    std::vector<AirportDetails> airports;
    const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t i = 0; i < 3000; ++i) {
        // The index in base 36, lowest digit first, which makes 3000 different identifiers that
        // are not in sorted order: 37 gives 110, and 36 gives 010.
        std::string ident = {characters[i % 36], characters[i / 36 % 36], characters[i / 1296]};
        airports.push_back(airport(ident, i % 7 ? '1' : 'X', "Airport " + std::to_string(i)));
        // Zero to three runways give the airports different numbers of lines, so the search can't
        // count on evenly spaced A lines.
        airports.back().runways.assign(i % 4, {"09", "27", int(i), 75, "TURF", false});
    }
    const AirportDetailsFile file(airportDetailsText(airports));
    for (std::size_t i = 0; i < airports.size(); ++i) {
        const auto found = file.find(airports[i].ident);
        ASSERT_EQ(found.size(), 1u) << airports[i].ident;
        EXPECT_EQ(found[0].name, airports[i].name);
        EXPECT_EQ(found[0].runways.size(), i % 4);
    }
    // ZZZ and ~ sort after every identifier made above, 00 sorts before the first one, 000, and
    // 0000 falls just behind it.
    for (const char* absent : {"ZZZ", "00", "0000", "~"})
        EXPECT_TRUE(file.find(absent).empty()) << absent;
}

TEST(AirportDetails, AFileThatIsNotOfTheLayoutIsRefused) {
    const std::string head = "Corvella airport details, layout 1\r\n";
    // Texts the constructor itself must refuse: a wrong first line, airports out of order, an F
    // line ahead of its airport's A line, an unknown line letter, and lines with an empty
    // identifier or too few fields.
    const std::pair<std::string, std::string> construction[] = {
        {"", "the first line"},
        {"Corvella airport details, layout 2\r\nA|BOS|1|KBOS|Logan\r\n", "the first line"},
        {head + "A|BOS|1|KBOS|Logan\r\nA|ALB|1|KALB|Albany\r\n", "is out of order"},
        {head + "F|BOS|1|TWR|128.800|x\r\nA|BOS|1|KBOS|Logan\r\n", "is out of order"},
        {head + "Q|BOS|1|x\r\n", "is not an A, R or F line"},
        {head + "A||1|KBOS|Logan\r\n", "is not an A, R or F line"},
        {head + "A|BOS\r\n", "is not an A, R or F line"},
    };
    for (const auto& [text, message] : construction) {
        try {
            AirportDetailsFile file(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // Here the line's letter, identifier and order are good and a later field is bad. Construction
    // and search stand in one expression below, so the test accepts the error from either step.
    const std::pair<std::string, std::string> lookup[] = {
        {head + "R|BOS|1|04L|22R|long|150|ASP|Y\r\n", "not a whole number"},
        {head + "R|BOS|1|04L|22R|7861|150|ASP|yes\r\n", "Y or N"},
        {head + "F|BOS|1|TWR|one|x\r\n", "not a number of MHz"},
        {head + "F|BOS|1|TWR|128.8\r\n", "F|IDENT|FILE|TYPE|MHZ|DESCRIPTION"},
    };
    for (const auto& [text, message] : lookup) {
        try {
            AirportDetailsFile(text).find("BOS");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace formats
