#include "pc/printer.h"

#include <string>

namespace pc {

bool Printer::send(std::string_view bytes) {
    if (status_ != PrinterStatus::ok) return false;
    if (!open_) {
        status_ = port_.open();
        if (status_ != PrinterStatus::ok) return false;
        open_ = true;
    }
    status_ = port_.write(bytes);
    return status_ == PrinterStatus::ok;
}

std::string Printer::layOut(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (char ch : text) {
        auto byte = static_cast<unsigned char>(ch);
        if (byte < 32) {
            // Control bytes take no column; a carriage return starts the line again.
            if (byte == 13) lineWidth_ = 0;
            out += ch;
            continue;
        }
        if (lineWidth_ == lineLength) {
            out += printerCodes::lineEnd;
            lineWidth_ = 0;
        }
        out += ch;
        ++lineWidth_;
    }
    return out;
}

bool Printer::print(std::string_view text) {
    std::string out = layOut(text);
    return out.empty() ? ok() : send(out);
}

bool Printer::printLine(std::string_view text) {
    // One write per line, so that a failure never leaves half a line counted as sent.
    std::string out = layOut(text);
    out += printerCodes::lineEnd;
    lineWidth_ = 0;
    return send(out);
}

bool Printer::sendControl(std::string_view bytes) {
    return send(bytes);
}

void Printer::endJob() {
    if (open_) port_.close();
    open_ = false;
    status_ = PrinterStatus::ok;
}

} // namespace pc
