/*
 * Creates a folder of its own and mounts a size-limited tmpfs on it for as long as the object
 * lives. The constructor reports through two strings that the destructor reads back: an empty path
 * means that no folder was made, and a path together with a refusal means a folder without a
 * mount, which is removed but not unmounted.
 */
#include "tests/faults/MountedFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace zandrel::test {

MountedFolder::MountedFolder(int kibibytes) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zandrel-mount-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        refused_ = std::strerror(errno);
        return;
    }
    path_ = pattern;
    const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0755";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        refused_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
}

MountedFolder::~MountedFolder() {
    if (path_.empty())
        return;
    if (refused_.empty())
        ::umount2(path_.c_str(), MNT_DETACH);
    ::rmdir(path_.c_str());
}

bool MountedFolder::FillUp() const {
    const std::string filler = path_ + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::vector<char> block(4096, 'x');
    ssize_t written = 0;
    // A short write keeps the loop going; it ends when write returns 0 or -1.
    do
        written = ::write(fd, block.data(), block.size());
    while (written > 0);
    // Read before close, which may overwrite errno.
    const bool full = written < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

bool MountedFolder::MakeReadOnly() const {
    return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace zandrel::test
