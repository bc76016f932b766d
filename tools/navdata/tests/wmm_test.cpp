#include "wmm.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace navdata {
namespace {

const MagneticModel& wmm2025() {
    static const MagneticModel model =
        MagneticModel::readFile(NAVDATA_SOURCE_DIR "/data/WMM2025.COF");
    return model;
}

struct CheckValue {
    double lat, lon, declination;
};

// The check values published with the coefficients: sea level, 2025.0, east positive.
TEST(MagneticModel, MatchesThePublishedCheckValues) {
    const CheckValue values[] = {{40.0, -75.0, -11.94},
                                 {42.3667, -71.0167, -14.07},
                                 {47.45, -122.3, 15.05},
                                 {35.0, -100.0, 4.59}};
    for (const CheckValue& v : values)
        EXPECT_NEAR(wmm2025().declination(v.lat, v.lon, 0, 2025.0), v.declination, 0.01)
            << v.lat << " " << v.lon;
}

TEST(MagneticModel, DeclinationMovesWithTheDate) {
    const double early = wmm2025().declination(42.3667, -71.0167, 0, 2025.0);
    const double late = wmm2025().declination(42.3667, -71.0167, 0, 2029.5);
    EXPECT_GT(std::fabs(late - early), 0.05);
}

// A tilted dipole whose h(1,1) grows by 1000 nT a year: on the equator at Greenwich the
// declination is atan2(-h11, -g10), which only a model that applies the secular variation
// over the years since the epoch, with the east component's sign right, gives.
TEST(MagneticModel, AppliesTheSecularVariationSinceTheEpoch) {
    std::ostringstream cof;
    cof << "    2025.0            TEST        01/01/2025\n";
    for (int n = 1; n <= MagneticModel::maxDegree; ++n)
        for (int m = 0; m <= n; ++m) {
            const double g = n == 1 && m == 0 ? -30000 : 0;
            const double hDot = n == 1 && m == 1 ? 1000 : 0;
            cof << n << ' ' << m << ' ' << g << " 0 0 " << hDot << '\n';
        }
    cof << "9999999999\n9999999999\n";
    std::istringstream in(cof.str());
    const MagneticModel dipole = MagneticModel::read(in);
    EXPECT_NEAR(dipole.declination(0, 0, 0, 2025.0), 0, 1e-9);
    EXPECT_NEAR(dipole.declination(0, 0, 0, 2029.5),
                std::atan2(-4500.0, 30000.0) * 180 / std::numbers::pi, 1e-9);
}

TEST(MagneticModel, RefusesATruncatedCoefficientFile) {
    std::istringstream in("    2025.0 WMM-2025 01/01/2025\n  1  0  -29351.8 0.0 12.0 0.0\n9999\n");
    EXPECT_THROW(MagneticModel::read(in), std::runtime_error);
}

TEST(Variation, TurnsTheSignAndRoundsHalfUp) {
    struct Case {
        double declination;
        int variation;
    } cases[] = {{-11.94, 12}, {-12.5, 13},  {-12.49, 12}, {15.05, -15},
                 {12.5, -12},  {12.51, -13}, {0.2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(variationWestPositive(c.declination), c.variation) << c.declination;
}

} // namespace
} // namespace navdata
