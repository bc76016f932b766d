/*
 * Draws one map page from the bottom up: the boxes of checks and airports take their height first,
 * and the map gets the frame that remains under the title. viewOf derives a projection and a scale
 * from the placed fixes, and the resulting View converts positions to page points for the drawing
 * functions. Borders are drawn first, then airports, legs, fix symbols and labels, with the north
 * arrow and scale bar last. The labels share one set of occupied boxes in MapDrawing, so whatever
 * reserves its space earlier gets the better place.
 */
#include "map_page.h"

#include "checks_box.h"
#include "label_boxes.h"
#include "text_box.h"

#include "pc/cp437.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace print {

namespace {

// Sizes and distances on the page are in points, and the scale of a View is in points per nautical
// mile.
constexpr double margin = pageMargin;
constexpr double titleSize = 11;
constexpr double noteSize = 6.5;
constexpr double boxGap = 10;
constexpr double fixLabelSize = 8;
constexpr double legLabelSize = 7;
constexpr double airportLabelSize = 5.5;
constexpr double fixRadius = 3.5;
constexpr double airportRadius = 1.4;
// Room around the route for its labels, and the least distance across the map, so that a
// route of a few miles still shows its surroundings.
constexpr double routePadding = 40;
constexpr double minimumSpanMiles = 30;
constexpr double radiansPerDegree = std::numbers::pi / 180;

// A position on the page in cairo's coordinates, with y growing downwards.
struct PagePoint {
    double x = 0;
    double y = 0;
};

// The pattern must take exactly one double. A result longer than 63 characters is cut off.
std::string formatted(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The fixed relation between the earth and the frame for one map: project, shift by the centre,
// scale, and move to the middle of the frame. The geographic extent serves only as a quick test
// before projecting.
class View {
  public:
    View(const ConformalProjection& projection, double scale, PlanePoint centre, Box frame)
        : projection_(projection), scale_(scale), centre_(centre), frame_(frame) {}

    PagePoint toPage(GeoPoint point) const {
        PlanePoint p = projection_.project(point);
        // The sign of y turns over because the plane counts upwards and the page downwards. At 2
        // points per mile, a point 10 miles above the centre lands 20 points above the middle of
        // the frame.
        return {(frame_.left + frame_.right) / 2 + (p.x - centre_.x) * scale_,
                (frame_.top + frame_.bottom) / 2 - (p.y - centre_.y) * scale_};
    }
    double scale() const { return scale_; }
    const Box& frame() const { return frame_; }
    // Whether a line of points with this geographic extent may reach the frame.
    bool mayShow(double south, double north, double east, double west) const {
        // Longitudes count positive to the west, so the eastern edge is the smaller number. With
        // edges east 80 and west 100, a line from 70 to 79 is left out, and one from 70 to 80 is
        // kept because touching counts.
        return !(north < south_ || south > north_ || west < east_ || east > west_);
    }
    void setGeographicExtent(double south, double north, double east, double west) {
        south_ = south;
        north_ = north;
        east_ = east;
        west_ = west;
    }

  private:
    ConformalProjection projection_;
    double scale_;
    PlanePoint centre_;
    Box frame_;
    // Until setGeographicExtent is called these limits are wide enough not to hide anything on the
    // usual ranges of latitude and longitude.
    double south_ = -90, north_ = 90, east_ = -180, west_ = 360;
};

// The longitude is taken over without a change of sign, so both types must count west as positive.
GeoPoint geoOf(const corvella::PositionDegrees& position) {
    return {position.latitude, position.longitude};
}

// The points of the rhumb line (the line of constant course the planner's legs follow) from a
// to b, which a conformal conic shows as a gentle curve.
std::vector<GeoPoint> rhumbLine(GeoPoint a, GeoPoint b) {
    constexpr int steps = 32;
    // The Mercator ordinate of a latitude. A line of constant course is straight when this is
    // plotted against longitude, so both can be interpolated with the same t. It has no finite
    // value at the poles.
    auto meridional = [](double latitude) {
        return std::log(std::tan(std::numbers::pi / 4 + latitude * radiansPerDegree / 2));
    };
    double psi1 = meridional(a.latitude), psi2 = meridional(b.latitude);
    std::vector<GeoPoint> points;
    // Both ends are included, which makes 33 points, and the legs therefore meet exactly at the
    // fixes.
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        // Halfway from latitude 40 to 50 the ordinates 0.763 and 1.011 average 0.887, which
        // converts back to about 45.2 degrees and not 45. A leg along a parallel keeps its
        // latitude as it is, without the trip through log and exp.
        double latitude =
            std::fabs(b.latitude - a.latitude) < 1e-9
                ? a.latitude
                : (2 * std::atan(std::exp(psi1 + t * (psi2 - psi1))) - std::numbers::pi / 2) /
                      radiansPerDegree;
        points.push_back({latitude, a.longitudeWest + t * (b.longitudeWest - a.longitudeWest)});
    }
    return points;
}

// Text output for one map, together with the record of which boxes are occupied. That record lives
// as long as this object, so the map's parts must share one instance for their labels to avoid
// each other.
class MapDrawing {
  public:
    // The face is set once here; text and boxOf change only the size.
    MapDrawing(cairo_t* cr, cairo_font_face_t* face) : cr_(cr) { cairo_set_font_face(cr_, face); }

