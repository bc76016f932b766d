/*
 * Encodes facilities as records and joins them into the image of one file: a directory with a
 * record for each bucket, then the data records bucket by bucket. A field that cannot be encoded
 * throws Refusal from navaidRecord or airportRecord, while clashes between records are gathered in
 * a list by fixedFileImage. Each record points to its facility for the messages, so the facilities
 * must outlive the records.
 */
#include "fixed_files.hpp"

#include "fields.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace navdata {

namespace {

using formats::bucketCount;

std::string position(const Facility& f) {
    return latitudeField(parseDecimal(f.lat, "latitude")) +
           longitudeField(parseDecimal(f.lon, "longitude"));
}

std::string facilityLabel(const Facility& f) {
    return "line " + std::to_string(f.line) + " (" + f.ident + " " + f.kind + ")";
}

} // namespace

// The order of the fields is the layout of the record: identifier, latitude, longitude, variation,
// frequency. The fields carry no separators, so their widths alone hold them in place.
FixedRecord navaidRecord(const Facility& navaid) {
    std::string bytes = navaidIdentField(navaid.ident) + position(navaid) +
                        variationField(parseInteger(navaid.var, "variation")) +
                        frequencyField(navaid.kind, navaid.freq);
    return {bytes, &navaid};
}

FixedRecord airportRecord(const Facility& airport) {
    // Tested first for a clearer message; the parser would refuse the empty text as not a whole
    // number.
    if (airport.elev.empty()) throw Refusal("airport without elevation");
    std::string bytes = airportIdentField(airport.ident) + position(airport) +
                        variationField(parseInteger(airport.var, "variation")) +
                        elevationField(parseInteger(airport.elev, "elevation"));
    return {bytes, &airport};
}

// Refusals do not stop the work, so one run can name several. The image is of use only when none
// were added.
std::string fixedFileImage(std::vector<FixedRecord> records, const formats::FixedLayout& layout,
                           std::vector<std::string>& refusals) {
    auto identOf = [&](const FixedRecord& r) {
        return r.bytes.substr(0, static_cast<size_t>(layout.identWidth));
    };
    // Every identifier field has a bucket: the field encoders refuse any other.
    auto bucket = [](const FixedRecord& r) { return *formats::bucketOf(r.bytes[0]); };

    // The directory gets just a count for each bucket, so records of one bucket must stand
    // together and in bucket order. The stable sort keeps equal identifiers in their given order
    // for the message below.
    std::stable_sort(records.begin(), records.end(),
                     [&](const FixedRecord& a, const FixedRecord& b) {
                         const int ba = bucket(a), bb = bucket(b);
                         return ba != bb ? ba < bb : identOf(a) < identOf(b);
                     });

    // Equal identifiers share a bucket and are neighbours after the sort, so comparing neighbours
    // finds them all. Three holders of one identifier give two refusals.
    for (size_t i = 1; i < records.size(); ++i)
        if (identOf(records[i]) == identOf(records[i - 1]))
            refusals.push_back("identifier \"" + identOf(records[i]) + "\" is held by both " +
                               facilityLabel(*records[i - 1].source) + " and " +
                               facilityLabel(*records[i].source));

    // Buckets are numbered from 1, so place 0 stays unused.
    std::array<int, bucketCount + 1> counts{};
    for (const FixedRecord& r : records)
        ++counts[bucket(r)];

    std::string image;
    image.reserve((bucketCount + records.size()) * static_cast<size_t>(layout.recordLength));
    // An empty bucket still gets its record, with a count of 0, so the data always start at the
    // same offset.
    for (int b = 1; b <= bucketCount; ++b) {
        if (counts[b] > layout.largestCount())
            refusals.push_back("bucket " + std::to_string(b) + " holds " +
                               std::to_string(counts[b]) + " records, more than " +
                               std::to_string(layout.largestCount()));
        image += formats::directoryRecord(counts[b], layout);
    }
    for (const FixedRecord& r : records)
        image += r.bytes;
    return image;
}

} // namespace navdata
