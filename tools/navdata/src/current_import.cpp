/*
 * Builds one list of US navaids and airports from two sources, NASR and OurAirports, either of
 * which may be absent. NASR goes first and leaves its positions behind by identifier; an
 * OurAirports entry near one of the same identifier then gives way to it. Entries pass filters
 * such as type, country and position, are turned into the text fields of a Facility and offered to
 * the collector, which also tallies what is left out. The numbers it returns later tie OurAirports
 * runways and frequencies to the facilities that were kept.
 */
#include "current_import.hpp"

#include "facility_collector.hpp"
#include "fields.hpp"
#include "import_rules.hpp"
#include "pc/blanks.h"
#include "text_fold.hpp"
#include "us_region.hpp"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace navdata {

namespace {

// Stands for an airport without a facility number. Sharing the collector's own value lets one
// comparison in airportDetails() cover those never offered and those refused.
constexpr std::size_t none = FacilityCollector::refused;

// NASR gives VHF frequencies in MHz: the table's form has two decimals (113.7 is 113.70).
std::string megahertzText(const std::string& mhz) {
    const std::size_t point = mhz.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : mhz.size() - point - 1;
    // decimals is unsigned, so without this return 2 - decimals would wrap for 113.725 and ask for
    // a huge string. 113.7 gets one zero, 113 a point and two.
    if (decimals > 2) return mhz; // off the 10 kHz steps: the record refuses it
    return mhz + (point == std::string::npos ? "." : "") + std::string(2 - decimals, '0');
}

// Kilohertz as a whole number where it is one (365.0 is 365).
std::string kilohertzText(const std::string& khz) {
    // 365.0 and 365. lose the point; 365.5 stays as it is.
    const std::size_t point = khz.find('.');
    if (point == std::string::npos || khz.find_first_not_of('0', point + 1) != std::string::npos)
        return khz;
    return khz.substr(0, point);
}

// OurAirports gives every frequency in kHz: 115300 is 115.30 MHz.
std::string megahertzFromKilohertz(const std::string& khz) {
    const double value = parseDecimal(khz, "frequency_khz");
    char text[32];
    // 115300 gives 11530 steps of 10 kHz and prints 115.30; 108050 needs the padding to print
    // 108.05. 115305 rounds to 11531, misses it by 5 kHz and keeps three decimals as 115.305, so
    // the value is not silently rounded.
    const long tensOfKilohertz = std::lround(value / 10);
    if (std::fabs(value - 10.0 * double(tensOfKilohertz)) > 1e-6)
        std::snprintf(text, sizeof text, "%.3f", value / 1000);
    else
        std::snprintf(text, sizeof text, "%ld.%02ld", tensOfKilohertz / 100, tensOfKilohertz % 100);
    return text;
}

// Feet rounded to the whole foot, a half up; an empty elevation stays empty.
std::string wholeFeet(const std::string& feet) {
    if (feet.empty()) return feet;
    // 12.5 gives 13 and -10.5 gives -10: floor, unlike std::lround, sends negative halves up too.
    return std::to_string(long(std::floor(parseDecimal(feet, "elevation") + 0.5)));
}

// An NDB of four digits of kilohertz would show as a VOR frequency on a 50 kHz step: the
// record holds such a text for those only.
bool fitsNdbField(const std::string& kind, const std::string& kilohertz) {
    if (isVhfKind(kind)) return true;
    // Only digits before the point count: 365.5 has three and fits, 1020 has four and does not.
    const std::size_t digits = kilohertz.find('.');
    return (digits == std::string::npos ? kilohertz.size() : digits) < 4;
}

constexpr const char* fourDigitNdbs =
    "NDBs of 1000 kHz or more (four digits would read as a VOR frequency)";

bool operational(const std::string& navStatus) {
    // A prefix test: a status that goes on after the word, such as OPERATIONAL RESTRICTED, passes
    // as well.
    return navStatus.rfind("OPERATIONAL", 0) == 0;
}

// NAV_TYPE as the table names the kind; empty for a type the data do not hold.
std::string nasrNavaidKind(const std::string& type) {
    if (type == "VOR" || type == "VORTAC" || type == "NDB") return type;
    if (type == "VOR/DME") return "VOR-DME";
    if (type == "NDB/DME") return "NDB-DME";
    return "";
}

// SITE_TYPE_CODE as the table names the kind; empty for a balloonport or an unknown code.
std::string nasrAirportKind(const std::string& siteType) {
    if (siteType == "A" || siteType == "G" || siteType == "U") return "AIRPORT";
    if (siteType == "H") return "HELIPORT";
    if (siteType == "C") return "SEAPLANE";
    return "";
}

std::string ourAirportKind(const std::string& type) {
    if (isOpenLandType(type)) return "AIRPORT";
    if (type == "heliport") return "HELIPORT";
    if (type == "seaplane_base") return "SEAPLANE";
    return "";
}

std::string line(const std::string& label, int number) {
    return label + " line " + std::to_string(number);
}

// Positions of one source by identifier, to tell whether another source's entry is the same
// facility.
class KnownFacilities {
  public:
    void add(const std::string& ident, double lat, double lon, std::size_t which) {
        // An entry without an identifier is skipped, or blank identifiers of two sources would
        // match whenever they lie close.
        if (!ident.empty()) byIdent_.emplace(ident, Place{lat, lon, which});
    }
    // The nearest one of that identifier within sameFacilityNm, or nothing.
    std::optional<std::size_t> find(const std::string& ident, double lat, double lon) const {
        std::optional<std::size_t> found;
        double best = sameFacilityNm;
        auto [from, to] = byIdent_.equal_range(ident);
        for (auto it = from; it != to; ++it) {
            const double d = roughDistanceNm(lat, lon, it->second.lat, it->second.lon);
            // The limit shrinks to the best distance so far, and a place exactly at sameFacilityNm
            // still matches. Of two equally near, the later added wins.
            if (d <= best) {
                best = d;
                found = it->second.which;
            }
        }
        return found;
    }