    void text(const std::string& utf8, double x, double baseline, double size) {
        cairo_set_font_size(cr_, size);
        cairo_move_to(cr_, x, baseline);
        cairo_show_text(cr_, utf8.c_str());
    }

    // The box the text takes when its top left corner is at (left, top).
    Box boxOf(const std::string& utf8, double size, double left, double top) {
        cairo_set_font_size(cr_, size);
        cairo_font_extents_t font;
        cairo_font_extents(cr_, &font);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, utf8.c_str(), &extents);
        // The height is a fixed share of the font's ascent and not the extent of the letters, so
        // all labels of one size are equally high. Letters that reach below the baseline hang out
        // of the box.
        return {left, top, left + extents.x_advance, top + font.ascent * 0.8};
    }

    // Draws the text in its box on a white ground.
    void label(const std::string& utf8, double size, const Box& box, bool ground) {
        // The white patch reaches 1 point beyond the box on each side, to keep lines off the
        // letters. The source colour is black afterwards, so a caller that draws on in another
        // colour must set it again.
        if (ground) {
            cairo_set_source_rgb(cr_, 1, 1, 1);
            cairo_rectangle(cr_, box.left - 1, box.top - 1, box.right - box.left + 2,
                            box.bottom - box.top + 2);
            cairo_fill(cr_);
        }
        cairo_set_source_rgb(cr_, 0, 0, 0);
        text(utf8, box.left, box.bottom, size);
    }

    // Puts a label at the first of the places that is free, else (when it must show) at the
    // first; returns whether it was drawn.
    bool place(const std::string& utf8, double size, const std::vector<PagePoint>& corners,
               const std::vector<int>& sides, bool mustShow, bool ground, const Box& frame) {
        // corners and sides are parallel lists in order of preference. The first box is remembered
        // for a label that must show; with empty lists it would stay at the page origin, so such a
        // label needs at least one place.
        Box first{};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Box box = anchored(utf8, size, corners[i], sides[i]);
            if (i == 0) first = box;
            if (box.inside(frame) && labels_.isFree(box)) {
                labels_.take(box);
                label(utf8, size, box, ground);
                return true;
            }
        }
        // A forced label may overlap others or leave the frame, but its box is still taken so that
        // later labels keep away from it.
        if (!mustShow) return false;
        labels_.take(first);
        label(utf8, size, first, ground);
        return true;
    }

    LabelBoxes& labels() { return labels_; }
    cairo_t* cr() { return cr_; }

  private:
    // A box beside a point: side 0 right, 1 above right, 2 below right, 3 left, 4 above left,
    // 5 below left, 6 above, 7 below, 8 centred on it.
    Box anchored(const std::string& utf8, double size, PagePoint at, int side) {
        // Measured at the origin, the box's right and bottom edges are its width and height. A
        // text 20 wide and 6 high at (100, 50) with side 4 gets left 80 and top 44, so its lower
        // right corner touches the point.
        Box box = boxOf(utf8, size, 0, 0);
        double w = box.right, h = box.bottom;
        double left = at.x, top = at.y - h / 2;
        switch (side) {
        case 1:
            top = at.y - h;
            break;
        case 2:
            top = at.y;
            break;
        case 3:
            left = at.x - w;
            break;
        case 4:
            left = at.x - w;
            top = at.y - h;
            break;
        case 5:
            left = at.x - w;
            top = at.y;
            break;
        case 6:
            left = at.x - w / 2;
            top = at.y - h;
            break;
        case 7:
            left = at.x - w / 2;
            top = at.y;
            break;
        case 8:
            left = at.x - w / 2;
            break;
        default:
            break;
        }
        return {left, top, left + w, top + h};
    }

    cairo_t* cr_;
    LabelBoxes labels_;
};

