// Reading the downloaded files: the refusals of whole files, the rows left out with their line
// and the count at the end, and the places a source can come from (a folder, a zip, a zip in
// the zip).
#include "decoded_file.hpp"
#include "nasr.hpp"
#include "ourairports_files.hpp"
#include "temp_dir.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace navdata {
namespace {

using testing::readWholeFile;
using testing::TempDir;

// Must stay above the texts read from it: objects of one source file are initialized in the order
// of their definition, and those below need the finished path.
const std::string fixtures = NAVDATA_SOURCE_DIR "/tests/fixtures/";
const std::string navBase = readWholeFile(fixtures + "nasr/NAV_BASE.csv");
const std::string aptBase = readWholeFile(fixtures + "nasr/APT_BASE.csv");
const std::string airportsCsv = readWholeFile(fixtures + "ourairports/airports.csv");
const std::string navaidsCsv = readWholeFile(fixtures + "ourairports/navaids.csv");

// Replaces the first occurrence only, which is what spoils a single row. A text that is not found
// throws, since the case would otherwise run on the unchanged fixture and test nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from + " in the fixture");
    return text.replace(at, from.size(), to);
}

// The text with every occurrence replaced.
std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text does not loop for ever. Unlike `replaced`, this returns the text unchanged if nothing
    // is found; the searched text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The outcome of one reading. At most one of the two results is set, and neither is when the
// source was refused; an empty refusal means that the reading went through.
struct Read {
    std::optional<NasrCycle> nasr;
    std::optional<OurAirportsFiles> ourAirports;
    std::string refusal; // the message of a file refused whole
    std::string report;
};

// Writes the files to a fresh folder and reads them as one source, with the reader chosen by the
// flag. A refusal is returned as text, so that a table of cases can compare it.
Read readFolder(const std::map<std::string, std::string>& files, bool nasr) {
    TempDir dir;
    for (const auto& [name, content] : files)
        dir.write(name, content);
    Read read;
    std::ostringstream report;
    Progress progress(report, false);
    // Opening is inside the try as well, so a refusal counts the same whether it comes from
    // looking at the folder or from reading a file.
    try {
        const SourceFiles source = SourceFiles::open(dir.path());
        if (nasr)
            read.nasr = readNasr(source, progress, report);
        else
            read.ourAirports = readOurAirportsFiles(source, progress, report);
    } catch (const std::runtime_error& e) {
        read.refusal = e.what();
    }
    // Taken after a refusal too, so the rows reported before it are not lost.
    read.report = report.str();
    return read;
}

// One source that must be refused. The message is only a part of the text expected, as the full
// one can also name the folder, which differs from run to run.
struct Refusal {
    const char* what;
    std::map<std::string, std::string> files;
    bool nasr;
    std::string message;
};

