// A scripted PC with YOURDATA.DAT in its current directory, running the editor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/scripted.h"

namespace wptedit::testing {

class EditorHarness : public pc::testing::ScriptedMachine {
  public:
    EditorHarness() : ScriptedMachine(pc::smallProgramCursorLeft) {}

    // YOURDATA.DAT with these bytes.
    EditorHarness& withUserFile(std::string_view bytes);
    // YOURDATA.DAT as the editor writes it, holding the given identifiers (one entry each).
    EditorHarness& withIdentifiers(const std::vector<std::string>& identifiers);
    // YOURDATA.DAT of count entries named P1, P2, ...
    EditorHarness& withEntries(std::size_t count);

    int runEditor();
    std::string userFile() const { return readFile(here() / "YOURDATA.DAT"); }
    std::string backupFile() const { return readFile(here() / "YOURDATA.OLD"); }
    // The numbers shown at the start of list rows 1 to 24 (0 for a row without one).
    std::vector<int> listedNumbers() const;
};

// The glyphs of width cells of a page row from column on, as UTF-8.
std::string cells(const pc::Page& page, int row, int column, int width);

// The canonical line of a waypoint with only an identifier and a position.
std::string canonicalLine(std::string_view identifier);

std::string fixture(std::string_view name);

} // namespace wptedit::testing
