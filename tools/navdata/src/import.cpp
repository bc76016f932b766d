/*
 * Builds the table of United States facilities in one pass over the navaids and one over the
 * airports, then sweeps up the OurAirports rows that the airport pass did not use. The constructor
 * first turns the sources into lookups: one set of points that tells US ground from foreign,
 * another that supplies a town and state, and a map from identifier to row. A row is either left
 * out with a reason or filled into a Facility and offered to the collector with a rank; the
 * collector's finish() yields the result. The importer holds references to the sources and the
 * model, so both must outlive it.
 */
#include "import.hpp"

#include "facility_collector.hpp"
#include "fields.hpp"
#include "import_rules.hpp"
#include "text_fold.hpp"
#include "us_region.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace navdata {

namespace {

// In nautical miles; a facility at exactly this distance still counts as near.
constexpr double nearbyNm = 30;

// "ALBANY VORTAC" -> kind VORTAC, name ALBANY
void splitKind(int rowCode, const std::string& fullName, std::string& kind, std::string& name) {
    static const std::set<std::string> vhfKinds{"VOR", "VOR-DME", "VORTAC"};
    static const std::set<std::string> ndbKinds{"NDB", "NDB-DME", "LOM"};
    const size_t lastBlank = fullName.find_last_of(' ');
    const std::string lastWord =
        lastBlank == std::string::npos ? fullName : fullName.substr(lastBlank + 1);
    // The last word is a kind only within the family of its row: "ALBANY NDB" on a row of code 3
    // keeps its full name and gets the default kind VOR.
    const auto& kinds = rowCode == 3 ? vhfKinds : ndbKinds;
    if (kinds.count(lastWord) && lastBlank != std::string::npos) {
        kind = lastWord;
        name = fullName.substr(0, lastBlank);
    } else {
        // A name of a single word, even "VOR", also ends here, so that cutting the kind off does
        // not leave the name empty.
        kind = rowCode == 3 ? "VOR" : "NDB";
        name = fullName;
    }
}

// apt.dat marks heliports, seaplane bases and closed fields by a bracketed tag before the name.
std::string withoutTag(const std::string& name, bool& closed) {
    closed = name.rfind("[X]", 0) == 0;
    // The tag has to be one character in brackets: "[H] MERCY" becomes "MERCY", a bare "[H]"
    // becomes empty, and "[AB] MERCY" is returned whole.
    if (name.size() < 3 || name[0] != '[' || name[2] != ']') return name;
    const size_t rest = name.find_first_not_of(' ', 3);
    return rest == std::string::npos ? "" : name.substr(rest);
}

class Importer {
  public:
    Importer(const ImportSources& sources, const MagneticModel& model, double date,
             std::ostream& report)
        : sources_(sources), model_(model), date_(date), collector_(report),
          countries_(referencePoints(sources)), usAirports_(ourAirportPoints(sources)) {
        // Enters the US rows under each of their codes, so that an apt.dat identifier may match
        // any of the three. Empty codes are skipped, since unrelated rows would otherwise share
        // the empty key. Foreign rows stay out, which is why a row found here needs no further
        // country test in addAirports.
        for (size_t i = 0; i < sources.ourAirports.size(); ++i) {
            const OurAirport& a = sources.ourAirports[i];
            if (!countryIsUs(a.country)) continue;
            for (const std::string* key : {&a.ident, &a.gpsCode, &a.localCode})
                if (!key->empty()) ourAirportByIdent_.emplace(*key, i);
        }
    }

    std::vector<Facility> run() {
        addNavaids();
        addAirports();
        return collector_.finish();
    }

  private:
    // Points of known country, US and foreign alike: without the foreign ones, isUs would find a
    // US point nearest to everything. An apt.dat row counts only when its identifier settles the
    // country and it has a position. Place and state stay empty because isUs reads just the flag.
    static std::vector<ReferencePoint> referencePoints(const ImportSources& sources) {
        std::vector<ReferencePoint> points;
        for (const AptSourceRecord& a : sources.airports)
            if (auto us = icaoIdentIsUs(a.ident); us && a.hasPosition)
                points.push_back({a.lat, a.lon, *us, "", ""});
        for (const OurAirport& a : sources.ourAirports) {
            double lat = 0, lon = 0;
            if (parsePosition(a, lat, lon))
                points.push_back({lat, lon, countryIsUs(a.country), "", ""});
        }
        return points;
    }

