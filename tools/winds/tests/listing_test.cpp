/*
 * Compares the text that the wind listing prints, character for character, with what a reader
 * should see: single winds, the table by level, the lines for one altitude, the summary and the
 * line near a waypoint. The table, altitude and summary tests start from one captured product,
 * change or extend its text and read it again through productOf, so they depend on the parser as
 * well as on the printing. The wind and near-line tests build their values by hand and need no
 * product. Column widths and line ends are part of what is compared.
 */
#include "listing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "forecast/tests/product_text.h"

namespace winds {
namespace {

using forecast::Wind;

// A wind and its expected figures. The braces below fill Wind in order: light and variable or not,
// direction, speed, and a temperature that may be absent.
struct WindCase {
    Wind wind;
    const char* text;
};

class WindTexts : public ::testing::TestWithParam<WindCase> {};

TEST_P(WindTexts, ArePlainFigures) {
    EXPECT_EQ(windText(GetParam().wind), GetParam().text);
}

// Rounding comes before the choice of figures: 0.3 degrees rounds to 0 and 359.6 to 360, and both
// read 360, since north is never written 000. A temperature of -0.5 or 0.4 reads +00, so zero has
// one sign, while -12.6 reads -13. A speed has at least two digits but keeps a third, as in
// 280/111. Without a temperature, the text ends after the wind with no trailing blank.
INSTANTIATE_TEST_SUITE_P(Winds, WindTexts,
                         ::testing::Values(WindCase{{false, 230, 10, -8.0f}, "230/10 -08"},
                                           WindCase{{false, 40, 7, 11.0f}, "040/07 +11"},
                                           WindCase{{false, 20, 15, std::nullopt}, "020/15"},
                                           WindCase{{false, 280, 111, -46.0f}, "280/111 -46"},
                                           WindCase{{false, 270, 199, std::nullopt}, "270/199"},
                                           WindCase{{false, 0.3f, 20, 0.4f}, "360/20 +00"},
                                           WindCase{{false, 359.6f, 19.5f, -0.5f}, "360/20 +00"},
                                           WindCase{{false, 5, 2.4f, -12.6f}, "005/02 -13"},
                                           WindCase{{true, 0, 0, 16.0f}, "light var +16"},
                                           WindCase{{true, 0, 0, std::nullopt}, "light var"}));

// A refused text fails the test with the reader's reason, and an empty product is returned so that
// the caller can run on without dereferencing an empty optional.
forecast::Product productOf(const std::string& text) {
    forecast::ProductReading reading = forecast::readProduct(text);
    EXPECT_TRUE(reading.product) << reading.refusal;
    return reading.product ? *reading.product : forecast::Product{};
}

// The pointers lead into the product passed in, so it must outlive the result; a temporary would
// leave them dangling.
std::vector<const forecast::StationForecast*> all(const forecast::Product& product) {
    std::vector<const forecast::StationForecast*> stations;
    for (const auto& station : product.stations)
        stations.push_back(&station);
    return stations;
}

// The captured product with a bad group: it shows in its level's column.
TEST(LevelTable, ShowsEveryLevelInItsColumnAndBadGroupsAsSuch) {
    // The letter in 04A7+11 spoils that group alone: the groups on both sides of it still land in
    // their own columns. In the high levels the groups carry no sign and the temperature is below
    // zero, so 220733 reads 220/07 -33.
    forecast::Product product = productOf(forecast::testing::withLine(
        forecast::testing::capturedProduct(), 9,
        "ATL 9900 9900+16 04A7+11 0410+05 0607-08 9900-18 220733 200843 221354"));
    // Five levels to a block, so that every line fits 80 columns.
    EXPECT_EQ(levelTable(product, all(product)),
              "FT   3000          6000          9000          12000         18000\n"
              "ABQ                              light var +16 light var +07 230/10 -08\n"
              "ATL  light var     light var +16 bad \"04A7+11\" 040/10 +05    060/07 -08\n"
              "BGR  020/15        350/12 +02    320/17 +03    290/25 -01    280/46 -13\n"
              "\n"
              "FT   24000         30000         34000         39000\n"
              "ABQ  230/22 -19    250/35 -35    260/48 -44    250/66 -54\n"
              "ATL  light var -18 220/07 -33    200/08 -43    220/13 -54\n"
              "BGR  280/61 -24    270/83 -38    280/111 -46   270/107 -57\n");
    // The summary names the bad group by station, level and raw text, so it can be found in the
    // product.
    EXPECT_EQ(summaryLines(product), "3 stations; 1 bad group left out: ATL 9000 \"04A7+11\"\n");
}

TEST(AltitudeLines, SayWhereAWindComesFromBeyondTheLevels) {
    // The added line has a station name and no groups, which makes a station that is known but has
    // nothing to show.
    forecast::Product product = productOf(forecast::testing::capturedProduct() + "BOS\n");
    // 5,000 ft is two thirds of the way from 020/15 to 350/12. Blending the north and east
    // components gives about 12.6 and 0.3, hence 001/13; blending the angles would give 360. BGR
    // has no temperature at 3,000 ft, so none is shown.
    EXPECT_EQ(altitudeLines(all(product), 5000),
              "Winds at 5000 ft\n"
              "ABQ  light var     below its lowest level, 9000 ft\n"
              "ATL  light var\n"
              // BGR turns through north between 020 at 3,000 ft and 350 at 6,000 ft.
              "BGR  001/13\n"
              "BOS  no forecast\n");
    // Beyond the levels the nearest wind is used without its temperature: BGR has 270/107 -57 at
    // 39,000 ft, and the -57 is dropped here.
    EXPECT_EQ(altitudeLines({product.station("BGR")}, 43000),
              "Winds at 43000 ft\n"
              "BGR  270/107       above its highest level, 39000 ft\n");
}

TEST(Summary, NamesTheLinesNotReadShortened) {
    std::string text = forecast::testing::capturedProduct();
    text += "$$\n" + std::string(40, '=') + "\n";
    // Five notes after the two lines above make seven unread lines. Five are quoted and the rest
    // counted, which keeps the summary short for a badly damaged file.
    for (int i = 0; i < 5; ++i)
        text += "NOTE " + std::to_string(i) + "\n";
    forecast::Product product = productOf(text);
    EXPECT_EQ(summaryLines(product),
              "3 stations; no bad groups\n"
              "7 lines not read: 11 \"$$\", 12 \"==============================\"..., "
              "13 \"NOTE 0\", 14 \"NOTE 1\", 15 \"NOTE 2\" and 2 more\n");
}

TEST(NearLine, NamesTheStationsAndTheirShares) {
    // Shares are printed as rounded percentages, 0.506 as 51% and 0.3295 as 33%. They need not add
    // up to 100, as these two show.
    forecast::PointWind combined{
        {false, 284, 16, 6.0f}, {{"JFK", 44.3f, 0.506f}, {"ACY", 68.1f, 0.3295f}}, false};
    EXPECT_EQ(nearLine("SBJ", true, combined),
              "Near SBJ: 284/16 +06 from JFK (44 NM, 51%), ACY (68 NM, 33%)\n");
    // The last member marks a wind taken from the waypoint's own station, for which distance and
    // share are left out. The name is printed as asked, KACY, and the station as ACY.
    forecast::PointWind own{{false, 40, 7, 11.0f}, {{"ACY", 0, 1}}, true};
    EXPECT_EQ(nearLine("KACY", true, own), "Near KACY: 040/07 +11 from its own station ACY\n");
    // With no wind to show, the second argument picks the reason: a place that is known but too
    // far from a forecast, or a name that was not found.
    EXPECT_EQ(nearLine("LAX", true, std::nullopt),
              "Near LAX: no station of its name, and none with a forecast within 150 NM\n");
    EXPECT_EQ(nearLine("QQQQ", false, std::nullopt),
              "Near QQQQ: not in the data files, and no station of its name\n");
}

} // namespace
} // namespace winds
