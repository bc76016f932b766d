// Route files NAME.RTE: one waypoint identifier per line (in double quotes where it would not
// be read back otherwise), CR LF line ends, nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corvella/model/waypoint.h"

namespace corvella {

// The file name a typed name opens when a route is loaded: ".RTE" is appended unless the
// typed text already holds ".RTE" in capitals (so "r1.rte" becomes "r1.rte.RTE").
std::string routeFileNameToLoad(std::string_view typed);

// The file name a typed name saves to: its first 8 characters followed by ".RTE".
std::string routeFileNameToSave(std::string_view typed);

// An identifier read back from a route file as a route slot holds it: a text of exactly five
// characters stays as it is; any other is padded with blanks or cut to four characters.
std::string loadedIdent(std::string_view item);

// The items of a route file, at most the first Route::maxWaypoints. Before an item, blanks and
// line ends are skipped; an item ends at a comma or at the end of its line, and a text in double
// quotes is taken without them. A Ctrl-Z ends the data. Control bytes are dropped before the
// items are read, and double quotes left inside an item after: WAYPOINT ENTRY takes neither,
// and an identifier holding one would break its line of YOURDATA.DAT when the waypoint is added
// there by hand.
std::vector<std::string> routeFileItems(std::string_view content);

// Fills slots 1 to M of the route with the items (at most Route::maxWaypoints) as loaded
// identifiers, nothing else of those slots kept, and makes M the route's count.
void takeLoadedItems(Route& route, const std::vector<std::string>& items);

// The line of one waypoint, without its line end: prefix and identifier without trailing
// blanks. An identifier that would not load back as the slot holds it is written in double
// quotes: a blank one (else its empty line would be skipped), one with a leading blank or a
// comma, and one of five characters ending in a blank (as the text of a quoted item can be).
// The identifier holds no double quote and no control byte: nothing puts one into a route.
std::string routeFileLine(const Waypoint& waypoint);

// The file content of waypoints 1 to count, one line each. Loading it gives back the
// identifiers of the slots as routeFileItems and loadedIdent make them.
std::string routeFileContent(const Route& route);

} // namespace corvella
