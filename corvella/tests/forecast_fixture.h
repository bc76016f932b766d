// A winds-aloft forecast for the planner's tests: a product of fictional stations due north of
// each other along 100 degrees west, the stations placed there, and the planner run on a
// scripted PC with the forecast loaded.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "corvella/shell/run_planner.h"
#include "corvella/winds/forecast_winds.h"
#include "forecast/fb_product.h"
#include "forecast/product_file.h"
#include "forecast/product_times.h"
#include "navigation_fixture.h"
#include "planner_fixture.h"

namespace corvella::testing {

// In the captured product's layout. At 7,500 ft: AAA 270/25 (between 270/20 and 270/30), BBB
// 020/9.4 (between 360/10 and 040/10, as vectors), CCC 180/5 (a light and variable level counts
// as no wind beside 180/10), DDD light and variable (both levels are). EEE blows from north,
// WWW from the east: at 9,000 ft each meets AAA's 270/30 at a right angle or head on.
inline constexpr std::string_view northboundProduct =
    "FBUS31 KWNO 212000\n"
    "FD1US1\n"
    "DATA BASED ON 211800Z\n"
    "VALID 220000Z   FOR USE 2000-0300Z. TEMPS NEG ABV 24000\n"
    "\n"
    "FT  3000    6000    9000   12000\n"
    "AAA 2715 2720+02 2730+03 2740-01\n"
    "BBB 3505 3610+05 0410+03 0520-02\n"
    "CCC 9900 9900+10 1810+05 1815+00\n"
    "DDD 9900 9900+10 9900+05 1815+00\n"
    "EEE 3630 3630+02 3630+03 3630-01\n"
    "WWW 0930 0930+02 0930+03 0930-01\n"
    "ALB 0215 3512+02 3217+03 2925-01\n";

// Where the data files put the stations: degrees north and west. AAA to BBB is 24 NM, BBB to
// CCC 60 NM, CCC to DDD 36 NM; EEE and WWW stand 60 NM north of AAA.
inline const std::map<std::string, forecast::GeoPosition> stationPlaces = {
    {"AAA", {40.0f, 100}}, {"BBB", {40.4f, 100}}, {"CCC", {41.4f, 100}},    {"DDD", {42.0f, 100}},
    {"EEE", {41.0f, 100}}, {"WWW", {41.0f, 100}}, {"ALB", {42.75f, 73.8f}},
};

inline forecast::Product productOf(std::string_view text) {
    forecast::ProductReading reading = forecast::readProduct(text);
    if (!reading.product) throw std::runtime_error("no product: " + reading.refusal);
    return *reading.product;
}

// The product as loaded on the evening of its issue.
inline forecast::LoadedProduct loadedProduct(std::string_view text) {
    using namespace std::chrono;
    forecast::Product product = productOf(text);
    forecast::UtcMinutes now{sys_days(2026y / September / 21) + hours(21)};
    forecast::ProductTimes times = forecast::resolveTimes(product, now);
    return {std::move(product), times};
}

// The stations named, placed where stationPlaces puts them.
inline std::vector<forecast::PlacedStation> placedStations(const forecast::Product& product,
                                                           const std::vector<std::string>& idents) {
    std::vector<forecast::PlacedStation> placed;
    for (const std::string& ident : idents)
        placed.push_back({*product.station(ident), stationPlaces.at(ident)});
    return placed;
}

// NAVAIDS.DAT records of the stations, variation 10 west, and of the navaids FAR and AWY
// beyond 150 NM of every station (in Georgia).
inline std::string northboundNavaids() {
    return navaidFile({
        navaid("AAA", "40000", "100000", " 10", "13.0"),
        navaid("AWY", "33000", "084000", "  5", "14.0"),
        navaid("BBB", "40240", "100000", " 10", "13.1"),
        navaid("CCC", "41240", "100000", " 10", "13.2"),
        navaid("DDD", "42000", "100000", " 10", "13.3"),
        navaid("EEE", "41000", "100000", " 10", "13.4"),
        navaid("FAR", "32000", "084000", "  5", "14.1"),
        navaid("WWW", "41000", "100000", " 10", "13.5"),
    });
}

// The planner on a scripted PC whose current folder holds the demo airplane and the stations'
// NAVAIDS.DAT, run with the northbound forecast loaded from fb.txt.
struct ForecastPlanner : Planner {
    ForecastPlanner() : forecast("fb.txt", loadedProduct(northboundProduct)) {
        writeFile(here() / "NAVAIDS.DAT", northboundNavaids());
    }
    int start() {
        backend.script.push_front({pc::testing::ScriptedBackend::Step::key, pc::Key::single(' ')});
        return run([this](pc::Machine& machine) { runPlannerWith(machine, &forecast); });
    }
    ForecastWinds forecast;
};

} // namespace corvella::testing
