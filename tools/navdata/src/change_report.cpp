/*
 * Compares two sets of navigation files and prints the differences. compareSets decodes each fixed
 * file into records keyed by identifier, takes names and kinds from US, and sorts what differs
 * into one list per kind. printChangeReport then prints a table of counts and the changes under
 * one heading per kind, which works because the changes arrive grouped by kind. Navaids and
 * airports have separate keys for their names, so the same identifier can occur in both.
 */
#include "change_report.hpp"

#include "fields.hpp"
#include "fixed_files.hpp"
#include "formats/airport_details.h"
#include "formats/navigation_files.h"
#include "import_rules.hpp"
#include "name_files.hpp"
#include "pc/blanks.h"
#include "us_region.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace navdata {

namespace {

constexpr const char* fixedFiles[] = {"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT"};
// Indexed by ChangeKind, as kindColumns is, so both must follow the order of its values.
constexpr const char* kindTitles[] = {"Added",         "Removed",
                                      "New frequency", "Moved by more than 0.1'",
                                      "New elevation", "New variation"};
constexpr const char* kindColumns[] = {"added", "removed",   "frequency",
                                       "moved", "elevation", "variation"};

bool isNavaidFile(const std::string& file) {
    return file == "NAVAIDS.DAT";
}

struct Record {
    std::string field;     // the identifier field, blanks removed
    long lat = 0, lon = 0; // tenths of a minute
    std::string latText, lonText, variation, value;
};

bool digits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string trimmed(std::string_view text) {
    return std::string(pc::withoutBlanksAround(text));
}

// The records from 37 on; records that no reader could take are skipped.
std::map<std::string, Record> decode(const std::string& image, bool navaids) {
    const formats::FixedLayout& layout = navaids ? formats::navaidLayout : formats::airportLayout;
    const std::size_t length = layout.recordLength;
    std::map<std::string, Record> records;
    // The bound at + length leaves out a last record that is cut short.
    for (std::size_t at = formats::bucketCount * length; at + length <= image.size();
         at += length) {
        const std::string bytes = image.substr(at, length);
        Record r;
        r.field = trimmed(bytes.substr(0, layout.identWidth));
        const std::string lat = bytes.substr(layout.latitudeAt(), formats::latitudeWidth),
                          lon = bytes.substr(layout.longitudeAt(), formats::longitudeWidth);
        if (r.field.empty() || !digits(lat) || !digits(lon)) continue;
        // Degrees times 600 plus tenths of a minute: latitude 42448 is 42 * 600 + 448 = 25648,
        // longitude 073482 is 73 * 600 + 482 = 44282.
        r.lat = std::atol(lat.substr(0, 2).c_str()) * 600 + std::atol(lat.substr(2).c_str());
        r.lon = std::atol(lon.substr(0, 3).c_str()) * 600 + std::atol(lon.substr(3).c_str());
        r.latText = lat.substr(0, 2) + "." + lat.substr(2);
        r.lonText = lon.substr(0, 3) + "." + lon.substr(3);
        r.variation = trimmed(bytes.substr(layout.variationAt(), formats::variationWidth));
        r.value = trimmed(bytes.substr(layout.lastFieldAt(), formats::lastFieldWidth));
        // Of two records with one identifier the first is kept.
        records.emplace(r.field, r);
    }
    return records;
}

struct Described {
    std::string typed, kind, name;
};

// Kind and name of each facility of a set by group (navaid or airport) and identifier field,
// from the name file US.
std::map<std::pair<bool, std::string>, Described> namesOf(const FileSet& set) {
    std::map<std::pair<bool, std::string>, Described> names;
    auto us = set.find("US");
    if (us == set.end()) return names;
    const std::string& text = us->second;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        // The last line may lack its line end; start then lands past the text and the loop stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        // The name starts at column 15, counted from 0, and substr throws when its start lies past
        // the end of the line.
        if (line.size() < 16) continue;
        Described d{trimmed(line.substr(0, 5)), trimmed(line.substr(6, 8)),
                    trimmed(line.substr(15, 32))};
        const bool navaid = !(d.kind == "AIRPORT" || d.kind == "HELIPORT" || d.kind == "SEAPLANE");
        // The name file has the airport identifier as typed, the fixed file its stored form;
        // converting it makes the keys match.
        const std::string field = navaid ? d.typed : formats::storedAirportIdent(d.typed);
        names.emplace(std::pair(navaid, field), d);
    }
    return names;
}

