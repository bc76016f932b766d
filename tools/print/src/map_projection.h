// The projection of the map page: a Lambert conformal conic on a sphere of 60 nautical miles to
// the degree, its standard parallels at a sixth of the route's latitudes from either end, its
// central meridian through the middle of the route, so that north is up along the middle of
// the page and angles are true everywhere. Plane coordinates are nautical miles (x east,
// y north) from the centre of the route, true to scale on the centre's parallel.
#pragma once

namespace print {

struct GeoPoint {
    double latitude = 0;      // degrees north
    double longitudeWest = 0; // degrees west, as the data files hold them
};

struct PlanePoint {
    double x = 0;
    double y = 0;
};

class ConformalProjection {
  public:
    // The area to be shown: its southern and northern latitudes and its centre.
    ConformalProjection(double south, double north, GeoPoint centre);

    PlanePoint project(GeoPoint point) const;
    // The scale of the plane against the sphere at a latitude (1 on the centre's parallel).
    double scaleAt(double latitude) const;

  private:
    double rho(double latitude) const;

    bool mercator_ = false; // a cone too flat near the equator: its limit, the Mercator
    double n_ = 0;
    double f_ = 0;
    double rho0_ = 0;
    double centralLongitude_ = 0; // degrees west
    double centreScale_ = 1;
    double mercatorY0_ = 0;
};

} // namespace print