// A source is refused whole when leaving out single rows would hide that something larger is
// wrong: a column missing, a file cut short, files of two cycles.
TEST(SourceReading, AFileThatDoesNotFitIsRefusedWhole) {
    const std::string navCutInARow = navBase.substr(0, navBase.size() - 40);
    // Ends the text three characters into the value, after the opening quote and \"SH\", so the
    // quote is never closed.
    const std::string navCutInAQuote = navBase.substr(0, navBase.find("\"SHUTDOWN") + 3);
    // Each case spoils one thing and leaves the rest good, so that no other refusal can come
    // first. For two cycles, every date in APT_BASE.csv is changed: the file agrees with itself
    // and differs only from NAV_BASE.csv. For the mostly unreadable file, a word put into the
    // longitudes that begin with -7 spoils 7 of the 9 rows, too many to leave out one by one.
    const Refusal cases[] = {
        {"no column LAT_DECIMAL",
         {{"NAV_BASE.csv", replaced(navBase, "\"LAT_DECIMAL\"", "\"LAT_DEC\"")},
          {"APT_BASE.csv", aptBase}},
         true,
         "NAV_BASE.csv line 1: the header lacks the column LAT_DECIMAL; the file is refused"},
        {"two columns missing",
         {{"NAV_BASE.csv", navBase},
          {"APT_BASE.csv",
           replaced(replaced(aptBase, "\"ELEV\"", "\"ELEVATION\""), "\"ICAO_ID\"", "\"ICAO\"")}},
         true,
         "APT_BASE.csv line 1: the header lacks the columns ICAO_ID, ELEV"},
        {"cut short in a row",
         {{"NAV_BASE.csv", navCutInARow}, {"APT_BASE.csv", aptBase}},
         true,
         "NAV_BASE.csv line 10: the last row has 60 of the header's 72 fields and no line end: "
         "the file is cut short; the file is refused"},
        {"cut short in a quoted value",
         {{"NAV_BASE.csv", navCutInAQuote}, {"APT_BASE.csv", aptBase}},
         true,
         "NAV_BASE.csv line 3: the file ends inside a quoted value: it is cut short"},
        {"empty",
         {{"NAV_BASE.csv", ""}, {"APT_BASE.csv", aptBase}},
         true,
         "NAV_BASE.csv line 1: the file is empty"},
        {"a header only",
         {{"NAV_BASE.csv", navBase}, {"APT_BASE.csv", aptBase.substr(0, aptBase.find('\n') + 1)}},
         true,
         "APT_BASE.csv holds no row that can be read"},
        {"mostly unreadable",
         {{"NAV_BASE.csv", replacedAll(navBase, ",-7", ",west ")}, {"APT_BASE.csv", aptBase}},
         true,
         "NAV_BASE.csv: 7 of 9 rows cannot be read; the file is refused"},
        {"two cycles",
         {{"NAV_BASE.csv", navBase},
          {"APT_BASE.csv", replacedAll(aptBase, "2026/08/06", "2026/09/03")}},
         true,
         "APT_BASE.csv is of the cycle effective 2026-09-03, "},
        {"neither file",
         {{"README.txt", "x"}},
         true,
         "holds neither NAV_BASE.csv nor APT_BASE.csv: it is no NASR CSV folder or zip"},
        {"one file",
         {{"NAV_BASE.csv", navBase}},
         true,
         "holds no APT_BASE.csv (a NASR CSV folder or zip needs NAV_BASE.csv and APT_BASE.csv)"},
        {"no OurAirports file",
         {{"runways.csv", "x"}},
         false,
         "holds neither airports.csv nor navaids.csv"},
        {"no navaids.csv", {{"airports.csv", airportsCsv}}, false, "holds no navaids.csv"},
        {"airports.csv without latitude_deg",
         {{"airports.csv", replaced(airportsCsv, "\"latitude_deg\"", "\"lat\"")},
          {"navaids.csv", navaidsCsv}},
         false,
         "airports.csv line 1: the header lacks the column latitude_deg"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = readFolder(c.files, c.nasr);
        // A source that was wrongly accepted has an empty refusal, which contains none of the
        // messages, so it fails here too.
        EXPECT_NE(read.refusal.find(c.message), std::string::npos) << read.refusal;
        EXPECT_FALSE(read.nasr || read.ourAirports);
    }
}

// One unreadable row. Exactly one of the two texts differs from its fixture, and the test works
// out from this which file has lost the row.
struct BadRow {
    const char* what;
    std::string nav, apt;
    std::string report;
    const char* missing; // the facility that is left out
};

// A single bad row costs only that row: the rest of the cycle is still read, and the report names
// the line and the value.
TEST(SourceReading, AnUnreadableRowIsLeftOutWithItsLineAndCounted) {
    // The two cases with 113,85 differ only in the quotes. Quoted, the comma belongs to the value
    // and the frequency is no number; unquoted, it separates fields, and the row has 73 of them
    // instead of 72. The first case also expects \"import: \" right after the row's message, where
    // the summary begins.
    const BadRow cases[] = {
        {"a latitude that is no number", replaced(navBase, "42.74727778", "42.7x"), aptBase,
         "NAV_BASE.csv line 4: LAT_DECIMAL \"42.7x\" is not a decimal number; the row is left "
         "out\nimport: ",
         "ALB"},
        {"a frequency that is no number", replaced(navBase, ",113.85,", ",\"113,85\","), aptBase,
         "NAV_BASE.csv line 7: FREQ \"113,85\" is not a decimal number; the row is left out",
         "XQV"},
        {"a field too many", replaced(navBase, ",113.85,", ",113,85,"), aptBase,
         "NAV_BASE.csv line 7: it has 73 fields where the header names 72; the row is left out",
         "XQV"},
        {"an empty frequency", replaced(navBase, ",112.70,", ",\"\","), aptBase,
         "NAV_BASE.csv line 5: FREQ \"\" is not a decimal number", "BOS"},
        {"a longitude beyond 180", navBase, replaced(aptBase, "-73.80169677734375", "-273.8"),
         "APT_BASE.csv line 3: LONG_DECIMAL -273.8 is not a number of degrees", "ALB"},
        {"an elevation that is no number", navBase, replaced(aptBase, ",285,", ",\"285 ft\","),
         "APT_BASE.csv line 3: ELEV \"285 ft\" is not a decimal number", "ALB"},
        {"another effective date", navBase, replaced(aptBase, "2026/08/06", "2026/7/9"),
         "APT_BASE.csv line 2: EFF_DATE \"2026/7/9\" is not a date YYYY/MM/DD", "BOS"},
    };
    for (const BadRow& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = readFolder({{"NAV_BASE.csv", c.nav}, {"APT_BASE.csv", c.apt}}, true);
        // Ends the test at a refusal, because the result dereferenced below would then be empty.
        ASSERT_EQ(read.refusal, "");
        EXPECT_NE(read.report.find(c.report), std::string::npos) << read.report;
        EXPECT_NE(read.report.find(" rows left out as unreadable\n"), std::string::npos)
            << read.report;
        std::size_t rows = read.nasr->navaids.size() + read.nasr->airports.size();
        // The fixtures hold 9 navaids and 10 airports, and one row is spoiled, so 18 must remain.
        // More would mean that the bad row got in, fewer that good rows went with it.
        EXPECT_EQ(rows, 9u + 10u - 1u);
        // BOS and ALB are in both files, so the missing name is looked for only in the file that
        // was changed. When the navaid ALB is left out, the airport ALB has to stay.
        const bool navaidLeftOut = c.nav != navBase;
        for (const auto& n : read.nasr->navaids)
            EXPECT_TRUE(!navaidLeftOut || n.ident != c.missing) << n.ident;
        for (const auto& a : read.nasr->airports)
            EXPECT_TRUE(navaidLeftOut || a.arptId != c.missing) << a.arptId;
    }
}

// Names may differ in case, but only something that can be read as a file counts as present.
TEST(SourceReading, NamesAreMatchedWithoutCaseAndAPipeCountsAsMissing) {
    TempDir dir;
    dir.write("nav_base.CSV", navBase);
    // Opening a pipe that nobody writes to blocks the reader, so taking it for the file would make
    // the tool hang instead of failing.
    ASSERT_EQ(::mkfifo(dir.file("APT_BASE.csv").c_str(), 0600), 0);
    const SourceFiles source = SourceFiles::open(dir.path());
    EXPECT_TRUE(source.has("NAV_BASE.csv"));
    EXPECT_FALSE(source.has("APT_BASE.csv"));
    std::ostringstream report;
    Progress progress(report, false);
    // The reader has to come to the same answer as `has` and report the file as missing, without
    // ever opening the pipe.
    try {
        readNasr(source, progress, report);
        ADD_FAILURE() << "a pipe was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("holds no APT_BASE.csv"), std::string::npos)
            << e.what();
    }
}

// A zip of the entries given (name -> bytes).
std::string zipOf(const std::map<std::string, std::string>& entries, const std::string& path) {
    int error = 0;
    // An archive already at this path is replaced and not added to.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot make a zip");
    for (const auto& [name, bytes] : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only when the
        // archive is closed, so the entries have to live until then; they do, as they belong to
        // the caller's map.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("cannot add to a zip");
    }
    // Closing is what writes the archive, so its bytes can be read back only after this. They are
    // returned so that one zip can become an entry of another.
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write a zip");
    return readWholeFile(path);
}

// The same two files have to be found in a subfolder of a zip and in a zip within a zip, with the
// same result as from a plain folder.
TEST(SourceReading, TheCycleIsReadFromItsZipAndFromAZipInside) {
    TempDir dir;
    const std::string flat = dir.file("flat.zip");
    zipOf({{"CSV_Data/NAV_BASE.csv", navBase}, {"CSV_Data/APT_BASE.csv", aptBase}}, flat);
    const std::string inner =
        zipOf({{"NAV_BASE.csv", navBase}, {"APT_BASE.csv", aptBase}}, dir.file("inner.zip"));
    const std::string nested = dir.file("nested.zip");
    // The inner zip goes in as plain bytes beside an unrelated file, so the reader has to look
    // inside it to find the cycle.
    zipOf({{"README.txt", "the cycle"}, {"CSV_Data/28DaySubscription_CSV.zip", inner}}, nested);
    zipOf({{"README.txt", "no cycle"}}, dir.file("empty.zip"));
    // It begins with the letters that a real zip begins with, so a look at the first two bytes is
    // not enough to refuse it.
    dir.write("not-a-zip.zip", "PK but no zip");

    for (const std::string& place : {flat, nested}) {
        SCOPED_TRACE(place);
        std::ostringstream report;
        Progress progress(report, false);
        const NasrCycle cycle = readNasr(SourceFiles::open(place), progress, report);
        EXPECT_EQ(cycle.navaids.size(), 9u);
        EXPECT_EQ(cycle.airports.size(), 10u);
        EXPECT_EQ(formats::isoDate(cycle.effective), "2026-08-06");
        // The label begins with the path that the user gave, also for the nested zip, where the
        // file really read lies one level deeper.
        EXPECT_NE(cycle.navLabel.find(place + ":"), std::string::npos) << cycle.navLabel;
    }
    // Three different failures, each with its own message: a good zip without the files, a file
    // that is no zip, and a path where there is nothing.
    const std::pair<std::string, std::string> refused[] = {
        {dir.file("empty.zip"), "holds neither NAV_BASE.csv nor APT_BASE.csv"},
        {dir.file("not-a-zip.zip"), "cannot read the zip file"},
        {dir.file("missing.zip"), "does not exist"},
    };
    for (const auto& [place, message] : refused) {
        std::ostringstream report;
        Progress progress(report, false);
        // Both steps are inside the try, as some of these places can be refused on opening and
        // others only when the files are looked for.
        try {
            readNasr(SourceFiles::open(place), progress, report);
            ADD_FAILURE() << place;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// Four files with one bad row each: every one is reported with its line and column, and none of
// them leads to a refusal.
TEST(SourceReading, OurAirportsRowsAreCheckedAsNasrRows) {
    // In the runways, the first row fails on \"yes\" and the second has no length, width or
    // surface. Of the two frequencies, only the tower's can be read.
    const Read read = readFolder(
        {{"airports.csv", replaced(airportsCsv, "\"39.861698\"", "\"north\"")},
         {"navaids.csv", replaced(navaidsCsv, "\"108850\"", "\"108.85 MHz\"")},
         {"airport-frequencies.csv", "airport_ident,type,description,frequency_mhz\n"
                                     "KBOS,TWR,TOWER,128.8\nKBOS,GND,GROUND,one\n"},
         {"runways.csv", "airport_ident,length_ft,width_ft,surface,lighted,closed,le_ident,"
                         "he_ident\nKBOS,7861,150,ASP,yes,0,04L,22R\nKBOS,,,,1,0,09,27\n"}},
        false);
    ASSERT_EQ(read.refusal, "");
    for (const char* line :
         {"airports.csv line 2: latitude_deg \"north\" is not a decimal number",
          "navaids.csv line 3: frequency_khz \"108.85 MHz\" is not a decimal number",
          "airport-frequencies.csv line 3: frequency_mhz \"one\" is not a decimal number",
          "runways.csv line 2: lighted \"yes\" is neither 0 nor 1"})
        EXPECT_NE(read.report.find(line), std::string::npos) << line << "\n" << read.report;
    EXPECT_EQ(read.ourAirports->airports.size(), 5u);
    EXPECT_EQ(read.ourAirports->frequencies.size(), 1u);
    // Has to hold before the first runway is looked at below.
    ASSERT_EQ(read.ourAirports->runways.size(), 1u);
    // An empty length is unknown and not wrong: the row stays and the value is absent. Read as 0,
    // it would pass for a real length.
    EXPECT_EQ(read.ourAirports->runways[0].lengthFt, std::nullopt);
}

} // namespace
} // namespace navdata
