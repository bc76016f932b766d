// A failure that no screen handles: the program shows a report naming it and ends.
#pragma once

#include <stdexcept>
#include <string>

namespace pc {

class Failure : public std::runtime_error {
  public:
    explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

// Thrown to end the program from wherever it stands; the runner restores the terminal.
struct ProgramExit {
    int status = 0;
};

[[noreturn]] inline void endProgram(int status = 0) {
    throw ProgramExit{status};
}

} // namespace pc
