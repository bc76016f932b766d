// World Magnetic Model: declination from a coefficient file in the COF layout.
#pragma once

#include <array>
#include <istream>
#include <string>

namespace navdata {

class MagneticModel {
  public:
    static constexpr int maxDegree = 12;

    // Reads the header line and the (n, m, g, h, g-dot, h-dot) lines; throws std::runtime_error
    // on a malformed file.
    static MagneticModel read(std::istream& in);
    static MagneticModel readFile(const std::string& path);

    double epoch() const { return epoch_; }

    // Declination in degrees, east positive, at a geodetic position on the WGS 84 ellipsoid
    // (latitude north positive, longitude east positive, height in kilometres) and a decimal
    // year. The model is computed in double precision: the result is rounded to whole degrees
    // afterwards, and a value near a half degree must not flip by accumulated float error.
    double declination(double latitudeDeg, double longitudeDeg, double heightKm,
                       double decimalYear) const;

  private:
    using Table = std::array<std::array<double, maxDegree + 1>, maxDegree + 1>;
    double epoch_ = 0;
    Table g_{}, h_{}, gDot_{}, hDot_{};
};

// The suite's magnetic variation: whole degrees, west positive (declination with its sign
// turned), a half rounding up.
int variationWestPositive(double declinationEastDeg);

} // namespace navdata