  private:
    struct Place {
        double lat, lon;
        std::size_t which;
    };
    std::multimap<std::string, Place> byIdent_;
};

// Carries out one import. The sources and the model are held by reference and must outlive it; its
// tables fill up during run(), so an object serves for one run.
class CurrentImporter {
  public:
    CurrentImporter(const CurrentSources& sources, const MagneticModel& model, double date,
                    std::ostream& report)
        : sources_(sources), model_(model), date_(date), collector_(report) {}

    CurrentImport run() {
        // NASR must be read first: the OurAirports passes look entries up in the indexes it fills.
        // Without NASR those stay empty and nothing is displaced.
        if (sources_.nasr) {
            addNasrNavaids(*sources_.nasr);
            addNasrAirports(*sources_.nasr);
        }
        if (sources_.ourAirports) {
            addOurNavaids(*sources_.ourAirports);
            addOurAirports(*sources_.ourAirports);
        }
        CurrentImport result;
        // The collector settles what it keeps before the details are gathered, as airportDetails()
        // asks it about the numbers.
        result.facilities = collector_.finish();
        if (sources_.ourAirports &&
            (sources_.ourAirports->hasRunways || sources_.ourAirports->hasFrequencies))
            result.airportDetails = airportDetails(*sources_.ourAirports);
        return result;
    }

  private:
    bool placed(double lat, double lon, const std::string& what) {
        if (inHoldableQuadrant(lat, lon)) return true;
        collector_.leaveOut(what + " south of the equator or east of Greenwich");
        return false;
    }

    bool inTheUnitedStates(const std::string& country, const std::string& what,
                           const char* column) {
        if (countryIsUs(country)) return true;
        collector_.leaveOut(what + " abroad (" + column + " " +
                            (country.empty() ? "empty" : country) + ")");
        return false;
    }

