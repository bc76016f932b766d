/*
 * Gathers the facilities offered by an import, turns away those whose fields cannot be encoded,
 * and settles which one holds each stored identifier. offer hands out numbers that are places in
 * candidates_, from which nothing is removed, so a number stays good for later questions. finish
 * sorts rivals next to each other, keeps the first and marks it; until then kept answers false for
 * every number.
 */
#include "facility_collector.hpp"

#include "fields.hpp"

#include <algorithm>
#include <tuple>

namespace navdata {

namespace {

std::string describe(const Facility& f) {
    return f.ident + " " + f.kind + " " + f.name + " (" + f.lat + " " + f.lon + ")";
}

} // namespace

// Throws Refusal for an identifier that cannot be stored. Inside finish this does not happen, as
// offer has already run the same encoder.
std::string storedIdent(const Facility& f) {
    return f.set == DataSet::navaids ? navaidIdentField(f.ident) : airportIdentField(f.ident);
}

bool isKIdent(const std::string& ident) {
    return ident.size() == 4 && ident[0] == 'K' &&
           std::all_of(ident.begin(), ident.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

int navaidKindRank(const Facility& navaid) {
    return isVhfKind(navaid.kind) ? 0 : 1;
}

// The identifier weighs more than the kind: K identifier and airport 0, K identifier and other
// kind 1, other identifier and airport 2, neither 3. A heliport KXYZ (1) thus wins over an airport
// XYZ (2).
int airportKindRank(const Facility& airport) {
    return (isKIdent(airport.ident) ? 0 : 2) + (airport.kind == "AIRPORT" ? 0 : 1);
}

std::size_t FacilityCollector::offer(Facility facility, int kindRank, const std::string& origin) {
    try {
        if (facility.set == DataSet::navaids) {
            // The encoders are called for their refusals alone; the texts they return are dropped.
            navaidIdentField(facility.ident);
            frequencyField(facility.kind, facility.freq);
        } else {
            airportIdentField(facility.ident);
            elevationField(parseInteger(facility.elev, "elevation"));
        }
    } catch (const Refusal& refusal) {
        report_ << "import: " << (origin.empty() ? "" : origin + ": ") << "left out "
                << dataSetName(facility.set) << " " << facility.ident << ": " << refusal.what()
                << '\n';
        leaveOut("a field the record cannot hold");
        return refused;
    }
    // The number is both the place in candidates_ and the order of offering that settles equal
    // ranks.
    const std::size_t number = candidates_.size();
    candidates_.push_back({std::move(facility), kindRank, number, false});
    return number;
}

void FacilityCollector::leaveOut(const std::string& reason) {
    ++leftOut_[reason];
}

// Inside one file an identifier field is held once: the lowest kind rank wins, then the one
// offered first.
std::vector<Facility> FacilityCollector::finish() {
    // Holds pointers into candidates_, so nothing may be offered while this list is in use.
    std::vector<std::pair<std::string, Candidate*>> order;
    for (Candidate& c : candidates_)
        order.emplace_back(storedIdent(c.facility), &c);
    // The order of offering is unique, so no two entries compare equal and the result is the same
    // on every run.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.second->facility.set, a.first, a.second->kindRank, a.second->order) <
               std::tuple(b.second->facility.set, b.first, b.second->kindRank, b.second->order);
    });
    std::vector<Facility> kept;
    // Points to the last facility kept, not the last one seen, so with three rivals both losers
    // are reported against the winner.
    const std::pair<std::string, Candidate*>* previous = nullptr;
    for (const auto& entry : order) {
        Candidate& c = *entry.second;
        // The set is compared too: a navaid and an airport may share an identifier, as they go to
        // different files.
        if (previous && previous->second->facility.set == c.facility.set &&
            previous->first == entry.first) {
            report_ << "import: duplicate in " << dataSetFile(c.facility.set) << ": kept "
                    << describe(previous->second->facility) << ", left out " << describe(c.facility)
                    << '\n';
            leaveOut("duplicate identifiers inside one file");
            continue;
        }
        c.kept = true;
        kept.push_back(c.facility);
        previous = &entry;
    }
    std::map<DataSet, int> counts;
    for (const Facility& f : kept)
        ++counts[f.set];
    for (auto& [set, count] : counts)
        report_ << "import: " << dataSetName(set) << ": " << count << " facilities\n";
    for (auto& [reason, count] : leftOut_)
        report_ << "import: left out " << count << ": " << reason << '\n';
    return kept;
}

// `refused` is larger than any place in the list, so asking about a refused facility gives false.
bool FacilityCollector::kept(std::size_t number) const {
    return number < candidates_.size() && candidates_[number].kept;
}

} // namespace navdata
