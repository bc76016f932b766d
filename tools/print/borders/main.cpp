// corvella-borders: turns the state borders of a TopoJSON topology into the border file of the
// map pages (tools/print/data/us-state-borders.txt). A tool of the source tree, not installed.
#include "tools/print/src/border_file.h"
#include "topojson_borders.h"

#include "pc/disk.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Exits with 2 for wrong usage and 1 when reading, converting or writing fails. All messages go to
// standard error.
int main(int argc, char** argv) {
    std::vector<std::string> comments;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A --comment with no text after it falls through to the plain arguments, so after the
        // three expected ones it makes four and brings up the usage text.
        if (arg == "--comment" && i + 1 < argc)
            comments.push_back(argv[++i]);
        else
            arguments.push_back(arg);
    }
    // The count is tested first, so arguments[0] exists when it is looked at. A leading dash there
    // means an unknown option.
    if (arguments.size() != 3 || arguments[0].starts_with("-")) {
        std::cerr << "usage: corvella-borders [--comment TEXT]... TOPOJSON OBJECT OUTPUT\n"
                     "Writes the border lines of the object OBJECT (for example states) of the\n"
                     "TopoJSON file to OUTPUT, each TEXT as a comment line at its top.\n";
        return 2;
    }
    std::ifstream input(arguments[0], std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    // Catches a file that could not be opened. An empty file passes, as only the output stream
    // fails then, and is left to the conversion to judge.
    if (!input) {
        std::cerr << "corvella-borders: cannot read " << arguments[0] << "\n";
        return 1;
    }
    print::TopologyBorders borders = print::bordersOfTopology(text.str(), arguments[1]);
    if (!borders.error.empty()) {
        std::cerr << "corvella-borders: " << arguments[0] << ": " << borders.error << "\n";
        return 1;
    }
    // Reached only after the conversion succeeded, so bad input leaves an existing output file
    // untouched.
    if (std::error_code error = pc::replaceFileAtomically(
            arguments[2], print::borderFileText(comments, borders.lines))) {
        std::cerr << "corvella-borders: cannot write " << arguments[2] << ": " << error.message()
                  << "\n";
        return 1;
    }
    std::size_t points = 0;
    for (const print::BorderLine& line : borders.lines)
        points += line.size();
    std::cerr << "corvella-borders: " << borders.lines.size() << " lines, " << points
              << " points\n";
    return 0;
}
