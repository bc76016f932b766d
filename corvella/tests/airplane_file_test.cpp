/*
 * Holds the airplane file code to its names, its bytes and its reading. Writing is strict, with
 * one exact layout, while reading accepts several layouts of the same items but calls a file
 * damaged rather than fill in what it lacks. The profile from ces210c is the common yardstick: it
 * is written, parsed back from each variant and sent through a scripted disk.
 */
#include <gtest/gtest.h>

#include "corvella/aircraft/airplane_file.h"
#include "pc/scripted.h"

namespace corvella {
namespace {

// The figures stand in the order of the file's number line. The burns are rounded to seven digits,
// as 13 / 60 = .2166667, so that parsing the written text gives an equal profile.
AirplaneProfile ces210c() {
    AirplaneProfile p = newAirplaneProfile("CES210C.APL");
    // Burns per minute as the file holds them: 13, 10 and 8 gallons per hour.
    p.figures = {95, 150, 700, 500, 60, 1.5f, .2166667f, .1666667f, .1333333f};
    p.toggles = {"ON", "OFF", "ON", "OFF", "ON", "OFF"};
    return p;
}

// The cut to eight letters applies to a name typed without an extension: TWELVELETTER becomes
// TWELVELE.APL, but LONGERNAME.X keeps its ten letters and only changes its extension.
TEST(NormaliseAirplaneFileName, AppendsOrReplacesTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"cessna", "cessna.APL"},           {"CES210C.APL", "CES210C.APL"},
        {"CES210C.XYZ", "CES210C.APL"},     {"NAME.", "NAME.APL"},
        {"TWELVELETTER", "TWELVELE.APL"},   {"", ".APL"},
        {"LONGERNAME.X", "LONGERNAME.APL"},
    };
    for (auto [typed, expected] : cases)
        EXPECT_EQ(normaliseAirplaneFileName(typed), expected);
}

