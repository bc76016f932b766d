// The facilities an import offers for the table: each kept only when every field of its record
// can be written, then one per identifier field of each file, with a report of what was left
// out and why.
#pragma once

#include "source_table.hpp"

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace navdata {

class FacilityCollector {
  public:
    static constexpr std::size_t refused = std::size_t(-1);

    explicit FacilityCollector(std::ostream& report) : report_(report) {}

    // Offers a facility; `kindRank` decides among facilities stored under one identifier field
    // of a file (lower wins, then the one offered first). Returns the facility's number, or
    // `refused` (reported, with `origin` naming where it comes from when given) when a field
    // of its record cannot be written.
    std::size_t offer(Facility facility, int kindRank, const std::string& origin = "");

    // Counts a facility left out for a reason, reported with its count at the end.
    void leaveOut(const std::string& reason);

    // The table sorted by set and identifier field, one facility per field; the counts per
    // file and of what was left out go to the report.
    std::vector<Facility> finish();

    // After finish(): whether the facility of that number is in the table.
    bool kept(std::size_t number) const;
    // The facility of that number as it was offered.
    const Facility& facility(std::size_t number) const { return candidates_.at(number).facility; }

  private:
    struct Candidate {
        Facility facility;
        int kindRank = 0;
        std::size_t order = 0;
        bool kept = false;
    };

    std::ostream& report_;
    std::vector<Candidate> candidates_;
    std::map<std::string, int> leftOut_;
};

// The identifier field of the facility's record: KBOS is held as "BOS ".
std::string storedIdent(const Facility& facility);

// "K" and three capital letters: an identifier the K rule shortens.
bool isKIdent(const std::string& ident);

// The kind ranks of the duplicate rule: a VOR family navaid before an NDB; a published K
// identifier before another stored the same, then a land airport before a heliport or
// seaplane base.
int navaidKindRank(const Facility& navaid);
int airportKindRank(const Facility& airport);

} // namespace navdata