std::optional<View> viewOf(const std::vector<FixPlace>& places, const Box& frame) {
    // Each extreme starts at the far end of its range so that the first placed fix replaces it.
    // East is the minimum and west the maximum, since longitudes count westwards.
    double south = 90, north = -90, east = 360, west = -360;
    int placed = 0;
    for (const FixPlace& place : places) {
        if (!place.position) continue;
        ++placed;
        south = std::min<double>(south, place.position->latitude);
        north = std::max<double>(north, place.position->latitude);
        east = std::min<double>(east, place.position->longitude);
        west = std::max<double>(west, place.position->longitude);
    }
    // Without a placed fix there is nothing to centre on, and drawMapPage prints a sentence in
    // place of the map.
    if (placed == 0) return std::nullopt;
    GeoPoint middle{(south + north) / 2, (east + west) / 2};
    ConformalProjection projection(south, north, middle);
    // A second pass is needed because the projection depends on the extremes of the first, and
    // only projected points tell how wide and high the route is.
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const FixPlace& place : places) {
        if (!place.position) continue;
        PlanePoint p = projection.project(geoOf(*place.position));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    double width = frame.right - frame.left, height = frame.bottom - frame.top;
    // The minimum span sets the largest scale, and a wider or higher route lowers it. In a frame
    // of 540 by 400 the limit is 400 / 30 = 13.3; a route 200 miles wide and 100 high allows 460 /
    // 200 = 2.3 and 320 / 100 = 3.2, so 2.3 is used. The tests before the divisions cover a single
    // fix or a route without width or height.
    double scale = std::min(width, height) / minimumSpanMiles;
    if (maxX > minX) scale = std::min(scale, (width - 2 * routePadding) / (maxX - minX));
    if (maxY > minY) scale = std::min(scale, (height - 2 * routePadding) / (maxY - minY));
    View view(projection, scale, {(minX + maxX) / 2, (minY + maxY) / 2}, frame);
    // What the frame can show, with room to spare, for leaving out far borders and airports
    // before they are projected.
    double reachMiles = std::hypot(width, height) / scale;
    // One degree of latitude is 60 nautical miles, and one more degree is added as reserve. A
    // frame diagonal of 672 points at 2.3 points per mile is 292 miles, or about 5.9 degrees with
    // the reserve.
    double reach = reachMiles / 60 + 1;
    // Degrees of longitude get narrower towards the pole, so the northern limit decides how many
    // are needed: at 60 degrees the cosine is 0.5 and the reach doubles. The cap at 89 keeps the
    // divisor away from zero.
    double widest = std::cos(std::min(89.0, north + reach) * radiansPerDegree);
    view.setGeographicExtent(south - reach, north + reach, east - reach / widest,
                             west + reach / widest);
    return view;
}

// Adds the visible stretches of all borders to one path and strokes it once at the end. The
// caller's clip cuts off what sticks out of the frame.
void drawBorders(MapDrawing& drawing, const View& view, const std::vector<BorderLine>& borders) {
    cairo_t* cr = drawing.cr();
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    cairo_set_line_width(cr, 0.6);
    const Box& frame = view.frame();
    for (const BorderLine& line : borders) {
        double south = 90, north = 0, east = 360, west = 0;
        for (const GeoPoint& p : line) {
            south = std::min(south, p.latitude);
            north = std::max(north, p.latitude);
            east = std::min(east, p.longitudeWest);
            west = std::max(west, p.longitudeWest);
        }
        if (!view.mayShow(south, north, east, west)) continue;
        // Only the stretches that come near the frame are drawn.
        bool drawing_ = false;
        PagePoint previous{};
        for (std::size_t i = 0; i < line.size(); ++i) {
            PagePoint p = view.toPage(line[i]);
            if (i > 0) {
                // The small addition gives level and upright segments an area, so that they can
                // overlap the frame. The test uses the segment's bounding box, so a slanted
                // segment that just misses a corner may be included too.
                Box segment{std::min(p.x, previous.x), std::min(p.y, previous.y),
                            std::max(p.x, previous.x) + 0.01, std::max(p.y, previous.y) + 0.01};
                if (segment.overlaps(frame)) {
                    // A stretch starts from the point before, which may lie outside the frame;
                    // otherwise the line would begin short of the frame's edge.
                    if (!drawing_) cairo_move_to(cr, previous.x, previous.y);
                    cairo_line_to(cr, p.x, p.y);
                    drawing_ = true;
                } else if (drawing_) {
                    drawing_ = false;
                }
            }
            previous = p;
        }
    }
    cairo_stroke(cr);
}