// Case is ignored and the part before the dot counts to eight letters, so TWELVELETTER.APL and
// twelvele.apl are one file.
TEST(SameAirplaneFile, ComparesNamesAsTheDiskFindsThem) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"cessna.APL", "CESSNA.APL", true},
        {"TWELVELETTER.APL", "twelvele.apl", true},
        {"CESSNA.APL", "CESSNA2.APL", false},
        {"CESSNA.APL", "CESSNA.AP", false},
        // Names the disk refuses name no file, not even the same one.
        {".APL", ".APL", false},
        {"", "", false},
        {"a/b.APL", "a/b.APL", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameAirplaneFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

// Each number carries a blank before and after it, which puts two between neighbours, and no zero
// stands before the point. Lines end in a bare CR except the last, which ends in CR LF.
TEST(AirplaneFile, IsWrittenInTheExactByteLayout) {
    EXPECT_EQ(airplaneFileBytes(ces210c(), "CES210C.APL"),
              "CES210C.APL\r"
              " 95  150  700  500  60  1.5  .2166667  .1666667  .1333333 \r"
              "ON\rOFF\rON\rOFF\rON\rOFF\r\n");
    AirplaneProfile zero = newAirplaneProfile("TEST.APL");
    EXPECT_EQ(airplaneFileBytes(zero, "TEST.APL"),
              "TEST.APL\r 0  0  0  0  0  0  0  0  0 \rON\rON\rON\rOFF\rON\rOFF\r\n");
}

// One profile must come out of four forms: as written, with CR LF and single blanks, with commas
// and no final line end, and with one item per line and a burn in exponent form.
TEST(AirplaneFile, ReadsWhatItWritesAndTheTolerantVariants) {
    AirplaneProfile expected = ces210c();
    const char* variants[] = {
        "CES210C.APL\r 95  150  700  500  60  1.5  .2166667  .1666667  .1333333 \r"
        "ON\rOFF\rON\rOFF\rON\rOFF\r\n",
        "CES210C.APL\r\n95 150 700 500 60 1.5 .2166667 .1666667 .1333333\r\n"
        "ON\r\nOFF\r\nON\r\nOFF\r\nON\r\nOFF\r\n",
        "CES210C.APL\r95,150,700,500,60,1.5,.2166667,.1666667,.1333333\rON,OFF,ON,OFF,ON,OFF",
        "CES210C.APL\n95\n150\n700\n500\n60\n1.5\n2.166667E-01\n.1666667\n.1333333\n"
        "ON\nOFF\nON\nOFF\nON\nOFF\n",
    };
    for (const char* bytes : variants) {
        auto result = parseAirplaneFile(bytes);
        ASSERT_EQ(result.outcome, ReadOutcome::read) << bytes;
        EXPECT_EQ(result.profile, expected) << bytes;
    }
}

// The cases are no items, too few figures, too few toggles, a word, a number past the
// single-precision limit of about 3.4E38, and "nan", which must not pass as a figure.
TEST(AirplaneFile, ShortOrGarbledFilesAreDamagedNotGuessed) {
    const char* damaged[] = {
        "",
        "CES210C.APL\r 95  150  700 \r",
        "CES210C.APL\r 95  150  700  500  60  1.5  .2  .1  .1 \rON\rOFF\r",
        "CES210C.APL\r 95  fast  700  500  60  1.5  .2  .1  .1 \rON\rOFF\rON\rOFF\rON\rOFF\r\n",
        "CES210C.APL\r 95  1E39  700  500  60  1.5  .2  .1  .1 \rON\rOFF\rON\rOFF\rON\rOFF\r\n",
        "CES210C.APL\r 95  nan  700  500  60  1.5  .2  .1  .1 \rON\rOFF\rON\rOFF\rON\rOFF\r\n",
    };
    for (const char* bytes : damaged)
        EXPECT_EQ(parseAirplaneFile(bytes).outcome, ReadOutcome::damaged) << bytes;
}

// The name loses its leading blank but keeps its trailing one. With that line used up no figures
// are left, hence damaged.
TEST(AirplaneFile, AnEmptyFirstLineTakesTheNumberLineAsTheName) {
    auto result = parseAirplaneFile("\r 95  150 \r");
    EXPECT_EQ(result.outcome, ReadOutcome::damaged);
    EXPECT_EQ(result.profile.name, "95  150 ");
}

TEST(AirplaneFile, WritesAndReadsThroughTheDisk) {
    pc::testing::ScriptedMachine pc;
    // The write returns an error, so false means that it succeeded.
    ASSERT_FALSE(writeAirplaneFile(pc.disk, ces210c(), "CES210C.APL"));
    auto read = readAirplaneFile(pc.disk, "ces210c.apl");
    ASSERT_EQ(read.outcome, ReadOutcome::read);
    EXPECT_EQ(read.profile, ces210c());
    EXPECT_EQ(readAirplaneFile(pc.disk, "OTHER.APL").outcome, ReadOutcome::notFound);
    // A name with a path in it is not followed, and reads as a file that is not there.
    EXPECT_EQ(readAirplaneFile(pc.disk, "../here/CES210C.APL").outcome, ReadOutcome::notFound);
}

TEST(StartupFile, HoldsOneNameAndReadsItsFirstItem) {
    pc::testing::ScriptedMachine pc;
    EXPECT_FALSE(readStartupFile(pc.disk).has_value());
    ASSERT_FALSE(writeStartupFile(pc.disk, "CES210C.APL"));
    EXPECT_EQ(pc.readFile(pc.here() / "DEFAULT.DAT"), "CES210C.APL\r\n");
    // Leading blanks are skipped and the comma ends the item, so XYZ is not part of the name.
    pc.writeFile(pc.here() / "DEFAULT.DAT", "  CES210C.APL,XYZ\r\n");
    EXPECT_EQ(readStartupFile(pc.disk), "CES210C.APL");
}

} // namespace
} // namespace corvella
