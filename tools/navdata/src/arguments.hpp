// The options of one command: "--name VALUE" for the valued ones, "--name" for the flags, and
// the other words in their order.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace navdata {

// Wrong arguments: the tool prints the message and its usage and exits with status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Arguments {
  public:
    // The words from argv[first] on; throws UsageError for an unknown option or a valued
    // option without its value.
    Arguments(int argc, char** argv, int first, const std::set<std::string>& valued,
              const std::set<std::string>& flags);

    std::optional<std::string> value(const std::string& option) const;
    bool flag(const std::string& option) const { return flags_.count(option) > 0; }
    const std::vector<std::string>& words() const { return words_; }

  private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::vector<std::string> words_;
};

} // namespace navdata