    // Fills what both sources and all kinds share; frequency or elevation, name and place are the
    // caller's part. The variation is computed from the model for the position and date, not taken
    // from the source.
    Facility facility(DataSet set, const std::string& ident, const std::string& kind, double lat,
                      double lon) const {
        Facility f;
        f.set = set;
        f.ident = ident;
        f.kind = kind;
        f.lat = degreesText(lat);
        f.lon = degreesText(lon);
        f.var = variationText(model_, date_, lat, lon);
        return f;
    }

    void addNasrNavaids(const NasrCycle& nasr) {
        for (std::size_t i = 0; i < nasr.navaids.size(); ++i) {
            const NasrNavaid& n = nasr.navaids[i];
            // Indexed before any filter, so that a navaid NASR lists but that is left out below,
            // say one shut down, also keeps out the OurAirports entry for it.
            nasrNavaids_.add(n.ident, n.lat, n.lon, i);
            const std::string kind = nasrNavaidKind(n.type);
            if (kind.empty()) {
                collector_.leaveOut("NASR navaids of the type " + n.type);
                continue;
            }
            if (!operational(n.status)) {
                collector_.leaveOut("NASR navaids not in operation (NAV_STATUS " +
                                    (n.status.empty() ? "empty" : n.status) + ")");
                continue;
            }
            if (!inTheUnitedStates(n.country, "NASR navaids", "COUNTRY_CODE") ||
                !placed(n.lat, n.lon, "NASR navaids"))
                continue;
            Facility f = facility(DataSet::navaids, n.ident, kind, n.lat, n.lon);
            f.freq = isVhfKind(kind) ? megahertzText(n.freq) : kilohertzText(n.freq);
            if (!fitsNdbField(kind, f.freq)) {
                collector_.leaveOut(fourDigitNdbs);
                continue;
            }
            f.name = foldToAscii(n.name);
            f.place = foldToAscii(n.city);
            f.state = n.state;
            // Taken before the call, because std::move(f) and the rank would be arguments of
            // unspecified order and the rank could be read from an emptied facility.
            const int rank = navaidKindRank(f);
            collector_.offer(std::move(f), rank, line(nasr.navLabel, n.line));
        }
    }

    void addNasrAirports(const NasrCycle& nasr) {
        // One slot per NASR airport by index, preset to none, so every `continue` below leaves a
        // valid answer for airportDetails().
        nasrAirportNumbers_.assign(nasr.airports.size(), none);
        for (std::size_t i = 0; i < nasr.airports.size(); ++i) {
            const NasrAirport& a = nasr.airports[i];
            // Both identifiers lead to the same index, since OurAirports may give either. As with
            // the navaids, closed and filtered airports are indexed too.
            nasrAirports_.add(a.arptId, a.lat, a.lon, i);
            if (a.icaoId != a.arptId) nasrAirports_.add(a.icaoId, a.lat, a.lon, i);
            if (a.status == "CI" || a.status == "CP") {
                collector_.leaveOut("NASR airports closed (ARPT_STATUS " + a.status + ")");
                continue;
            }
            if (a.status != "O") {
                collector_.leaveOut("NASR airports not in operation (ARPT_STATUS " +
                                    (a.status.empty() ? "empty" : a.status) + ")");
                continue;
            }
            const std::string kind = nasrAirportKind(a.siteType);
            if (kind.empty()) {
                collector_.leaveOut("NASR landing facilities of the SITE_TYPE_CODE " +
                                    (a.siteType.empty() ? "empty" : a.siteType));
                continue;
            }
            if (!inTheUnitedStates(a.country, "NASR airports", "COUNTRY_CODE") ||
                !placed(a.lat, a.lon, "NASR airports"))
                continue;
            // An airport of site type A with use PU goes to airport1, everything else that got
            // this far to airportX; a public heliport is therefore in airportX.
            const bool publicLand = a.siteType == "A" && a.use == "PU";
            Facility f = facility(publicLand ? DataSet::airport1 : DataSet::airportX,
                                  a.icaoId.empty() ? a.arptId : a.icaoId, kind, a.lat, a.lon);
            f.elev = wholeFeet(a.elev);
            f.name = foldToAscii(a.name);
            f.place = foldToAscii(a.city);
            f.state = a.state;
            const int rank = airportKindRank(f);
            nasrAirportNumbers_[i] =
                collector_.offer(std::move(f), rank, line(nasr.aptLabel, a.line));
        }
    }

