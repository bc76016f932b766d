/*
 * Reads FLIGHT PLAN print-outs back from the bytes sent to the printer. The bytes are split into
 * lines of plain text; Reader then moves one cursor, next_, over them, finds a title with its
 * column header, and reads the fix rows, the totals and the five lines of figures in that order.
 * The departure row sets the fuel unit that the later rows and the totals must share. The first
 * damaged print-out ends the reading with an error that names its line, and the print-outs read
 * before it are still returned.
 */
#include "flight_plan_reading.h"

#include "pc/numbers.h"

#include <algorithm>

namespace print {

namespace {

constexpr std::string_view titleMark = "*** FLIGHT PLAN ***";
constexpr std::string_view columnHeader =
    " FIX  FREQ   MC  DIST ETE  ETA/ATA  USED  FOB  GS  WIND WCA";
constexpr std::string_view latLonHeader = "    LAT/LON/VAR";
constexpr std::string_view departureGap = "               OFF______      ";
constexpr std::string_view etaAtaBlanks = " ____/____";
constexpr std::string_view totalsStart = "  TOTALS==>";
constexpr std::string_view averageMark = " <--average GS";
constexpr int printerColumns = 80;

// One printed line: its characters (the printer's codes left out) and where it ends in LPT1.
struct Line {
    std::string text;
    // Reader passes the end of a print-out's last line on as endOffset, an offset into the
    // original bytes, which cannot be told from the texts since control bytes are dropped from
    // them.
    std::size_t end = 0; // the byte after its line feed
};

// The lines as the printer puts them on paper, code page 437 text without control bytes. An
// ESC and the byte after it are a printer command; a form feed moves the paper, not the line.
std::vector<Line> splitLines(std::string_view bytes) {
    // Starting with one line means back() is valid from the first byte. Input that ends in a line
    // feed therefore leaves an empty last line, which Reader::atEnd allows for.
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            lines.back().end = i + 1;
            lines.emplace_back();
        } else if (byte == 27) {
            // The byte after ESC has to be skipped too: it may be a printable character, which
            // would shift the columns of the row.
            ++i;
        } else if (byte >= 32 && byte != 127) {
            lines.back().text += static_cast<char>(byte);
        }
    }
    lines.back().end = bytes.size();
    return lines;
}

std::string trimRight(std::string_view text) {
    std::size_t last = text.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view()
                                                      : text.substr(0, last + 1));
}

std::string trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : trimRight(text.substr(first));
}

