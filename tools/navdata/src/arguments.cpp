/*
 * Sorts the words of a command in one pass into flags, valued options and plain words, and throws
 * on the first that fits nowhere.
 */
#include "arguments.hpp"

namespace navdata {

Arguments::Arguments(int argc, char** argv, int first, const std::set<std::string>& valued,
                     const std::set<std::string>& flags) {
    // A valued option also takes the next word, even one that starts with "--".
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) != 0) {
            words_.push_back(word);
        } else if (flags.count(word)) {
            // A repeated flag changes nothing, unlike a repeated value.
            flags_.insert(word);
        } else if (!valued.count(word)) {
            throw UsageError("unknown option " + word);
        } else if (i + 1 >= argc) {
            throw UsageError(word + " needs a value");
        } else if (!values_.emplace(word, argv[++i]).second) {
            throw UsageError(word + " is given twice");
        }
    }
}

std::optional<std::string> Arguments::value(const std::string& option) const {
    auto it = values_.find(option);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

} // namespace navdata
