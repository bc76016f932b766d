// The three typed fields of one wind entry, with their checks: a refused value beeps, its part
// of the row is blanked and the field is asked again.
#pragma once

#include <string>

#include "pc/console.h"

namespace corvella {

struct WindFieldColumns {
    int station;
    int direction;
    int velocity;
};
inline constexpr WindFieldColumns leftWindFields{1, 11, 22};
inline constexpr WindFieldColumns rightWindFields{32, 42, 53};

// The station of entry `number`: five or more characters are refused. Returns it as stored,
// empty when it was left empty.
std::string readStation(pc::Console& console, int number, int row, int column);
// A direction below 361 (a text that is no number counts as 0), as stored.
float readDirection(pc::Console& console, int row, int column);
// A velocity from 0 to below 200, as stored.
float readVelocity(pc::Console& console, int row, int column);

} // namespace corvella
