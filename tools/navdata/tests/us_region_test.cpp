/*
 * Checks the two ways of telling whether a place is in the United States: by its identifier, and
 * by the nearest point whose country is known.
 */
#include "us_region.hpp"

#include <gtest/gtest.h>

namespace navdata {
namespace {

TEST(UsRegion, CountryFromTheIdentifierWhereItTellsIt) {
    // An empty optional means that the identifier alone does not tell, which is different from
    // false.
    const std::pair<const char*, std::optional<bool>> idents[] = {
        {"KBOS", true},  {"PANC", true},  {"PHNL", true},  {"TJSJ", true},  {"TIST", true},
        {"CYQG", false}, {"CNL3", false}, {"MMMX", false}, {"MM65", false}, {"MYNN", false},
        {"0B5", {}},     {"MA52", {}},    {"CD37", {}},    {"00AK", {}},    {"SGJ", {}}};
    for (auto [ident, us] : idents)
        EXPECT_EQ(icaoIdentIsUs(ident), us) << ident;
}

TEST(UsRegion, NearestPointDecides) {
    // Windsor VOR-DME (nav.dat) beside CYQG (mean of its runway ends in apt.dat) rather than
    // KDET (OurAirports).
    const NearestPoint points(
        {{42.27911250, -82.95586100, false, "", ""}, {42.40919876, -83.00990295, true, "MI", ""}});
    // The first point is 0.03 degrees of latitude and 0.13 of longitude away, the second 0.16 and
    // 0.18, so the first decides.
    const ReferencePoint* p = points.nearest(42.24972222, -82.82894444);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->us);
    EXPECT_TRUE(points.nearest(42.45, -83.05)->us);
    EXPECT_EQ(NearestPoint({}).nearest(40, -75), nullptr);
}

} // namespace
} // namespace navdata