void drawFixSymbol(cairo_t* cr, PagePoint at, const FixPlace& place, const PrintedFix& fix) {
    // A kind known from the place decides. Otherwise the printed columns do: a frequency other
    // than the dashes means a VOR, failing that an elevation means an airport, and a fix with
    // neither is drawn as a user waypoint.
    FixKind kind = place.kind                                           ? *place.kind
                   : fix.frequency != "-----" && !fix.frequency.empty() ? FixKind::vor
                   : !fix.elevation.empty()                             ? FixKind::airport
                                                                        : FixKind::userWaypoint;
    // Starts afresh so that an arc is not joined to a point left over from earlier drawing.
    cairo_new_path(cr);
    switch (kind) {
    case FixKind::vor:
        for (int k = 0; k < 6; ++k) {
            double angle = k * std::numbers::pi / 3;
            double x = at.x + fixRadius * 1.2 * std::cos(angle),
                   y = at.y + fixRadius * 1.2 * std::sin(angle);
            k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        break;
    case FixKind::ndb:
        cairo_arc(cr, at.x, at.y, fixRadius, 0, 2 * std::numbers::pi);
        // Without a new sub-path cairo would draw a line from the outer circle to the inner one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, at.x, at.y, 1, 0, 2 * std::numbers::pi);
        break;
    case FixKind::airport:
        cairo_arc(cr, at.x, at.y, fixRadius, 0, 2 * std::numbers::pi);
        break;
    case FixKind::userWaypoint:
        cairo_move_to(cr, at.x, at.y - fixRadius * 1.3);
        cairo_line_to(cr, at.x + fixRadius * 1.15, at.y + fixRadius * 0.7);
        cairo_line_to(cr, at.x - fixRadius * 1.15, at.y + fixRadius * 0.7);
        cairo_close_path(cr);
        break;
    }
    // The white fill hides the ends of the legs inside the symbol, so legs must be drawn before
    // symbols. The path is preserved for the outline that follows.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// A length of 1, 2 or 5 times a power of ten that takes about a fifth of the frame.
double scaleBarMiles(double pointsPerMile, double frameWidth) {
    // In a frame 540 wide at 2.3 points per mile a fifth is about 47 miles. The power of ten is
    // 10; 50 is too long, so the bar becomes 20 miles.
    double wanted = frameWidth / 5 / pointsPerMile;
    double power = std::pow(10, std::floor(std::log10(wanted)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= wanted) return step * power;
    // Reached only if rounding in the logarithm makes the power come out slightly above the wanted
    // length.
    return power;
}

std::string milesText(double miles) {
    // Without the decimal a bar of 0.2 miles would read 0.
    return miles < 1 ? formatted("%.1f", miles) : formatted("%.0f", miles);
}

// The ground of the scale bar in the lower left corner of the frame.
Box scaleBarGround(const View& view) {
    const Box& frame = view.frame();
    // Computed just as in drawScaleBar, so the space reserved before the route is drawn matches
    // the bar drawn after it. The extra 40 points hold the end label, which runs on past the bar.
    double length = scaleBarMiles(view.scale(), frame.right - frame.left) * view.scale();
    return {frame.left + 6, frame.bottom - 34, frame.left + 12 + length + 40, frame.bottom - 6};
}

// The ground of the north arrow in the upper right corner.
Box northArrowGround(const Box& frame) {
    return {frame.right - 24, frame.top + 8, frame.right - 8, frame.top + 40};
}

void drawScaleBar(MapDrawing& drawing, const View& view, double centreLatitude) {
    cairo_t* cr = drawing.cr();
    const Box& frame = view.frame();
    double miles = scaleBarMiles(view.scale(), frame.right - frame.left);
    double length = miles * view.scale();
    double left = frame.left + 12, baseline = frame.bottom - 12;
    std::string end = milesText(miles) + " NM";
    std::string note = "true at " + formatted("%.0f", centreLatitude) + "\u00b0N";
    Box ground = scaleBarGround(view);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Blanks out airports and borders beneath the bar, which is why it is drawn after them.
    cairo_rectangle(cr, ground.left, ground.top, ground.right - ground.left,
                    ground.bottom - ground.top);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, left, baseline - 10);
    cairo_line_to(cr, left, baseline - 6);
    cairo_line_to(cr, left + length, baseline - 6);
    cairo_line_to(cr, left + length, baseline - 10);
    cairo_move_to(cr, left + length / 2, baseline - 6);
    cairo_line_to(cr, left + length / 2, baseline - 9);
    cairo_stroke(cr);
    drawing.text("0", left - 2, baseline - 12, legLabelSize);
    drawing.text(end, left + length - 2, baseline - 12, legLabelSize);
    drawing.text(note, left, baseline + 2, noteSize);
}

// Draws a filled head 10 points high, a shaft of 8 and the letter below, all on the white ground
// that drawMapPage has reserved.
void drawNorthArrow(MapDrawing& drawing, const Box& frame) {
    cairo_t* cr = drawing.cr();
    Box ground = northArrowGround(frame);
    double x = (ground.left + ground.right) / 2, top = ground.top + 2;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, ground.left, ground.top, ground.right - ground.left,
                    ground.bottom - ground.top);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + 4, top + 10);
    cairo_line_to(cr, x - 4, top + 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x, top + 10);
    cairo_line_to(cr, x, top + 18);
    cairo_stroke(cr);
    drawing.text("N", x - 2.5, top + 27, legLabelSize);
}

