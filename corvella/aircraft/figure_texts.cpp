/*
 * Supplies the wording and number templates of the aircraft figures from one constant table, in
 * which a figure's number is its index. Callers fetch an entry with textsOf, pick the template for
 * their screen or for paper, and fill it with values; figureRow does the filling for rows that
 * must fit the screen. The texts are views of string literals, so a fetched entry stays valid for
 * the whole run. A separate set of templates covers fuel on board once its pounds outgrow the
 * usual field.
 */
#include "corvella/aircraft/figure_texts.h"

#include <iterator>

#include "pc/numbers.h"
#include "pc/page.h"

namespace corvella {

namespace {

// The entries must stand in the order of the Figure enumeration. The menu letter is part of the
// text and differs between screens: from FUELonBOARD on, the OPTIONS item is one letter further
// than the row of PRIMARY DEFAULTS, <F> against <E>. The edit row repeats the primary row except
// for FUEL TAXI, whose fields are one digit narrower there.
constexpr FigureTexts figureTexts[] = {
    {FigureKind::speed, "New TAS CLIMB = ", "Old TAS CLIMB = ###  /###    Kts/Mph",
     "Old TAS CLIMB = ###.#/###.#  Kts/Mph",
     " <A> TAS   CLIMB = ###.#/###.# (Kts/Mph)   ...Average value for climb",
     " <A> TAS   CLIMB = ###.#/###.# (Kts/Mph)   ...Average value for climb",
     " <A> TAS   CLIMB = ###/###  Kts/Mph", "  TAS   CLIMB = ###/###  (Kts/Mph)"},
    {FigureKind::speed, "New TAS CRUISE = ", "Old TAS CRUISE = ###  /###    Kts/Mph",
     "Old TAS CRUISE = ###.#/###.#  Kts/Mph",
     " <B> TAS  CRUISE = ###.#/###.# (Kts/Mph)   ...Value for planned altitude",
     " <B> TAS  CRUISE = ###.#/###.# (Kts/Mph)   ...Value for planned altitude",
     " <B> TAS  CRUISE = ###/###  Kts/Mph", "  TAS  CRUISE = ###/###  (Kts/Mph)"},
    {FigureKind::rate, "New RATEofCLIMB = ", "Old RATEofCLIMB = ####  Fpm",
     "Old RATEofCLIMB = ####  Fpm",
     " <C> RATEofCLIMB =####         (Fpm)       ...Average value for climb",
     " <C> RATEofCLIMB =####         (Fpm)       ...Average value for climb",
     " <C> RATEofCLIMB =####      Fpm", "  RATEofCLIMB =####      (Fpm)"},
    {FigureKind::rate, "New RATEofDSCNT = ", "Old RATEofDSCNT = ####  Fpm",
     "Old RATEofDSCNT = ####  Fpm",
     " <D> RATEofDSCNT =####         (Fpm)       ...Average value for descent",
     " <D> RATEofDSCNT =####         (Fpm)       ...Average value for descent",
     " <D> RATEofDSCNT =####      Fpm", "  RATEofDSCNT =####      (Fpm)"},
    {FigureKind::fuel, "New FUELonBOARD = ", "Old FUELonBOARD = ###.#/###.#  Gal/Lbs",
     "Old FUELonBOARD = ###.#/###.#  Gal/Lbs",
     " <E> FUELonBOARD = ###.#/###.# (Gal/Lbs)   ...Fuel at blocks",
     " <E> FUELonBOARD = ###.#/###.# (Gal/Lbs)   ...Fuel at blocks",
     "   <F> FUELonBOARD =###.#/###  Gal/Lbs  ", ""},
    {FigureKind::fuel, "New FUEL TAXI = ", "Old FUEL TAXI =  ##.#/###.#  Gal/Lbs",
     "Old FUEL TAXI =   #.#/ ##.#  Gal/Lbs",
     " <F> FUEL   TAXI =  ##.#/###.# (Gal/Lbs)   ...Fuel used for taxi only",
     " <F> FUEL   TAXI =   #.#/ ##.# (Gal/Lbs)   ...Fuel used for taxi only",
     "   <G> FUEL   TAXI = ##.#/###  Gal/Lbs", "FUEL   TAXI = ##.#/###  (Gal/Lbs)"},
    {FigureKind::burn, "New BURN CLIMB = ", "Old BURN CLIMB = ###.#/###.#  Gph/Pph",
     "Old BURN CLIMB = ###.#/###.#  Gph/Pph",
     " <G> BURN  CLIMB = ###.#/###.# (Gph/Pph)   ...Average value for climb",
     " <G> BURN  CLIMB = ###.#/###.# (Gph/Pph)   ...Average value for climb",
     "   <H> BURN  CLIMB =###.#/###  Gph/Pph", "BURN  CLIMB =###.#/###  (Gph/Pph)"},
    {FigureKind::burn, "New BURN CRUISE = ", "Old BURN CRUISE = ###.#/###.#  Gph/Pph",
     "Old BURN CRUISE = ###.#/###.#  Gph/Pph",
     " <H> BURN CRUISE = ###.#/###.# (Gph/Pph)   ...Value for planned altitude",
     " <H> BURN CRUISE = ###.#/###.# (Gph/Pph)   ...Value for planned altitude",
     "   <I> BURN CRUISE =###.#/###  Gph/Pph", "BURN CRUISE =###.#/###  (Gph/Pph)"},
    // Its OPTIONS item stands two columns further right than the others, at column 42.
    {FigureKind::burn, "New BURN DSCNT = ", "Old BURN DSCNT = ###.#/###.#  Gph/Pph",
     "Old BURN DSCNT = ###.#/###.#  Gph/Pph",
     " <I> BURN  DSCNT = ###.#/###.# (Gph/Pph)   ...For descent @ cruise speed",
     " <I> BURN  DSCNT = ###.#/###.# (Gph/Pph)   ...For descent @ cruise speed",
     " <J> BURN  DSCNT =###.#/###  Gph/Pph", "BURN  DSCNT =###.#/###  (Gph/Pph)"},
};

// Catches a figure added or dropped without its texts, as long as burnDescent stays the last
// figure. It compares counts only, so two entries in swapped order still compile.
static_assert(std::size(figureTexts) == static_cast<std::size_t>(Figure::burnDescent) + 1);

} // namespace

const FigureTexts& textsOf(Figure figure) {
    return figureTexts[static_cast<std::size_t>(figure)];
}

// The template must contain a note that starts with "   ...", because substr throws when rfind
// finds none.
std::string figureRow(std::string_view rowTemplate, float first, float second) {
    std::string row = pc::numericFieldTemplate(rowTemplate, {first, second});
    if (row.size() <= static_cast<std::size_t>(pc::screenColumns)) return row;
    // The note's length is taken from the template, since widened figures only push the note
    // along. The TAS CLIMB row is 69 characters with a note of 29, so figures may widen it by 11;
    // at 81 characters the note is cut and 52 remain.
    const std::string_view note = rowTemplate.substr(rowTemplate.rfind("   ..."));
    row.resize(row.size() - note.size());
    return row;
}

// Each template is as long as its counterpart in the table, because the fourth digit takes the
// place of a blank or of the decimals, so the columns stay put.
const WholePoundsTexts fuelOnBoardInWholePounds = {
    "Old FUELonBOARD = ###.#/ ####  Gal/Lbs",
    " <E> FUELonBOARD = ###.#/ #### (Gal/Lbs)   ...Fuel at blocks",
    "   <F> FUELonBOARD =###.#/#### Gal/Lbs  ",
};

} // namespace corvella
