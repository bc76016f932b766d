/*
 * Builds the sentences that tell how old the navigation data are on the day the checks are made
 * for. The NAVDATA.TXT of drive B: is described first, then that of the current folder if any
 * lookup file is found there. For either folder the information read is turned into sentences,
 * with ages worked out by ageOn, and appended to one DataCycleCheck. A NAVDATA.TXT that cannot be
 * read does not stop the check: it adds a warning and a sentence saying that the age is not known.
 */
#include "data_cycle_check.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace print {

namespace {

using namespace std::chrono;
using formats::Date;

// The files the lookup reads from the current folder, when it holds them, before drive B:.
constexpr std::array<std::string_view, 3> lookupFiles = {"NAVAIDS.DAT", "AIRPORT1.DAT",
                                                         "AIRPORTX.DAT"};
// Up to two years an age is told in days, since a cycle lasts 28 of them.
constexpr int daysTold = 730;

// Two names give "A and B", three give "A, B and C"; an empty list gives an empty text.
std::string joinedWithAnd(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// A date after the day has no age, and then the text stays as it is, without a trailing comma.
std::string withAge(const std::string& what, Date date, Date checkedOn) {
    std::string age = ageOn(date, checkedOn);
    return age.empty() ? what : what + ", " + age;
}

// The sources and their ages, then what makes the data unfit.
std::vector<std::string> described(const formats::NavdataInfo& info, Date checkedOn) {
    std::vector<std::string> parts;
    if (info.nasrEffective) {
        const formats::DataAge age = formats::dataAge(info, checkedOn);
        std::string nasr = withAge("NASR cycle effective " + formats::isoDate(*info.nasrEffective),
                                   *info.nasrEffective, checkedOn);
        // The date of replacement is told just while the cycle is in force on the day checked.
        if (!age.nasrExpired && !age.nasrNotYetEffective)
            nasr += ", replaced on " + formats::isoDate(*age.nasrExpires);
        parts.push_back(nasr);
    }
    if (info.ourAirportsDownloaded)
        parts.push_back(withAge("OurAirports of " + formats::isoDate(*info.ourAirportsDownloaded),
                                *info.ourAirportsDownloaded, checkedOn));
    // Just the year is taken from the cycle, its first four characters, so the age counts from 1
    // January of that year.
    if (!info.dataCycle.empty())
        parts.push_back(withAge("data cycle " + info.dataCycle,
                                Date(year(std::stoi(info.dataCycle.substr(0, 4))), January, day(1)),
                                checkedOn));
    std::string sources;
    for (const std::string& part : parts)
        sources += (sources.empty() ? "" : "; ") + part;
    // There is a first sentence even when no source is dated; describeFolder relies on it when it
    // puts its lead in front of sentences.front().
    std::vector<std::string> sentences{(sources.empty() ? "no source is dated" : sources) + "."};
    for (const std::string& warning : formats::ageWarnings(info, checkedOn))
        sentences.push_back(warning);
    return sentences;
}

// What NAVDATA.TXT of the folder says, each sentence led by `lead` for the first.
void describeFolder(DataCycleCheck& check, const std::filesystem::path& folder,
                    const std::string& lead, const std::string& missing, Date checkedOn) {
    std::optional<formats::NavdataInfo> info;
    try {
        info = formats::readNavdataInfo(folder);
    } catch (const std::runtime_error& e) {
        check.warnings.push_back(std::string(e.what()) +
                                 ": the map pages cannot tell how old the data are");
        check.sentences.push_back(lead + "their NAVDATA.TXT cannot be read (" + e.what() +
                                  "), so how old they are is not known.");
        return;
    }
    if (!info) {
        check.sentences.push_back(lead + missing);
        return;
    }
    std::vector<std::string> sentences = described(*info, checkedOn);
    sentences.front() = lead + sentences.front();
    check.sentences.insert(check.sentences.end(), sentences.begin(), sentences.end());
}

} // namespace

// From 730 days on, whole calendar years are counted, less one when the anniversary has not come
// yet: 15 June 2010 seen on 1 March 2024 is 2024 - 2010 = 14, less 1, so "13 years old".
std::string ageOn(formats::Date date, Date checkedOn) {
    const int days = (sys_days(checkedOn) - sys_days(date)).count();
    if (days < 0) return "";
    if (days < daysTold) return std::to_string(days) + (days == 1 ? " day old" : " days old");
    int years = static_cast<int>(checkedOn.year()) - static_cast<int>(date.year());
    if (std::pair(checkedOn.month(), checkedOn.day()) < std::pair(date.month(), date.day()))
        --years;
    return std::to_string(years) + " years old";
}

DataCycleCheck checkDataCycle(const pc::Disk& disk, CheckDay day) {
    DataCycleCheck check;
    const std::string on = " on " + formats::isoDate(day.date) +
                           (day.dayOfFlight ? " (the day of the flight)" : " (today)");
    describeFolder(check, disk.folder(pc::Drive::b), "Navigation data of drive B:" + on + ": ",
                   "drive B: holds no NAVDATA.TXT, so how old they are is not known.", day.date);

    // When the current folder is drive B: itself, its files are not named a second time. With the
    // error code, equivalent() returns false on failure instead of throwing, so folders that
    // cannot be compared are treated as different.
    std::vector<std::string> here;
    std::error_code error;
    if (!std::filesystem::equivalent(disk.folder(pc::Drive::current), disk.folder(pc::Drive::b),
                                     error))
        for (std::string_view name : lookupFiles)
            if (disk.find(name, pc::Drive::current)) here.emplace_back(name);
    if (!here.empty())
        describeFolder(check, disk.folder(pc::Drive::current),
                       joinedWithAnd(here) + (here.size() == 1 ? " is" : " are") +
                           " read from the current folder instead: ",
                       "it holds no NAVDATA.TXT, so how old " +
                           std::string(here.size() == 1 ? "it is" : "they are") + " is not known.",
                       day.date);
    return check;
}

} // namespace print
