/*
 * Constants worked out once from the area to be shown turn each point into plane miles from the
 * centre. The constructor settles the cone and then its scale at the centre. Both project and
 * scaleAt divide by that scale, so distances and scales read 1 on the centre's parallel.
 */
#include "map_projection.h"

#include <cmath>
#include <numbers>

namespace print {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
// A sphere on which a degree of latitude is 60 nautical miles, as the planner measures legs.
constexpr double earthRadius = 60 / radiansPerDegree;
constexpr double flattestCone = 0.01;

double tanHalf(double latitude) {
    return std::tan(std::numbers::pi / 4 + latitude * radiansPerDegree / 2);
}

} // namespace

ConformalProjection::ConformalProjection(double south, double north, GeoPoint centre)
    : centralLongitude_(centre.longitudeWest) {
    // For latitudes 30 to 36 the span is 6, so the standard parallels fall at 31 and 35.
    double span = north - south;
    double phi1 = (south + span / 6) * radiansPerDegree;
    double phi2 = (north - span / 6) * radiansPerDegree;
    // With equal parallels the general formula would be 0 divided by 0; its limit is the sine of
    // the latitude.
    if (std::fabs(phi2 - phi1) < 1e-6)
        n_ = std::sin(phi1);
    else
        n_ = std::log(std::cos(phi1) / std::cos(phi2)) /
             std::log(tanHalf(phi2 / radiansPerDegree) / tanHalf(phi1 / radiansPerDegree));
    // f_ is divided by n_, so a cone constant near 0 would make the radii grow without bound.
    mercator_ = std::fabs(n_) < flattestCone;
    if (mercator_) {
        mercatorY0_ = earthRadius * std::log(tanHalf(centre.latitude));
    } else {
        f_ = std::cos(phi1) * std::pow(tanHalf(phi1 / radiansPerDegree), n_) / n_;
        rho0_ = rho(centre.latitude);
    }
    // scaleAt itself divides by centreScale_, so it must be 1 while the raw scale is taken.
    centreScale_ = 1;
    centreScale_ = scaleAt(centre.latitude);
}

double ConformalProjection::rho(double latitude) const {
    return earthRadius * f_ / std::pow(tanHalf(latitude), n_);
}

PlanePoint ConformalProjection::project(GeoPoint point) const {
    // West longitudes grow to the left of the page.
    double east = (centralLongitude_ - point.longitudeWest) * radiansPerDegree;
    if (mercator_)
        return {earthRadius * east / centreScale_,
                (earthRadius * std::log(tanHalf(point.latitude)) - mercatorY0_) / centreScale_};
    double r = rho(point.latitude);
    double theta = n_ * east;
    return {r * std::sin(theta) / centreScale_, (rho0_ - r * std::cos(theta)) / centreScale_};
}

double ConformalProjection::scaleAt(double latitude) const {
    double cosine = std::cos(latitude * radiansPerDegree);
    if (mercator_) return 1 / cosine / centreScale_;
    return n_ * rho(latitude) / (earthRadius * cosine) / centreScale_;
}

} // namespace print