std::string legLabel(const PrintedLeg& leg) {
    return leg.course + "\u00b0 " + leg.distance + " NM";
}

// Draws the airports, legs and symbols, then gives out label space by importance: fix names first,
// leg labels next, airport idents last. Changing that order would let small idents push the
// route's labels away from their best places.
void drawRoute(MapDrawing& drawing, const View& view, const MapPage& page,
               const std::vector<MapAirport>& airports) {
    cairo_t* cr = drawing.cr();
    const FlightPlanPrintOut& plan = *page.plan;
    const Box& frame = view.frame();
    // An unplaced fix keeps an empty entry, so the indices still match plan.fixes and the ends of
    // plan.legs.
    std::vector<std::optional<PagePoint>> fixes;
    for (const FixPlace& place : page.places)
        fixes.push_back(place.position ? std::optional(view.toPage(geoOf(*place.position)))
                                       : std::nullopt);

    // The airports first, under everything; their labels last, where room is left.
    std::vector<std::pair<PagePoint, const MapAirport*>> shownAirports;
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_set_line_width(cr, 0.5);
    for (const MapAirport& airport : airports) {
        if (!view.mayShow(airport.position.latitude, airport.position.latitude,
                          airport.position.longitudeWest, airport.position.longitudeWest))
            continue;
        PagePoint p = view.toPage(airport.position);
        // The earlier test is only a rough one in degrees; this one decides on the page itself.
        if (p.x < frame.left || p.x > frame.right || p.y < frame.top || p.y > frame.bottom)
            continue;
        // An airport closer than the fix radius would disappear under the fix's symbol, and its
        // ident would repeat or crowd the fix's name.
        bool atFix = std::any_of(fixes.begin(), fixes.end(), [&](const auto& fix) {
            return fix && std::hypot(fix->x - p.x, fix->y - p.y) < fixRadius;
        });
        if (atFix) continue;
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, airportRadius, 0, 2 * std::numbers::pi);
        shownAirports.push_back({p, &airport});
    }
    cairo_stroke(cr);

    // A leg with an unplaced end stays empty and later gets no label. Leg i joins fixes i and i +
    // 1, so there must be one more place than there are legs.
    std::vector<std::vector<PagePoint>> legs(plan.legs.size());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.3);
    for (std::size_t i = 0; i < plan.legs.size(); ++i) {
        if (!page.places[i].position || !page.places[i + 1].position) continue;
        for (const GeoPoint& point :
             rhumbLine(geoOf(*page.places[i].position), geoOf(*page.places[i + 1].position)))
            legs[i].push_back(view.toPage(point));
        cairo_move_to(cr, legs[i].front().x, legs[i].front().y);
        for (const PagePoint& p : legs[i])
            cairo_line_to(cr, p.x, p.y);
        cairo_stroke(cr);
    }

    for (std::size_t i = 0; i < fixes.size(); ++i)
        if (fixes[i]) {
            drawFixSymbol(cr, *fixes[i], page.places[i], plan.fixes[i]);
            // All symbols are reserved before the first name is placed, so that a name does not
            // cover the symbol of a later fix while it has another free place.
            drawing.labels().take({fixes[i]->x - fixRadius, fixes[i]->y - fixRadius,
                                   fixes[i]->x + fixRadius, fixes[i]->y + fixRadius});
        }
    const double gap = fixRadius + 2;
    for (std::size_t i = 0; i < fixes.size(); ++i) {
        if (!fixes[i]) continue;
        PagePoint p = *fixes[i];
        // Each corner pairs with the side at the same index: the four diagonal places are tried
        // first, then right, left, above and below. A name must show, so with no place free it
        // goes above right.
        drawing.place(pc::cp437ToUtf8(plan.fixes[i].name), fixLabelSize,
                      {{p.x + gap, p.y - gap},
                       {p.x + gap, p.y + gap},
                       {p.x - gap, p.y - gap},
                       {p.x - gap, p.y + gap},
                       {p.x + gap, p.y},
                       {p.x - gap, p.y},
                       {p.x, p.y - gap},
                       {p.x, p.y + gap}},
                      {1, 2, 4, 5, 0, 3, 6, 7}, true, true, frame);
    }
    for (std::size_t i = 0; i < legs.size(); ++i) {
        if (legs[i].empty()) continue;
        std::vector<PagePoint> corners;
        std::vector<int> sides;
        // A leg has 33 points, so the label is tried at point 16 in the middle, then at 11 and 22
        // near the thirds.
        for (std::size_t at : {legs[i].size() / 2, legs[i].size() / 3, 2 * legs[i].size() / 3}) {
            PagePoint p = legs[i][at];
            PagePoint q = legs[i][std::min(at + 1, legs[i].size() - 1)];
            double dx = q.x - p.x, dy = q.y - p.y, norm = std::hypot(dx, dy);
            // The unit normal to the line at this point. When both ends of a leg coincide there is
            // no direction, and the normal is set to point straight up the page.
            double nx = norm > 0 ? -dy / norm : 0, ny = norm > 0 ? dx / norm : -1;
            // Beside the line on either side, the label's near corner towards it.
            corners.push_back({p.x + nx * 4, p.y + ny * 4});
            // The label is put on the side the normal points to, so it grows away from the line.
            // For a leg running right the normal is (0, 1), which gives below right, side 2; the
            // opposite place gets side 1, above right.
            sides.push_back(ny < 0 ? (nx < 0 ? 4 : 1) : (nx < 0 ? 5 : 2));
            corners.push_back({p.x - nx * 4, p.y - ny * 4});
            sides.push_back(-ny < 0 ? (-nx < 0 ? 4 : 1) : (-nx < 0 ? 5 : 2));
            // After both sides, the label may sit on the line itself, where its white ground
            // interrupts the stroke.
            corners.push_back(p);
            sides.push_back(8);
        }
        drawing.place(legLabel(plan.legs[i]), legLabelSize, corners, sides, true, true, frame);
    }

    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    for (const auto& [p, airport] : shownAirports) {
        std::string name = pc::cp437ToUtf8(airport->ident);
        Box box = drawing.boxOf(name, airportLabelSize, p.x + airportRadius + 1, p.y - 2);
        // An ident has just this one place, to the right of its circle, and is dropped if that is
        // taken; the circle remains. Where two idents collide, the airport earlier in the list
        // keeps its name.
        if (!box.inside(frame) || !drawing.labels().isFree(box)) continue;
        drawing.labels().take(box);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        drawing.text(name, box.left, box.bottom, airportLabelSize);
    }
}