std::vector<std::string> tokens(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while ((i = text.find_first_not_of(' ', i)) != std::string_view::npos) {
        std::size_t end = std::min(text.find(' ', i), text.size());
        words.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Points and colons may stand among the dashes, so "--.-" and "-:--" count as no figure, but at
// least one dash is needed: "." alone does not count.
bool onlyDashes(std::string_view text) {
    return !text.empty() && text.find_first_not_of("-.:") == std::string_view::npos &&
           text.find('-') != std::string_view::npos;
}

// A figure of a field that may have overflowed ("%" in front), or dashes for none.
struct Figure {
    bool valid = false;
    std::optional<float> value;
};

// There are three outcomes: a number ("%1234" gives 1234), dashes that are valid but have no
// value, and anything else, which is not valid. Callers test valid where dashes are allowed and
// value where a number is needed.
Figure figureOf(std::string_view text) {
    if (!text.empty() && text.front() == '%') text.remove_prefix(1);
    if (onlyDashes(text)) return {true, std::nullopt};
    std::optional<float> value = pc::parseNumber(text);
    if (!value) return {};
    return {true, value};
}

// The read functions return false after a failure, and next_ stands at the next line to be read
// when they succeed.
class Reader {
  public:
    explicit Reader(std::vector<Line> lines) : lines_(std::move(lines)) {}

    FlightPlanReading readAll() {
        FlightPlanReading reading;
        // startsPrintOut looks two lines ahead, hence the bound of next_ + 2. The loop has no step
        // of its own, as readPrintOut leaves next_ behind the print-out it has read.
        for (next_ = 0; next_ + 2 < lines_.size();) {
            if (!startsPrintOut(next_)) {
                ++next_;
                continue;
            }
            FlightPlanPrintOut printOut;
            if (!readPrintOut(printOut)) {
                reading.error = error_;
                return reading;
            }
            reading.printOuts.push_back(std::move(printOut));
        }
        return reading;
    }

  private:
    // The title alone is not enough: an empty line and the exact column header must follow, with
    // or without the LAT/LON/VAR column. A title without them is passed over as other text and is
    // not an error.
    bool startsPrintOut(std::size_t i) const {
        if (lines_[i].text.find(titleMark) == std::string::npos) return false;
        if (!trimRight(lines_[i + 1].text).empty()) return false;
        std::string header = trimRight(lines_[i + 2].text);
        return header == columnHeader ||
               header == std::string(columnHeader) + std::string(latLonHeader);
    }

    int lineNumber(std::size_t i) const { return static_cast<int>(i) + 1; }

    // Returns false so that a caller can fail and return in one statement. The message names the
    // line of the title as well, so title_ must be set before the first call.
    bool fail(std::size_t i, const std::string& what) {
        error_ = "the FLIGHT PLAN print-out at line " + std::to_string(lineNumber(title_)) +
                 " of the input is damaged: line " + std::to_string(lineNumber(i)) + " " + what;
        return false;
    }

    // The empty line that splitLines leaves after a final line feed counts as the end, so a
    // print-out cut off there is reported as missing lines.
    bool atEnd() const {
        return next_ >= lines_.size() || (next_ + 1 == lines_.size() && lines_[next_].text.empty());
    }

    bool readPrintOut(FlightPlanPrintOut& out) {
        title_ = next_;
        out.firstLine = lineNumber(title_);
        const std::string& title = lines_[title_].text;
        std::size_t mark = title.find(titleMark);
        // The airplane stands before the title mark on the same line; if nothing is there, the
        // line above the title is taken, when there is one.
        out.airplane = trimmed(title.substr(0, mark));
        if (out.airplane.empty() && title_ > 0) out.airplane = trimmed(lines_[title_ - 1].text);
        std::string fromTo = trimmed(title.substr(mark + titleMark.size()));
        // startsPrintOut has accepted just two headers, so a length beyond the shorter one means
        // that the LAT/LON/VAR column was printed. The row readers depend on this flag.
        out.latLonPrinted = trimRight(lines_[title_ + 2].text).size() > columnHeader.size();
        next_ = title_ + 3;
        if (atEnd() || !trimRight(lines_[next_].text).empty())
            return fail(next_, "should be empty, under the column header");
        ++next_;

        while (true) {
            if (atEnd()) return fail(next_, "is missing: the print-out ends before its totals");
            // The totals are looked for before the limit of 20 is tested, so a plan of exactly 20
            // fixes passes and a further row is refused.
            if (lines_[next_].text.starts_with(totalsStart)) break;
            if (lines_[next_].text.find(titleMark) != std::string::npos)
                return fail(next_,
                            "is the title of another print-out: this one ends before its totals");
            if (out.fixes.size() == 20)
                return fail(next_, "should hold the totals: a plan has at most 20 fixes");
            if (!readFixRow(out)) return false;
        }
        if (out.fixes.size() < 2)
            return fail(next_, "holds the totals of a plan of fewer than two fixes");
        if (!readTotals(out)) return false;
        if (!readFigures(out)) return false;

        // The route in the title can be compared just now, when the first and the last row are
        // known. It guards against rows that were lost or belong to another plan.
        std::string expected = out.fixes.front().name + " to " + out.fixes.back().name;
        if (fromTo != expected)
            return fail(title_,
                        "names the route \"" + fromTo + "\" but the rows run \"" + expected + "\"");
        return true;
    }

    // The row of a fix, with the lines its LAT/LON/VAR column ran over onto, and the elevation
    // line under it.
    bool readFixRow(FlightPlanPrintOut& out) {
        std::size_t rowLine = next_;
        // A copy is taken, because continuation lines may be added to the row while lines_ has to
        // stay as printed.
        std::string row = lines_[next_++].text;
        bool departure = out.fixes.empty();
        std::string_view after = departure ? std::string_view("OFF______") : etaAtaBlanks;
        // The printer starts a new line before the 81st character, so a row longer than the
        // carriage goes on at the start of the next line: its variation is not yet complete.
        while (out.latLonPrinted && lines_[next_ - 1].text.size() == printerColumns && !atEnd() &&
               !positionComplete(row, after))
            row += lines_[next_++].text;
        // One blank, five characters of name and at least one more make 7; this keeps the substr
        // calls below within the row.
        if (row.size() < 7 || row[0] != ' ') return fail(rowLine, "should be the row of a fix");

        PrintedFix fix;
        fix.line = lineNumber(rowLine);
        fix.name = trimRight(row.substr(1, 5));
        std::string rest = row.substr(6);
        if (departure ? !readDepartureRow(out, rest, fix) : !readLegRow(out, rest, fix))
            return fail(rowLine, "is not a row of the FLIGHT PLAN table");

        if (atEnd()) return fail(next_, "is missing: the elevation line of " + fix.name);
        // The line under a fix is required even when it is blank; without that, the row of the
        // next fix would be taken for it. If not blank it is an "e" with at most four characters
        // after it.
        std::string elevation = trimRight(lines_[next_].text);
        if (!elevation.empty() && (elevation.size() > 5 || elevation[0] != 'e'))
            return fail(next_, "should be the elevation line of " + fix.name);
        fix.elevation = elevation;
        ++next_;
        out.fixes.push_back(std::move(fix));
        return true;
    }

    // The search starts behind the marker, since the ETA/ATA blanks hold a slash of their own that
    // would be counted as one of the position. The position is complete with two slashes and at
    // least three characters after the last one.
    static bool positionComplete(const std::string& row, std::string_view after) {
        std::size_t start = row.find(after);
        if (start == std::string::npos) return false;
        std::string_view rest = std::string_view(row).substr(start + after.size());
        std::size_t slash = rest.rfind('/');
        return std::count(rest.begin(), rest.end(), '/') >= 2 && rest.size() - slash - 1 >= 3;
    }

    // Splits the part of a row after its fixed columns into the figures and the LAT/LON/VAR
    // texts, which begin with the word that holds the first slash.
    static bool splitPosition(std::string_view tail, bool printed,
                              std::vector<std::string>& figures,
                              std::optional<PrintedPosition>& position) {
        std::size_t slash = tail.find('/');
        if (!printed) {
            if (slash != std::string_view::npos) return false;
            figures = tokens(tail);
            return true;
        }
        if (slash == std::string_view::npos) return false;
        // The blank before the first slash parts the figures from the position: "10.2 A/B/C" gives
        // the figure "10.2" and the texts "A/B/C".
        std::size_t start = tail.rfind(' ', slash);
        if (start == std::string_view::npos) return false;
        figures = tokens(tail.substr(0, start));
        std::string_view texts = tail.substr(start + 1);
        // start is the blank before texts, so slash - start is the index just after the first
        // slash in texts, and the search finds the second one.
        std::size_t second = texts.find('/', slash - start);
        if (second == std::string_view::npos) return false;
        std::size_t first = texts.find('/');
        // The longitude keeps its blanks because placeFixes compares it as it stands with the
        // planner's own longitude text.
        position = PrintedPosition{trimmed(texts.substr(0, first)),
                                   std::string(texts.substr(first + 1, second - first - 1)),
                                   trimRight(texts.substr(second + 1))};
        return !position->latText.empty() && !trimmed(position->varText).empty();
    }

    bool fuelFigure(FlightPlanPrintOut& out, std::string text, std::optional<float>& value,
                    bool setsUnit) {
        // A "#" at the end marks pounds. The departure row sets the unit; after "240#" there, a
        // later figure "36" is refused because it would be gallons.
        bool pounds = !text.empty() && text.back() == '#';
        if (pounds) text.pop_back();
        if (setsUnit) out.fuelUnit = pounds ? FuelUnit::pounds : FuelUnit::gallons;
        if (pounds != (out.fuelUnit == FuelUnit::pounds)) return false;
        Figure figure = figureOf(text);
        value = figure.value;
        return figure.valid;
    }

    bool readDepartureRow(FlightPlanPrintOut& out, const std::string& rest, PrintedFix& fix) {
        std::size_t off = rest.find(departureGap);
        if (off == std::string::npos) return false;
        fix.frequency = trimRight(rest.substr(0, off));
        // Two figures must follow the gap. The first is the fuel on board; the second is just
        // counted, to make sure that the row is whole.
        std::vector<std::string> figures;
        if (!splitPosition(std::string_view(rest).substr(off + departureGap.size()),
                           out.latLonPrinted, figures, fix.position))
            return false;
        if (figures.size() != 2) return false;
        return fuelFigure(out, figures[0], fix.fuelOnBoard, true);
    }

    bool readLegRow(FlightPlanPrintOut& out, const std::string& rest, PrintedFix& fix) {
        std::size_t marker = rest.find(etaAtaBlanks);
        // Time 5, distance 4, course 3 and two blanks make 14 characters, the least that can stand
        // before the marker. Less than that would make the positions counted back below run past
        // the start of the text.
        if (marker == std::string::npos || marker < 14) return false;
        // Read from the marker back: the time has five characters, the distance four (or
        // more when it overflowed its field, marked by "%"), the course three, then two blanks.
        // A time or a distance that fills its field stands a blank away from the text before
        // it (a print-out of an earlier version has them touch).
        std::string before = rest.substr(0, marker);
        // For "0885  045  38 0:19" the time is " 0:19", which leaves 13 characters; the distance
        // starts at 13 - 4 = 9 and reads "38", the course is the three characters from 6, "045",
        // and the frequency is what stands before the two blanks at 4, "0885".
        PrintedLeg leg;
        leg.time = before.substr(before.size() - 5);
        before.resize(before.size() - 5);
        // A time such as "12:05" fills its field and has a separating blank before it. That blank
        // is dropped, or the distance would be cut one character too far to the right.
        if (leg.time.front() != ' ' && !before.empty() && before.back() == ' ') before.pop_back();
        // An overflowed distance has no fixed width, so its start is the "%" itself instead of
        // four characters from the end.
        std::size_t overflow = before.rfind('%');
        std::size_t distanceStart = overflow != std::string::npos ? overflow : before.size() - 4;
        if (distanceStart < 5) return false;
        leg.distance = trimmed(before.substr(distanceStart));
        std::size_t courseEnd = distanceStart;
        // A distance that fills its field may have a separating blank before it, which belongs to
        // neither column; the course then ends one character earlier.
        if (before[distanceStart] != ' ' && before[distanceStart - 1] == ' ') --courseEnd;
        if (courseEnd < 5) return false;
        leg.course = before.substr(courseEnd - 3, 3);
        if (before.compare(courseEnd - 5, 2, "  ") != 0) return false;
        fix.frequency = trimRight(before.substr(0, courseEnd - 5));
        if (!figureOf(leg.distance).valid) return false;
        // Dashes are allowed for a course that does not exist; anything else must be three digits.
        if (leg.course != "---" && !leg.courseDegrees()) return false;

        std::vector<std::string> figures;
        if (!splitPosition(std::string_view(rest).substr(marker + etaAtaBlanks.size()),
                           out.latLonPrinted, figures, fix.position))
            return false;
        // Fuel used, fuel on board and ground speed are read in this order; the fourth figure is
        // counted but not kept.
        if (figures.size() != 4) return false;
        if (!fuelFigure(out, figures[0], leg.fuelUsed, false) ||
            !fuelFigure(out, figures[1], leg.fuelOnBoard, false))
            return false;
        Figure speed = figureOf(figures[2]);
        if (!speed.valid) return false;
        leg.groundSpeed = speed.value;
        // The fuel on board is kept with the fix as well as with the leg, so the departure and the
        // later fixes can be read alike.
        fix.fuelOnBoard = leg.fuelOnBoard;
        out.legs.push_back(std::move(leg));
        return true;
    }

    bool readTotals(FlightPlanPrintOut& out) {
        std::size_t i = next_++;
        std::string line = trimRight(lines_[i].text);
        if (!line.ends_with(averageMark)) return fail(i, "should end with \"<--average GS\"");
        std::string fields =
            line.substr(totalsStart.size(), line.size() - totalsStart.size() - averageMark.size());
        std::vector<std::string> words;
        // Normally the distance has the first nine characters and the time the next five, 14 in
        // all. A "%" among the first nine means that the distance overflowed and moved the
        // columns, so the line is then split at its blanks.
        if (fields.size() >= 14 && fields.substr(0, 9).find('%') == std::string::npos) {
            Figure distance = figureOf(trimmed(fields.substr(0, 9)));
            out.totals.distance = distance.value;
            // A time that fills its five characters stands a blank after the distance.
            const std::size_t time =
                fields.size() >= 15 && fields[9] == ' ' && fields[14] != ' ' ? 10 : 9;
            out.totals.time = fields.substr(time, 5);
            words = tokens(fields.substr(time + 5));
            if (!distance.valid) return fail(i, "holds no total distance");
        } else {
            words = tokens(fields);
            // Distance, time, fuel used, fuel on board and average speed make five words; once the
            // first two are taken off, both ways go on with the same three.
            if (words.size() != 5) return fail(i, "is not the totals line");
            out.totals.distance = figureOf(words[0]).value;
            out.totals.time = words[1];
            words.erase(words.begin(), words.begin() + 2);
        }
        if (words.size() != 3 || !fuelFigure(out, words[0], out.totals.fuelUsed, false) ||
            !fuelFigure(out, words[1], out.totals.fuelOnBoard, false))
            return fail(i, "is not the totals line");
        // The average speed is kept as its text and is not checked to be a number.
        out.totals.averageGroundSpeed = words[2];
        return true;
    }

    // The text between a label and the unit after it on the line, without blanks.
    static std::optional<std::string> fieldOf(std::string_view line, std::string_view label,
                                              std::string_view unit) {
        std::size_t start = line.find(label);
        if (start == std::string_view::npos) return std::nullopt;
        start += label.size();
        // The unit is searched from behind the label, so the same text further left on the line
        // cannot end the field. Dropping the blanks turns " 8.4/ 50" into "8.4/50", which pairOf
        // can split.
        std::size_t end = line.find(unit, start);
        if (end == std::string_view::npos) return std::nullopt;
        std::string text;
        for (char ch : line.substr(start, end - start))
            if (ch != ' ') text += ch;
        return text;
    }

    // "8.4/50": the two figures of a pair.
    static bool pairOf(const std::optional<std::string>& field, float& first, float& second) {
        if (!field) return false;
        std::size_t slash = field->find('/');
        if (slash == std::string::npos) return false;
        Figure a = figureOf(field->substr(0, slash));
        Figure b = figureOf(field->substr(slash + 1));
        // Dashes are refused here, unlike in the rows: both figures of a pair must be numbers.
        if (!a.value || !b.value) return false;
        first = *a.value;
        second = *b.value;
        return true;
    }

    // The five lines after the rule come in a fixed order and are found by position. Cruise
    // altitude, cruise TAS in knots and cruise burn are kept; the climb and descent burns need
    // just be present, which shows that the block is complete.
    bool readFigures(FlightPlanPrintOut& out) {
        if (atEnd() || trimRight(lines_[next_].text) != " " + std::string(76, '_'))
            return fail(next_, "should be the line under the totals");
        ++next_;
        // All five lines must exist before line(k) is used, as it indexes lines_ without a check.
        if (next_ + 5 > lines_.size())
            return fail(next_, "is missing: the figures of the plan are cut off");
        const std::size_t first = next_;
        auto line = [&](int k) -> const std::string& { return lines_[first + k].text; };
        // next_ moves behind the block, where readAll looks for the next title.
        next_ += 5;
        out.endOffset = lines_[first + 4].end;

        std::optional<std::string> altitude = fieldOf(line(0), "CRUISE  ALT =", "(Ft)");
        Figure cruiseAltitude = altitude ? figureOf(*altitude) : Figure{};
        if (!cruiseAltitude.value) return fail(first, "should give the cruise altitude");
        out.figures.cruiseAltitude = *cruiseAltitude.value;
        float mph = 0;
        if (!pairOf(fieldOf(line(1), "TAS  CRUISE =", "(Kts/Mph)"), out.figures.tasCruise, mph))
            return fail(first + 1, "should give TAS CRUISE");
        if (!fieldOf(line(2), "BURN  CLIMB =", "(Gph/Pph)"))
            return fail(first + 2, "should give BURN CLIMB");
        if (!pairOf(fieldOf(line(3), "BURN CRUISE =", "(Gph/Pph)"), out.figures.burnCruiseGph,
                    out.figures.burnCruisePph))
            return fail(first + 3, "should give BURN CRUISE");
        if (!fieldOf(line(4), "BURN  DSCNT =", "(Gph/Pph)"))
            return fail(first + 4, "should give BURN DSCNT");
        return true;
    }

    std::vector<Line> lines_;
    std::size_t next_ = 0;
    // The index of the current title, set first in readPrintOut and used by fail for its message.
    std::size_t title_ = 0;
    std::string error_;
};

} // namespace

// Leading zeros are fine, "045" gives 45. Dashes give no course, and placeFixes then leaves the
// leg unchecked.
std::optional<int> PrintedLeg::courseDegrees() const {
    if (course.size() != 3 || course.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(course);
}

// A "%" in front is ignored, so "%1234" gives 1234; dashes give no distance. A fraction would be
// cut off, not rounded.
std::optional<int> PrintedLeg::distanceMiles() const {
    std::optional<float> value = figureOf(distance).value;
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

FlightPlanReading readFlightPlans(std::string_view lpt1) {
    return Reader(splitLines(lpt1)).readAll();
}

} // namespace print
