/*
 * Computes magnetic declination from a spherical harmonic model held in a coefficient text file.
 * Reading checks the ranges and the number of lines before it hands out a model. The calculation
 * then converts the position to geocentric coordinates, builds the Legendre tables, sums the field
 * with coefficients moved to the wanted date and takes the angle from the horizontal components.
 * It leaves the model unchanged, so one model serves many positions and dates.
 */
#include "wmm.hpp"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace navdata {

namespace {

constexpr double wgs84SemiMajorKm = 6378.137;
constexpr double wgs84Flattening = 1 / 298.257223563;
// The sphere the coefficients refer to, not the size of the ellipsoid above; the two must not be
// exchanged.
constexpr double referenceRadiusKm = 6371.2;

double radians(double deg) {
    return deg * std::numbers::pi / 180;
}
double degrees(double rad) {
    return rad * 180 / std::numbers::pi;
}

} // namespace

MagneticModel MagneticModel::read(std::istream& in) {
    MagneticModel model;
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error("magnetic model: empty file");
    std::istringstream header(line);
    // Only the first field of the header is used; the rest of that line is ignored.
    if (!(header >> model.epoch_)) throw std::runtime_error("magnetic model: no epoch in header");
    int linesRead = 0;
    while (std::getline(in, line)) {
        if (line.rfind("9999", 0) == 0) break;
        std::istringstream fields(line);
        int n = 0, m = 0;
        double g = 0, h = 0, gDot = 0, hDot = 0;
        if (!(fields >> n >> m >> g >> h >> gDot >> hDot))
            throw std::runtime_error("magnetic model: malformed line: " + line);
        // Guards the array indexes below, so it has to stay ahead of the assignments.
        if (n < 1 || n > maxDegree || m < 0 || m > n)
            throw std::runtime_error("magnetic model: degree or order out of range: " + line);
        model.g_[n][m] = g;
        model.h_[n][m] = h;
        model.gDot_[n][m] = gDot;
        model.hDot_[n][m] = hDot;
        ++linesRead;
    }
    // Degree n has n + 1 orders, and degree 0 is left out: a maxDegree of 12 gives 13 * 14 / 2 - 1
    // = 90 lines. A file cut short fails on this count.
    constexpr int expectedLines = (maxDegree + 1) * (maxDegree + 2) / 2 - 1;
    if (linesRead != expectedLines)
        throw std::runtime_error("magnetic model: expected " + std::to_string(expectedLines) +
                                 " coefficient lines, found " + std::to_string(linesRead));
    return model;
}

MagneticModel MagneticModel::readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open magnetic model file " + path);
    return read(in);
}

double MagneticModel::declination(double latitudeDeg, double longitudeDeg, double heightKm,
                                  double decimalYear) const {
    // Geodetic to geocentric spherical coordinates.
    const double phi = radians(latitudeDeg);
    const double e2 = wgs84Flattening * (2 - wgs84Flattening);
    const double sinPhi = std::sin(phi);
    // Radius of curvature in kilometres, so heightKm can be added directly. On the equator it
    // equals the semi-major axis, and at height 0 r is then 6378.137.
    const double primeVertical = wgs84SemiMajorKm / std::sqrt(1 - e2 * sinPhi * sinPhi);
    const double p = (primeVertical + heightKm) * std::cos(phi);
    const double z = (primeVertical * (1 - e2) + heightKm) * sinPhi;
    const double r = std::hypot(p, z);
    const double phiGeocentric = std::asin(z / r);

    // Schmidt semi-normalised associated Legendre functions of the colatitude and their
    // derivatives with respect to it.
    const double cosTheta = std::sin(phiGeocentric);
    // Colatitude is 90 degrees less latitude, so sine and cosine change places.
    const double sinTheta = std::cos(phiGeocentric);
    Table P{}, dP{};
    P[0][0] = 1;
    // Degrees must go upwards, since each one is built from the two before it.
    for (int n = 1; n <= maxDegree; ++n) {
        // Degree 1 is set by hand: the general factor would be sqrt(1 / 2) here, but Schmidt
        // normalisation needs 1.
        if (n == 1) {
            P[1][1] = sinTheta;
            dP[1][1] = cosTheta;
        } else {
            const double k = std::sqrt((2.0 * n - 1) / (2.0 * n));
            P[n][n] = k * sinTheta * P[n - 1][n - 1];
            dP[n][n] = k * (cosTheta * P[n - 1][n - 1] + sinTheta * dP[n - 1][n - 1]);
        }
        for (int m = 0; m < n; ++m) {
            const double a = std::sqrt(double(n * n - m * m));
            // Becomes 0 for m = n - 1, where the function two degrees down does not exist, so that
            // term drops out.
            const double b = std::sqrt(double((n - 1) * (n - 1) - m * m));
            const double twoPrev = n >= 2 ? P[n - 2][m] : 0;
            const double twoPrevDeriv = n >= 2 ? dP[n - 2][m] : 0;
            P[n][m] = ((2 * n - 1) * cosTheta * P[n - 1][m] - b * twoPrev) / a;
            dP[n][m] = ((2 * n - 1) * (cosTheta * dP[n - 1][m] - sinTheta * P[n - 1][m]) -
                        b * twoPrevDeriv) /
                       a;
        }
    }

    // Years since the epoch, negative before it; the coefficients change linearly with it.
    const double dt = decimalYear - epoch_;
    const double lambda = radians(longitudeDeg);
    double north = 0, east = 0, down = 0;
    for (int n = 1; n <= maxDegree; ++n) {
        // The power grows with the degree, so finer detail fades faster with height.
        const double radial = std::pow(referenceRadiusKm / r, n + 2);
        for (int m = 0; m <= n; ++m) {
            const double g = g_[n][m] + dt * gDot_[n][m];
            const double h = h_[n][m] + dt * hDot_[n][m];
            const double cosM = std::cos(m * lambda);
            const double sinM = std::sin(m * lambda);
            north += radial * (g * cosM + h * sinM) * dP[n][m];
            east += radial * m * (g * sinM - h * cosM) * P[n][m];
            down -= (n + 1) * radial * (g * cosM + h * sinM) * P[n][m];
        }
    }
    // Every term of the east sum shares this divisor, so it is applied once after the loop.
    east /= sinTheta;

    // Rotate the geocentric north component into the geodetic frame.
    const double tilt = phiGeocentric - phi;
    // The tilt turns about the east axis, so the east component stays as it is.
    const double northGeodetic = north * std::cos(tilt) - down * std::sin(tilt);
    return degrees(std::atan2(east, northGeodetic));
}

int variationWestPositive(double declinationEastDeg) {
    return int(std::floor(-declinationEastDeg + 0.5));
}

} // namespace navdata
