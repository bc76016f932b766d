// The one-line counter of the bytes read that import and update show on a terminal. It is
// drawn on standard error only when that is a terminal, at most once per hundredth of the
// file, and wiped when the file is done.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace navdata {

class Progress {
  public:
    // Shows nothing unless `shown`; Progress::onTerminal() tells whether standard error is one.
    Progress(std::ostream& out, bool shown) : out_(out), shown_(shown) {}
    static bool onTerminal();

    void start(const std::string& label, std::size_t total);
    void advance(std::size_t done);
    void finish();

  private:
    void draw(std::size_t done);

    std::ostream& out_;
    bool shown_;
    std::string label_;
    std::size_t total_ = 0;
    std::size_t drawnStep_ = 0;
    std::size_t drawnWidth_ = 0;
};

} // namespace navdata