    void addOurNavaids(const OurAirportsFiles& our) {
        std::map<std::string, const OurAirport*> airportsByIdent;
        for (const OurAirport& a : our.airports)
            airportsByIdent.emplace(a.ident, &a);
        for (const OurNavaid& n : our.navaids) {
            if (!isOurNavaidTaken(n.type)) {
                collector_.leaveOut("OurAirports navaids of the type " + n.type);
                continue;
            }
            if (!inTheUnitedStates(n.country, "OurAirports navaids", "iso_country") ||
                !placed(n.lat, n.lon, "OurAirports navaids"))
                continue;
            if (nasrNavaids_.find(n.ident, n.lat, n.lon)) {
                collector_.leaveOut("OurAirports navaids that NASR gives (NASR wins)");
                continue;
            }
            Facility f = facility(DataSet::navaids, n.ident, n.type, n.lat, n.lon);
            f.freq = isVhfKind(n.type) ? megahertzFromKilohertz(n.frequencyKhz)
                                       : kilohertzText(n.frequencyKhz);
            if (!fitsNdbField(n.type, f.freq)) {
                collector_.leaveOut(fourDigitNdbs);
                continue;
            }
            f.name = foldToAscii(n.name);
            auto airport = airportsByIdent.find(n.associatedAirport);
            if (airport != airportsByIdent.end()) {
                f.place = foldToAscii(airport->second->municipality);
                f.state = stateOf(*airport->second);
            }
            const int rank = navaidKindRank(f);
            collector_.offer(std::move(f), rank, line(our.navaidsLabel, n.line));
        }
    }

    void addOurAirports(const OurAirportsFiles& our) {
        for (std::size_t i = 0; i < our.airports.size(); ++i) {
            const OurAirport& a = our.airports[i];
            // Country comes before the position here, so that the coordinates of foreign rows,
            // still text, are not parsed.
            if (!countryIsUs(a.country)) {
                collector_.leaveOut("OurAirports airports abroad (iso_country " +
                                    (a.country.empty() ? "empty" : a.country) + ")");
                continue;
            }
            const double lat = parseDecimal(a.lat, "latitude_deg");
            const double lon = parseDecimal(a.lon, "longitude_deg");
            // The three codes are tried in this order and the first that finds a NASR airport
            // nearby ends the search. A code alone is not enough: the same letters far away are
            // another airport.
            std::optional<std::size_t> known;
            for (const std::string* key : {&a.ident, &a.gpsCode, &a.localCode})
                if (!known && !key->empty()) known = nasrAirports_.find(*key, lat, lon);
            if (known) {
                // The entry is dropped but its identifier now points to NASR's facility, so its
                // runways and frequencies are added there. The number is none when NASR's airport
                // was itself left out. This stands before the test for closed, so NASR's status
                // decides.
                ourAirportNumbers_.emplace(a.ident, nasrAirportNumbers_[*known]);
                collector_.leaveOut("OurAirports airports that NASR gives (NASR wins)");
                continue;
            }
            if (a.type == "closed") {
                collector_.leaveOut("OurAirports airports closed");
                continue;
            }
            const std::string kind = ourAirportKind(a.type);
            if (kind.empty()) {
                collector_.leaveOut("OurAirports entries of the type " + a.type);
                continue;
            }
            if (!placed(lat, lon, "OurAirports airports")) continue;
            // With NASR given, an airport that NASR does not list is not known to be public.
            const DataSet set =
                kind == "AIRPORT" && !sources_.nasr ? DataSet::airport1 : DataSet::airportX;
            // The GPS code is preferred, then the local code, then the OurAirports ident, while
            // ourAirportNumbers_ is keyed by ident because the runway and frequency rows refer to
            // that.
            const std::string& ident = !a.gpsCode.empty()     ? a.gpsCode
                                       : !a.localCode.empty() ? a.localCode
                                                              : a.ident;
            Facility f = facility(set, ident, kind, lat, lon);
            f.elev = wholeFeet(a.elevation);
            f.name = foldToAscii(a.name);
            f.place = foldToAscii(a.municipality);
            f.state = stateOf(a);
            const int rank = airportKindRank(f);
            ourAirportNumbers_.emplace(
                a.ident,
                collector_.offer(std::move(f), rank, line(our.airportsLabel, our.airportLines[i])));
        }
    }