// A frequency field as the pilot tunes it: 15.3 is 115.3, 0885 (a 50 kHz step) 108.85, an
// NDB its kilohertz.
std::string frequencyText(const std::string& field) {
    std::string megahertz(1, '1');
    if (field.size() == 4 && field[2] == '.') return megahertz.append(field);
    if (field.size() == 4 && digits(field))
        return megahertz.append(field, 0, 2).append(1, '.').append(field, 2);
    return field + " kHz";
}

std::string variationText(const std::string& field) {
    return field.empty() || field[0] == '-' ? field : "+" + field;
}

std::string valueText(bool navaid, const std::string& field) {
    return navaid ? frequencyText(field) : field + " ft";
}

std::string positionText(const Record& r) {
    return r.latText + "/" + r.lonText;
}

} // namespace

// A file missing from either set counts as empty, so all facilities of the other side come out as
// added or removed. For each file the records of next are walked first, for additions and changes,
// then those of former, for removals.
ChangeReport compareSets(const FileSet& former, const FileSet& next) {
    ChangeReport report;
    const auto formerNames = namesOf(former), nextNames = namesOf(next);
    std::vector<FacilityChange> byKind[changeKindCount];
    for (const char* file : fixedFiles) {
        const bool navaid = isNavaidFile(file);
        auto formerFile = former.find(file), nextFile = next.find(file);
        // One of the three files is enough to count as a former set.
        if (formerFile != former.end()) report.formerSetFound = true;
        const auto before = formerFile == former.end() ? std::map<std::string, Record>()
                                                       : decode(formerFile->second, navaid);
        const auto after = nextFile == next.end() ? std::map<std::string, Record>()
                                                  : decode(nextFile->second, navaid);
        auto& counts = report.counts[file];
        // Entered even when nothing changes, since printChangeReport looks up each file with at,
        // which throws for a missing one.
        counts.fill(0);
        auto add = [&](ChangeKind kind, const std::string& field, const std::string& from,
                       const std::string& to) {
            // A removed facility may be gone from the new name file, so its name comes from the
            // former one.
            const auto& names = kind == ChangeKind::removed ? formerNames : nextNames;
            auto named = names.find(std::pair(navaid, field));
            FacilityChange change{kind, file, field, "", "", from, to};
            if (named != names.end()) {
                change.ident = named->second.typed;
                change.facilityKind = named->second.kind;
                change.name = named->second.name;
            }
            ++counts[std::size_t(kind)];
            byKind[std::size_t(kind)].push_back(std::move(change));
        };
        // A facility of the same identifier further away than this is another one.
        auto same = [](const Record& a, const Record& b) {
            // Tenths of a minute become degrees on dividing by 600; longitudes are stored positive
            // to the west, hence the minus.
            return roughDistanceNm(double(a.lat) / 600, -double(a.lon) / 600, double(b.lat) / 600,
                                   -double(b.lon) / 600) <= sameFacilityNm;
        };
        for (const auto& [field, r] : after) {
            auto old = before.find(field);
            if (old == before.end() || !same(old->second, r)) {
                // An identifier now used far away gives an added line here and a removed one
                // below, instead of a move.
                add(ChangeKind::added, field, "",
                    positionText(r) + "  " + valueText(navaid, r.value));
                continue;
            }
            const Record& o = old->second;
            if (r.value != o.value)
                add(navaid ? ChangeKind::frequency : ChangeKind::elevation, field,
                    valueText(navaid, o.value), valueText(navaid, r.value));
            // Both are in tenths of a minute, so a difference of 1 is not reported: 448 to 449
            // passes, 448 to 450 is a move.
            if (std::labs(r.lat - o.lat) > 1 || std::labs(r.lon - o.lon) > 1)
                add(ChangeKind::moved, field, positionText(o), positionText(r));
            if (r.variation != o.variation)
                add(ChangeKind::variation, field, variationText(o.variation),
                    variationText(r.variation));
        }
        // at is reached only when count has found the field, so it cannot throw.
        for (const auto& [field, o] : before)
            if (!after.count(field) || !same(o, after.at(field)))
                add(ChangeKind::removed, field, positionText(o) + "  " + valueText(navaid, o.value),
                    "");
    }
    // Joins the lists kind by kind; inside a kind the changes keep the order of the files.
    for (auto& changes : byKind)
        for (FacilityChange& c : changes)
            report.changes.push_back(std::move(c));
    return report;
}

