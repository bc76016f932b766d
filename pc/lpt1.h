// LPT1 as the entry "LPT1" of the current directory: an ordinary file that print-outs are
// appended to, or a link to a printer device, or a named pipe read by a print command.
#pragma once

#include <filesystem>

#include "pc/printer.h"

namespace pc {

class Lpt1Port : public PrinterPort {
  public:
    explicit Lpt1Port(std::filesystem::path path) : path_(std::move(path)) {}
    ~Lpt1Port() override { close(); }

    PrinterStatus open() override;
    PrinterStatus write(std::string_view bytes) override;
    void close() override;

    // How long a write may make no progress before it counts as a time-out.
    static constexpr int timeOutMs = 5000;

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

} // namespace pc
