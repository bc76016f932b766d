/*
 * Puts the writer's process number into each temporary name and later reads it back to decide
 * which files are abandoned. removeLeftoverTemporaries parses the name first, so an entry of any
 * other form is passed over before its file is looked at. The pattern and the parser must agree on
 * prefix, dash and six-character ending.
 */
#include "pc/temporary_files.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace pc {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view prefix = ".corvella-";
constexpr std::size_t uniquePartLength = 6; // the XXXXXX that mkstemp fills

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool isUniquePart(std::string_view text) {
    if (text.size() != uniquePartLength) return false;
    for (char ch : text)
        if (!isDigit(ch) && !(ch >= 'A' && ch <= 'Z') && !(ch >= 'a' && ch <= 'z')) return false;
    return true;
}

bool processGone(long pid) {
    // Signal 0 sends nothing and only tests for the process. Failing with EPERM means it exists
    // under another user, so only ESRCH counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

std::string temporaryNamePattern() {
    return std::string(prefix) + std::to_string(::getpid()) + "-XXXXXX";
}

long temporaryFileWriter(std::string_view name) {
    if (!name.starts_with(prefix)) return -1;
    name.remove_prefix(prefix.size());
    auto dash = name.find('-');
    if (dash == std::string_view::npos || !isUniquePart(name.substr(dash + 1))) return -1;
    std::string_view digits = name.substr(0, dash);
    // Process numbers have at most 7 digits on Linux; 9 keep the number far from overflowing.
    if (digits.empty() || digits.size() > 9 || digits.front() == '0') return -1;
    long pid = 0;
    for (char ch : digits) {
        if (!isDigit(ch)) return -1;
        pid = pid * 10 + (ch - '0');
    }
    return pid;
}

void removeLeftoverTemporaries(const fs::path& folder) {
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    const long ownPid = ::getpid();
    const std::time_t now = std::time(nullptr);
    std::error_code ec;
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        const long writer = temporaryFileWriter(path.filename().string());
        if (writer < 0 || writer == ownPid) continue;
        struct stat info {};
        // lstat describes a link itself rather than its target, so links fail the regular-file
        // test.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        // Age decides too because a dead writer's number may since have gone to another running
        // process.
        const bool unchangedForLong = now - info.st_mtime > leftoverAge.count();
        if (unchangedForLong || processGone(writer)) ::unlink(path.c_str());
    }
}

} // namespace pc
