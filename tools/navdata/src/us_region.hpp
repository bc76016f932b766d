// Which facilities of the sources lie in the United States. The sources give no country for a
// navaid or a small field, so a position takes the country of the nearest airport whose
// identifier tells it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace navdata {

// For a four-letter ICAO identifier: whether its prefix is one of the United States (K for the
// contiguous states; PA, PF, PO, PP Alaska; PH Hawaii; TJ Puerto Rico; TI the Virgin Islands).
// Also false for C, two letters and a digit (Canadian aerodromes) and for MM and two digits
// (Mexican fields). Nothing for an identifier
// of another form (FAA identifiers with digits, three letters).
std::optional<bool> icaoIdentIsUs(const std::string& ident);

// OurAirports country codes of the United States and its territories held here.
bool countryIsUs(const std::string& isoCountry);

struct ReferencePoint {
    double lat, lon;
    bool us;
    std::string state, place; // for points from OurAirports
};

// Distance in nautical miles, close enough for telling near from far.
double roughDistanceNm(double lat1, double lon1, double lat2, double lon2);

class NearestPoint {
  public:
    explicit NearestPoint(std::vector<ReferencePoint> points);
    // The nearest point, or nullptr when there is none.
    const ReferencePoint* nearest(double lat, double lon) const;

  private:
    std::vector<ReferencePoint> points_;
    std::vector<double> cosLat_;
};

} // namespace navdata