    // US rows alone, so that placeNearby cannot name a town across the border.
    static std::vector<ReferencePoint> ourAirportPoints(const ImportSources& sources) {
        std::vector<ReferencePoint> points;
        for (const OurAirport& a : sources.ourAirports) {
            double lat = 0, lon = 0;
            if (countryIsUs(a.country) && parsePosition(a, lat, lon))
                points.push_back({lat, lon, true, stateOf(a), foldToAscii(a.municipality)});
        }
        return points;
    }

    // On false, lat may already be overwritten, when only the longitude was refused; callers must
    // use neither value.
    static bool parsePosition(const OurAirport& a, double& lat, double& lon) {
        try {
            lat = parseDecimal(a.lat, "latitude");
            lon = parseDecimal(a.lon, "longitude");
            return true;
        } catch (const Refusal&) {
            return false;
        }
    }

    // Takes the country of the nearest reference point, however far away; without any point the
    // answer is no.
    bool isUs(double lat, double lon) const {
        const ReferencePoint* p = countries_.nearest(lat, lon);
        return p && p->us;
    }

    // A facility without an OurAirports row of its own is placed near the nearest airport
    // that has one, when that lies within `nearbyNm`; its state is then that airport's.
    void placeNearby(Facility& f, double lat, double lon) const {
        // With no point in range, place and state stay as they are. An airport without a
        // municipality still gives its state, with an empty place.
        const ReferencePoint* p = usAirports_.nearest(lat, lon);
        if (!p || roughDistanceNm(lat, lon, p->lat, p->lon) > nearbyNm) return;
        f.place = p->place.empty() ? "" : "near " + p->place;
        f.state = p->state;
    }

    std::string variationAt(double lat, double lon) const {
        return variationText(model_, date_, lat, lon);
    }

    void leaveOut(const std::string& reason) { collector_.leaveOut(reason); }

    void addNavaids() {
        for (const NavSourceRecord& n : sources_.navaids) {
            // The first reason that applies is the one reported: a navaid at 51 north, 1 east is
            // left out for its quadrant, and its country is not looked up.
            if (!inHoldableQuadrant(n.lat, n.lon)) {
                leaveOut("navaids south of the equator or east of Greenwich");
                continue;
            }
            if (!isUs(n.lat, n.lon)) {
                leaveOut("navaids outside the United States");
                continue;
            }
            Facility f;
            f.set = DataSet::navaids;
            f.ident = n.ident;
            splitKind(n.rowCode, foldToAscii(n.name), f.kind, f.name);
            f.lat = degreesText(n.lat);
            f.lon = degreesText(n.lon);
            f.var = variationAt(n.lat, n.lon);
            if (n.rowCode == 3) {
                // tens of kilohertz: 11530 is 115.30 MHz
                const std::string digits = n.frequency;
                // Two digits or fewer leave nothing to put before the point and are passed on
                // unchanged.
                f.freq = digits.size() > 2 ? digits.substr(0, digits.size() - 2) + "." +
                                                 digits.substr(digits.size() - 2)
                                           : digits;
            } else {
                f.freq = n.frequency;
            }
            placeNearby(f, n.lat, n.lon);
            // The next call moves f away, and the order in which its arguments would be evaluated
            // is not fixed, so the rank is taken beforehand.
            const int rank = navaidKindRank(f);
            collector_.offer(std::move(f), rank);
        }
    }

    // Null when no US row carries the identifier. The pointer leads into the source vector itself,
    // so that it can be compared with row addresses later.
    const OurAirport* ourAirportFor(const std::string& ident) const {
        auto it = ourAirportByIdent_.find(ident);
        return it == ourAirportByIdent_.end() ? nullptr : &sources_.ourAirports[it->second];
    }