// The middle of the extreme latitudes, as in viewOf, so the scale bar's note names the latitude
// the projection was centred on. Without a placed fix it would return 0, but it is called only
// when there is a view.
double centreLatitude(const std::vector<FixPlace>& places) {
    double south = 90, north = -90;
    for (const FixPlace& place : places)
        if (place.position) {
            south = std::min<double>(south, place.position->latitude);
            north = std::max<double>(north, place.position->latitude);
        }
    return (south + north) / 2;
}

std::string sourcesNote(const std::vector<FixPlace>& places) {
    bool printed = false, files = false;
    for (const FixPlace& place : places) {
        printed |= place.source == PlaceSource::printOut;
        files |= place.source == PlaceSource::dataFiles;
    }
    // The last wording also applies when neither flag is set.
    std::string from = printed && files ? "the LAT/LON column of the print-out and the data files"
                       : files          ? "the data files (current folder, else drive B:)"
                                        : "the LAT/LON column of the print-out";
    return "Positions from " + from + ". Lambert conformal conic, north up.";
}

} // namespace

void drawMapPage(cairo_t* cr, SheetSize sheet, cairo_font_face_t* face, const MapPage& page,
                 const MapBackground& background) {
    const FlightPlanPrintOut& plan = *page.plan;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    MapDrawing drawing(cr, face);

    const double width = sheet.width - 2 * margin;
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Needs a plan with at least one fix, since the title names the first and the last.
    std::string title = "FLIGHT PLAN MAP   " + pc::cp437ToUtf8(plan.airplane) + "   " +
                        pc::cp437ToUtf8(plan.fixes.front().name) + " to " +
                        pc::cp437ToUtf8(plan.fixes.back().name);
    if (plan.totals.distance) title += "   " + formatted("%.0f", *plan.totals.distance) + " NM";
    drawing.text(title, margin, margin + titleSize, titleSize);
    drawing.text(sourcesNote(page.places), margin, margin + titleSize + 11, noteSize);
    drawing.text(notForNavigation, margin, margin + titleSize + 19, noteSize);

    // The checks take what they need at the foot of the page, the airports what they need
    // above them; the map has the rest.
    const std::size_t columns = boxColumns(cairo_get_font_face(cr), sheet);
    // The column count must agree with the one pdfWithMapPages used to lay out the airport lines,
    // as both boxes have the same width.
    std::vector<std::string> checks = checkLines(plan, page.places, page.dataCycle, columns);
    Box box{margin, sheet.height - margin - boxHeight(checks.size()), margin + width,
            sheet.height - margin};
    // Starts without height at the top of the checks, so the frame's bottom can be derived from
    // airports.top in either case. With a sheet 792 high, a margin of 36 and boxes of 100 and 80,
    // the checks begin at 656, the airports span 566 to 646, and the frame ends at 556.
    Box airports{margin, box.top, margin + width, box.top};
    if (!page.airportLines.empty())
        airports.top = box.top - boxGap - boxHeight(page.airportLines.size());
    airports.bottom = page.airportLines.empty() ? box.top : box.top - boxGap;
    Box frame{margin, margin + titleSize + 27, margin + width, airports.top - boxGap};

    // This inner save limits the clip to the map; the outline and the boxes below are drawn after
    // it is lifted.
    cairo_save(cr);
    cairo_rectangle(cr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    cairo_clip(cr);
    std::optional<View> view = viewOf(page.places, frame);
    if (view) {
        if (background.borders) drawBorders(drawing, *view, *background.borders);
        // The north arrow and the scale bar over the airports around them, and no label of
        // the route or of an airport under them.
        drawing.labels().take(northArrowGround(frame));
        drawing.labels().take(scaleBarGround(*view));
        // The list passed here lives only until the call returns, so drawRoute must not keep its
        // pointers to airports any longer.
        drawRoute(drawing, *view, page,
                  background.airports ? *background.airports : std::vector<MapAirport>{});
        drawNorthArrow(drawing, frame);
        drawScaleBar(drawing, *view, centreLatitude(page.places));
    } else {
        cairo_set_source_rgb(cr, 0, 0, 0);
        drawing.text("No fix of this plan can be placed on the map.", frame.left + 20,
                     (frame.top + frame.bottom) / 2, fixLabelSize);
    }
    cairo_restore(cr);

    // Drawn outside the clip, which would otherwise cut away the outer half of the line.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    cairo_stroke(cr);
    if (!page.airportLines.empty())
        drawTextBox(cr, airports, "AIRPORTS   " + page.airportsHeading, page.airportLines);
    drawTextBox(cr, box, "PILOT'S CHECKS", checks);
    cairo_restore(cr);
}

} // namespace print
