/*
 * Writes content to a temporary file named by mkstemp, and flushes files and folders with fsync.
 * Failed system calls in the writing come back as error codes made from errno.
 */
#include "wptedit/flushed_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace wptedit {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

} // namespace

std::error_code writeFlushedTemporary(const fs::path& folder, std::string_view content,
                                      fs::path& path) {
    std::string pattern = (folder / ".wptedit-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return lastError();
    // Used while the descriptor is still open. The error is read before the call, since close and
    // unlink may change errno.
    auto fail = [&](std::error_code error) {
        ::close(fd);
        ::unlink(name.data());
        return error;
    };
    // write may take only part of the content, so what was taken is dropped and the loop goes on.
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return fail(lastError());
        if (written == 0) return fail(std::make_error_code(std::errc::no_space_on_device));
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // mkstemp gives access to the owner alone, so the mode is widened here.
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) return fail(lastError());
    if (::close(fd) != 0) {
        auto error = lastError();
        ::unlink(name.data());
        return error;
    }
    path = name.data();
    return {};
}

void flushFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace wptedit
