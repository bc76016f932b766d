#include "import.hpp"

#include "fields.hpp"
#include "text_fold.hpp"
#include "us_region.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace navdata {

namespace {

// A candidate for the table with what the duplicate rule needs.
struct Candidate {
    Facility facility;
    int kindRank = 0; // lower wins among facilities stored under one identifier
    size_t sourceOrder = 0;
};

std::string degreesText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.8f", value);
    return buffer;
}

constexpr double nearbyNm = 30;
constexpr double sameAirportNm = 10;

bool inHoldableQuadrant(double lat, double lon) {
    return lat >= 0 && lat <= 90 && lon <= 0 && lon >= -180;
}

bool isKIdent(const std::string& ident) {
    return ident.size() == 4 && ident[0] == 'K' &&
           std::all_of(ident.begin(), ident.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string stateOf(const OurAirport& a) {
    if (a.region.rfind("US-", 0) == 0) return a.region.substr(3);
    return a.country; // PR, VI
}

// "ALBANY VORTAC" -> kind VORTAC, name ALBANY
void splitKind(int rowCode, const std::string& fullName, std::string& kind, std::string& name) {
    static const std::set<std::string> vhfKinds{"VOR", "VOR-DME", "VORTAC"};
    static const std::set<std::string> ndbKinds{"NDB", "NDB-DME", "LOM"};
    const size_t lastBlank = fullName.find_last_of(' ');
    const std::string lastWord =
        lastBlank == std::string::npos ? fullName : fullName.substr(lastBlank + 1);
    const auto& kinds = rowCode == 3 ? vhfKinds : ndbKinds;
    if (kinds.count(lastWord) && lastBlank != std::string::npos) {
        kind = lastWord;
        name = fullName.substr(0, lastBlank);
    } else {
        kind = rowCode == 3 ? "VOR" : "NDB";
        name = fullName;
    }
}

// apt.dat marks heliports, seaplane bases and closed fields by a bracketed tag before the name.
std::string withoutTag(const std::string& name, bool& closed) {
    closed = name.rfind("[X]", 0) == 0;
    if (name.size() < 3 || name[0] != '[' || name[2] != ']') return name;
    const size_t rest = name.find_first_not_of(' ', 3);
    return rest == std::string::npos ? "" : name.substr(rest);
}

bool isOpenLandType(const std::string& type) {
    return type == "small_airport" || type == "medium_airport" || type == "large_airport";
}

class Importer {
  public:
    Importer(const ImportSources& sources, const MagneticModel& model, double date,
             std::ostream& report)
        : sources_(sources), model_(model), date_(date), report_(report),
          countries_(referencePoints(sources)), usAirports_(ourAirportPoints(sources)) {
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
        std::vector<Facility> table = keepOnePerIdentifier();
        std::map<DataSet, int> counts;
        for (const Facility& f : table)
            ++counts[f.set];
        for (auto& [set, count] : counts)
            report_ << "import: " << dataSetName(set) << ": " << count << " facilities\n";
        for (auto& [reason, count] : leftOut_)
            report_ << "import: left out " << count << ": " << reason << '\n';
        return table;
    }

  private:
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

    static std::vector<ReferencePoint> ourAirportPoints(const ImportSources& sources) {
        std::vector<ReferencePoint> points;
        for (const OurAirport& a : sources.ourAirports) {
            double lat = 0, lon = 0;
            if (countryIsUs(a.country) && parsePosition(a, lat, lon))
                points.push_back({lat, lon, true, stateOf(a), foldToAscii(a.municipality)});
        }
        return points;
    }

    static bool parsePosition(const OurAirport& a, double& lat, double& lon) {
        try {
            lat = parseDecimal(a.lat, "latitude");
            lon = parseDecimal(a.lon, "longitude");
            return true;
        } catch (const Refusal&) {
            return false;
        }
    }

    bool isUs(double lat, double lon) const {
        const ReferencePoint* p = countries_.nearest(lat, lon);
        return p && p->us;
    }

    // A facility without an OurAirports row of its own is placed near the nearest airport
    // that has one, when that lies within `nearbyNm`; its state is then that airport's.
    void placeNearby(Facility& f, double lat, double lon) const {
        const ReferencePoint* p = usAirports_.nearest(lat, lon);
        if (!p || roughDistanceNm(lat, lon, p->lat, p->lon) > nearbyNm) return;
        f.place = p->place.empty() ? "" : "near " + p->place;
        f.state = p->state;
    }

    std::string variationAt(double lat, double lon) const {
        return std::to_string(variationWestPositive(model_.declination(lat, lon, 0, date_)));
    }

    void leaveOut(const std::string& reason) { ++leftOut_[reason]; }

    // Keeps a candidate only when every field of its record can be written.
    void offer(Candidate c) {
        try {
            const Facility& f = c.facility;
            if (f.set == DataSet::navaids) {
                navaidIdentField(f.ident);
                frequencyField(f.kind, f.freq);
            } else {
                airportIdentField(f.ident);
                elevationField(parseInteger(f.elev, "elevation"));
            }
        } catch (const Refusal& refusal) {
            report_ << "import: left out " << dataSetName(c.facility.set) << " " << c.facility.ident
                    << ": " << refusal.what() << '\n';
            leaveOut("a field the record cannot hold");
            return;
        }
        c.sourceOrder = candidates_.size();
        candidates_.push_back(std::move(c));
    }

    void addNavaids() {
        for (const NavSourceRecord& n : sources_.navaids) {
            if (!inHoldableQuadrant(n.lat, n.lon)) {
                leaveOut("navaids south of the equator or east of Greenwich");
                continue;
            }
            if (!isUs(n.lat, n.lon)) {
                leaveOut("navaids outside the United States");
                continue;
            }
            Candidate c;
            Facility& f = c.facility;
            f.set = DataSet::navaids;
            f.ident = n.ident;
            splitKind(n.rowCode, foldToAscii(n.name), f.kind, f.name);
            f.lat = degreesText(n.lat);
            f.lon = degreesText(n.lon);
            f.var = variationAt(n.lat, n.lon);
            if (n.rowCode == 3) {
                // tens of kilohertz: 11530 is 115.30 MHz
                const std::string digits = n.frequency;
                f.freq = digits.size() > 2 ? digits.substr(0, digits.size() - 2) + "." +
                                                 digits.substr(digits.size() - 2)
                                           : digits;
            } else {
                f.freq = n.frequency;
            }
            placeNearby(f, n.lat, n.lon);
            c.kindRank = isVhfKind(f.kind) ? 0 : 1;
            offer(std::move(c));
        }
    }

    const OurAirport* ourAirportFor(const std::string& ident) const {
        auto it = ourAirportByIdent_.find(ident);
        return it == ourAirportByIdent_.end() ? nullptr : &sources_.ourAirports[it->second];
    }

    void addAirports() {
        std::set<const OurAirport*> matched;
        for (const AptSourceRecord& a : sources_.airports) {
            bool closed = false;
            const std::string name = withoutTag(foldToAscii(a.name), closed);
            const OurAirport* listed = ourAirportFor(a.ident);
            double lat = a.lat, lon = a.lon;
            // An identifier is not unique across countries (SGJ is both a local code in Florida
            // and a field abroad): the row describes the same airport only if it lies close.
            if (listed &&
                (!parsePosition(*listed, lat, lon) ||
                 (a.hasPosition && roughDistanceNm(lat, lon, a.lat, a.lon) > sameAirportNm))) {
                listed = nullptr;
                lat = a.lat;
                lon = a.lon;
            }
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
            const std::optional<bool> byIdent = icaoIdentIsUs(a.ident);
            if (!listed && !(byIdent ? *byIdent : isUs(lat, lon))) {
                leaveOut("airports outside the United States");
                continue;
            }
            Candidate c;
            Facility& f = c.facility;
            f.ident = a.ident;
            f.kind = a.rowCode == 16 ? "SEAPLANE" : a.rowCode == 17 ? "HELIPORT" : "AIRPORT";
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
            c.kindRank = (isKIdent(f.ident) ? 0 : 2) + (f.kind == "AIRPORT" ? 0 : 1);
            offer(std::move(c));
        }
        for (const OurAirport& a : sources_.ourAirports) {
            if (!countryIsUs(a.country) || matched.count(&a)) continue;
            const char* kind = isOpenLandType(a.type)      ? "AIRPORT"
                               : a.type == "heliport"      ? "HELIPORT"
                               : a.type == "seaplane_base" ? "SEAPLANE"
                                                           : nullptr;
            double lat = 0, lon = 0;
            if (!kind || !parsePosition(a, lat, lon) || !inHoldableQuadrant(lat, lon)) {
                leaveOut(
                    "OurAirports entries that are closed, of another type or outside the quadrant");
                continue;
            }
            Candidate c;
            Facility& f = c.facility;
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
            c.kindRank = (isKIdent(f.ident) ? 0 : 2) + (f.kind == "AIRPORT" ? 0 : 1);
            offer(std::move(c));
        }
    }

    static std::string storedIdent(const Facility& f) {
        return f.set == DataSet::navaids ? navaidIdentField(f.ident) : airportIdentField(f.ident);
    }

    // Inside one file an identifier field is held once: the lowest kind rank wins (a VOR before
    // an NDB; a published K identifier before a local one stored the same, a land airport before
    // a heliport or seaplane base), then the earlier in the sources.
    std::vector<Facility> keepOnePerIdentifier() {
        std::vector<Candidate*> order;
        for (Candidate& c : candidates_)
            order.push_back(&c);
        std::sort(order.begin(), order.end(), [](const Candidate* a, const Candidate* b) {
            const auto ka =
                std::tuple(a->facility.set, storedIdent(a->facility), a->kindRank, a->sourceOrder);
            const auto kb =
                std::tuple(b->facility.set, storedIdent(b->facility), b->kindRank, b->sourceOrder);
            return ka < kb;
        });
        std::vector<Facility> kept;
        const Candidate* previous = nullptr;
        for (const Candidate* c : order) {
            if (previous && previous->facility.set == c->facility.set &&
                storedIdent(previous->facility) == storedIdent(c->facility)) {
                report_ << "import: duplicate in " << dataSetFile(c->facility.set) << ": kept "
                        << describe(previous->facility) << ", left out " << describe(c->facility)
                        << '\n';
                leaveOut("duplicate identifiers inside one file");
                continue;
            }
            kept.push_back(c->facility);
            previous = c;
        }
        return kept;
    }

    static std::string describe(const Facility& f) {
        return f.ident + " " + f.kind + " " + f.name + " (" + f.lat + " " + f.lon + ")";
    }

    const ImportSources& sources_;
    const MagneticModel& model_;
    double date_;
    std::ostream& report_;
    NearestPoint countries_;
    NearestPoint usAirports_;
    std::multimap<std::string, size_t> ourAirportByIdent_;
    std::vector<Candidate> candidates_;
    std::map<std::string, int> leftOut_;
};

} // namespace

std::vector<Facility> importFacilities(const ImportSources& sources, const MagneticModel& model,
                                       double date, std::ostream& report) {
    return Importer(sources, model, date, report).run();
}

} // namespace navdata
