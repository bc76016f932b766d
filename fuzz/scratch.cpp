/*
 * The folder is made on first use and shared by later calls, so a file written under a name
 * replaces that of the input before.
 */
#include "fuzz/scratch.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::error_code ec;
        fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "corvella-fuzz-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated buffer.
        name.push_back('\0');
        require(::mkdtemp(name.data()) != nullptr);
        path = name.data();
    }
    ~ScratchFolder() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace

const fs::path& scratchFolder() {
    static ScratchFolder folder;
    return folder.path;
}

const pc::Disk& scratchDisk() {
    // The folder is complete before the disk, so at exit the disk is destroyed first.
    static const pc::Disk disk(scratchFolder(), scratchFolder());
    return disk;
}

fs::path scratchFile(std::string_view name, const std::uint8_t* data, std::size_t size) {
    fs::path path = scratchFolder() / std::string(name);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    require(fd >= 0);
    // A write may take fewer bytes than asked.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        require(n > 0);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    return path;
}

} // namespace fuzz