    // The details of every airport of the table that OurAirports gives runways or frequencies
    // for, keyed as the planner stores the airport.
    std::vector<formats::AirportDetails> airportDetails(const OurAirportsFiles& our) const {
        // Keyed by facility number, which also sets the order of the result. byOurIdent points
        // into this map; std::map never moves its elements on insertion, so the pointers hold.
        std::map<std::size_t, formats::AirportDetails> byFacility;
        std::map<std::string, formats::AirportDetails*> byOurIdent;
        std::set<std::size_t> described;
        for (const auto& [ourIdent, number] : ourAirportNumbers_) {
            // Two OurAirports entries can lead to one NASR airport. The first by ident describes
            // it; the runways and frequencies of the other are then ignored, which avoids listing
            // them twice. insert() comes last so that only kept numbers are marked.
            if (number == none || !collector_.kept(number) || !described.insert(number).second)
                continue;
            const Facility& f = keptFacility(number);
            formats::AirportDetails& details = byFacility[number];
            // Trailing blanks of the stored form are cut from the key, while publishedIdent keeps
            // the facility's identifier as it stands.
            details.ident = std::string(pc::withoutTrailingBlanks(storedIdent(f)));
            details.file = f.set == DataSet::airport1 ? '1' : 'X';
            details.publishedIdent = f.ident;
            details.name = f.name;
            byOurIdent[ourIdent] = &details;
        }
        for (const OurRunway& r : our.runways) {
            auto it = byOurIdent.find(r.airportIdent);
            // Rows of airports that were not kept find no entry here and fall away, as do closed
            // runways.
            if (it == byOurIdent.end() || r.closed) continue;
            it->second->runways.push_back({foldToAscii(r.lowEnd), foldToAscii(r.highEnd),
                                           r.lengthFt, r.widthFt, foldToAscii(r.surface),
                                           r.lighted});
        }
        for (const OurFrequency& q : our.frequencies) {
            auto it = byOurIdent.find(q.airportIdent);
            if (it == byOurIdent.end()) continue;
            it->second->frequencies.push_back(
                {foldToAscii(q.type), q.mhz, foldToAscii(q.description)});
        }
        std::vector<formats::AirportDetails> details;
        // An airport with only closed runways and no frequency has nothing to show and is skipped.
        for (auto& [number, d] : byFacility)
            if (!d.runways.empty() || !d.frequencies.empty()) details.push_back(std::move(d));
        return details;
    }

    const Facility& keptFacility(std::size_t number) const { return collector_.facility(number); }

    const CurrentSources& sources_;
    const MagneticModel& model_;
    double date_;
    FacilityCollector collector_;
    KnownFacilities nasrNavaids_, nasrAirports_;
    std::vector<std::size_t> nasrAirportNumbers_; // the facility number of each NASR airport
    std::map<std::string, std::size_t> ourAirportNumbers_; // by OurAirports ident
};

} // namespace

CurrentImport importCurrent(const CurrentSources& sources, const MagneticModel& model, double date,
                            std::ostream& report) {
    return CurrentImporter(sources, model, date, report).run();
}

} // namespace navdata