// Needs counts for all three files and changes grouped by kind, as compareSets leaves them.
// linesPerKind limits the lines under each heading, not the totals.
void printChangeReport(std::ostream& out, const ChangeReport& report, std::size_t linesPerKind) {
    char text[160];
    if (!report.formerSetFound)
        out << "No navigation files are installed: every facility is new.\n";
    std::snprintf(text, sizeof text, "  %-13s", "");
    out << text;
    for (const char* column : kindColumns) {
        std::snprintf(text, sizeof text, " %9s", column);
        out << text;
    }
    out << '\n';
    for (const char* file : fixedFiles) {
        std::snprintf(text, sizeof text, "  %-13s", file);
        out << text;
        const auto& counts = report.counts.at(file);
        for (std::size_t k = 0; k < changeKindCount; ++k) {
            // A kind that does not apply to the file shows a dash rather than a 0.
            const bool applies = isNavaidFile(file) ? ChangeKind(k) != ChangeKind::elevation
                                                    : ChangeKind(k) != ChangeKind::frequency;
            std::snprintf(text, sizeof text, " %9s",
                          applies ? std::to_string(counts[k]).c_str() : "-");
            out << text;
        }
        out << '\n';
    }
    if (!report.changes.empty())
        out << "Positions are north/west in degrees and minutes, as in the FLIGHT PLAN's LAT/LON\n"
               "column: 42.448/073.482 is 42 degrees 44.8' N, 73 degrees 48.2' W.\n";
    // changeKindCount is no kind, so the first change opens a heading.
    std::size_t kind = changeKindCount, shown = 0, ofKind = 0, omitted = 0;
    auto endKind = [&] {
        if (omitted > 0)
            out << "  ... and " << omitted << " more (--changes all lists every one)\n";
    };
    for (const FacilityChange& c : report.changes) {
        if (std::size_t(c.kind) != kind) {
            endKind();
            kind = std::size_t(c.kind);
            shown = omitted = 0;
            ofKind = 0;
            // Summed over the files from the counts, so the heading includes the changes omitted
            // below it.
            for (const auto& [file, counts] : report.counts)
                ofKind += std::size_t(counts[kind]);
            out << kindTitles[kind] << " (" << ofKind << "):\n";
        }
        // With a limit of 2 and 5 changes of a kind, two are printed and three counted as omitted;
        // endKind reports them when the next kind starts or the list ends.
        if (shown == linesPerKind) {
            ++omitted;
            continue;
        }
        ++shown;
        std::snprintf(text, sizeof text, "  %-13s %-5s %-8s %-32s ", c.file.c_str(),
                      c.ident.c_str(), c.facilityKind.c_str(), c.name.substr(0, 32).c_str());
        // The arrow needs both sides: an added facility has no former text and a removed one no
        // new text.
        out << text << c.before << (c.after.empty() || c.before.empty() ? "" : " -> ") << c.after
            << '\n';
    }
    endKind();
    if (report.changes.empty() && report.formerSetFound) out << "No facility changed.\n";
}

} // namespace navdata
