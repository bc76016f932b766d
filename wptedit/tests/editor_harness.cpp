/*
 * Builds the bytes of YOURDATA.DAT for the tests and runs the editor on a scripted machine.
 * withEntries makes names for withIdentifiers, which joins their lines, adds 16 Ctrl-Z bytes and
 * writes them through withUserFile. These return the harness so that calls chain; they come before
 * runEditor, which works on the file as it then stands.
 */
#include "editor_harness.h"

#include <fstream>
#include <iterator>

#include "pc/cp437.h"
#include "wptedit/editor.h"

namespace wptedit::testing {

std::string cells(const pc::Page& page, int row, int column, int width) {
    // Cut while a cell is still one byte, since a glyph may take several bytes in UTF-8. Columns
    // count from 1.
    return pc::cp437ToUtf8(page.rowBytes(row).substr(column - 1, width));
}

std::string canonicalLine(std::string_view identifier) {
    std::string name(identifier);
    // Pads or cuts to five characters: P1 gets three spaces.
    name.resize(5, ' ');
    return "\"" + name + "\",\"40.000\",\" 75.000\",\" 12\",\"-----\",\"    \"\r\n";
}

std::string fixture(std::string_view name) {
    std::ifstream in(std::string(WPTEDIT_FIXTURES) + "/" + std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

EditorHarness& EditorHarness::withUserFile(std::string_view bytes) {
    writeFile(here() / "YOURDATA.DAT", bytes);
    return *this;
}

EditorHarness& EditorHarness::withIdentifiers(const std::vector<std::string>& identifiers) {
    std::string bytes;
    for (const auto& identifier : identifiers)
        bytes += canonicalLine(identifier);
    return withUserFile(bytes + std::string(16, '\x1a'));
}

EditorHarness& EditorHarness::withEntries(std::size_t count) {
    std::vector<std::string> identifiers;
    for (std::size_t k = 1; k <= count; ++k)
        identifiers.push_back("P" + std::to_string(k));
    return withIdentifiers(identifiers);
}

int EditorHarness::runEditor() {
    // Qualified because the member hides the free function of the same name.
    return run(wptedit::runEditor);
}

std::vector<int> EditorHarness::listedNumbers() const {
    std::vector<int> numbers;
    for (int r = 1; r <= 24; ++r) {
        std::string text = row(r).substr(0, 3);
        // A row starting with other text makes stoi throw.
        numbers.push_back(text == "   " ? 0 : std::stoi(text));
    }
    return numbers;
}

} // namespace wptedit::testing