    void addAirports() {
        // Rows that describe an apt.dat airport; the last loop skips them, otherwise the same
        // airport would be offered again from its OurAirports row.
        std::set<const OurAirport*> matched;
        for (const AptSourceRecord& a : sources_.airports) {
            bool closed = false;
            const std::string name = withoutTag(foldToAscii(a.name), closed);
            const OurAirport* listed = ourAirportFor(a.ident);
            // Starts from the apt.dat position, which parsePosition below overwrites with that of
            // the row; a rejected row therefore needs both values put back. When apt.dat has no
            // position, no distance can be checked and the identifier alone decides.
            double lat = a.lat, lon = a.lon;
            // An identifier is not unique across countries (SGJ is both a local code in Florida
            // and a field abroad): the row describes the same airport only if it lies close.
            if (listed &&
                (!parsePosition(*listed, lat, lon) ||
                 (a.hasPosition && roughDistanceNm(lat, lon, a.lat, a.lon) > sameFacilityNm))) {
                listed = nullptr;
                lat = a.lat;
                lon = a.lon;
            }
            // Comes before the tests that leave the airport out, so that a field marked closed in
            // apt.dat does not return through its OurAirports row.
            if (listed) matched.insert(listed);
            if (closed || (listed && listed->type == "closed")) {
                leaveOut("closed airports");
                continue;
            }
            if (!listed && !a.hasPosition) {
                leaveOut("airports without a position (no runway, no helipad)");
                continue;
            }
            if (!inHoldableQuadrant(lat, lon)) {
                leaveOut("airports south of the equator or east of Greenwich");
                continue;
            }
            // The identifier decides where it tells the country; the nearest reference point is
            // asked only when it does not.
            const std::optional<bool> byIdent = icaoIdentIsUs(a.ident);
            if (!listed && !(byIdent ? *byIdent : isUs(lat, lon))) {
                leaveOut("airports outside the United States");
                continue;
            }
            Facility f;
            f.ident = a.ident;
            f.kind = a.rowCode == 16 ? "SEAPLANE" : a.rowCode == 17 ? "HELIPORT" : "AIRPORT";
            // A land airport needs a K identifier, another identifier known as US, or an open type
            // in OurAirports to go to airport1; the remaining ones join the heliports and seaplane
            // bases in airportX.
            const bool openLand =
                f.kind == "AIRPORT" && (isKIdent(a.ident) || byIdent.value_or(false) ||
                                        (listed && isOpenLandType(listed->type)));
            f.set = openLand ? DataSet::airport1 : DataSet::airportX;
            f.lat = degreesText(lat);
            f.lon = degreesText(lon);
            f.var = variationAt(lat, lon);
            f.elev = listed && !listed->elevation.empty() ? listed->elevation : a.elevation;
            f.name = listed ? foldToAscii(listed->name) : name;
            if (listed) {
                f.place = foldToAscii(listed->municipality);
                f.state = stateOf(*listed);
            } else {
                placeNearby(f, lat, lon);
            }
            const int rank = airportKindRank(f);
            collector_.offer(std::move(f), rank);
        }
        // The loop variable must stay a reference: `matched` holds addresses of the rows
        // themselves, and that of a copy would match none.
        for (const OurAirport& a : sources_.ourAirports) {
            if (!countryIsUs(a.country) || matched.count(&a)) continue;
            const char* kind = isOpenLandType(a.type)      ? "AIRPORT"
                               : a.type == "heliport"      ? "HELIPORT"
                               : a.type == "seaplane_base" ? "SEAPLANE"
                                                           : nullptr;
            double lat = 0, lon = 0;
            // The middle test fills lat and lon and the last one reads them, so their order
            // matters.
            if (!kind || !parsePosition(a, lat, lon) || !inHoldableQuadrant(lat, lon)) {
                leaveOut(
                    "OurAirports entries that are closed, of another type or outside the quadrant");
                continue;
            }
            Facility f;
            // A row with an empty GPS code and the local code SGJ is entered as SGJ; its own
            // identifier serves only when both codes are empty.
            f.ident = !a.gpsCode.empty() ? a.gpsCode : !a.localCode.empty() ? a.localCode : a.ident;
            f.kind = kind;
            f.set = f.kind == "AIRPORT" ? DataSet::airport1 : DataSet::airportX;
            f.lat = degreesText(lat);
            f.lon = degreesText(lon);
            f.var = variationAt(lat, lon);
            f.elev = a.elevation;
            f.name = foldToAscii(a.name);
            f.place = foldToAscii(a.municipality);
            f.state = stateOf(a);
            const int rank = airportKindRank(f);
            collector_.offer(std::move(f), rank);
        }
    }

    const ImportSources& sources_;
    const MagneticModel& model_;
    double date_;
    FacilityCollector collector_;
    NearestPoint countries_;
    NearestPoint usAirports_;
    std::multimap<std::string, size_t> ourAirportByIdent_;
};

} // namespace

std::vector<Facility> importFacilities(const ImportSources& sources, const MagneticModel& model,
                                       double date, std::ostream& report) {
    return Importer(sources, model, date, report).run();
}

} // namespace navdata
