#include "fileio/TemporaryFiles.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandrel {

namespace {

constexpr std::string_view Marker = "~zandrel-";
constexpr std::size_t RandomDigits = 16;
// The target's name is cut so the whole name stays within a file name's 255 bytes.
constexpr std::size_t LongestTargetPart = 200;

std::uint64_t RandomBits() {
    std::uint64_t bits = 0;
    auto* into = reinterpret_cast<unsigned char*>(&bits);
    std::size_t done = 0;
    while (done < sizeof bits) {
        const ssize_t got = ::getrandom(into + done, sizeof bits - done, 0);
        if (got > 0)
            done += static_cast<std::size_t>(got);
        else if (errno != EINTR)
            break; // the exclusive create still refuses any name that exists
    }
    return bits;
}

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Whether a process of that id runs (one of another user counts as running).
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Closes a folder listing on every way out.
class FolderListing {
public:
    explicit FolderListing(int folder) {
        const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
        if (copy >= 0 && (listing_ = ::fdopendir(copy)) == nullptr)
            ::close(copy);
    }
    ~FolderListing() {
        if (listing_ != nullptr)
            ::closedir(listing_);
    }
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;
    DIR* get() const { return listing_; }

private:
    DIR* listing_ = nullptr;
};

} // namespace

std::string NewTemporaryName(std::string_view targetName) {
    char digits[RandomDigits + 1];
    const std::uint64_t bits = RandomBits();
    for (std::size_t i = 0; i < RandomDigits; ++i)
        digits[i] = "0123456789abcdef"[(bits >> (4 * (RandomDigits - 1 - i))) & 0xF];
    digits[RandomDigits] = '\0';
    return "." + std::string(targetName.substr(0, LongestTargetPart)) + std::string(Marker) +
           std::to_string(::getpid()) + "-" + digits;
}

std::optional<pid_t> TemporaryFileWriter(std::string_view name) {
    if (!name.starts_with('.'))
        return std::nullopt;
    const std::size_t marker = name.rfind(Marker);
    if (marker == std::string_view::npos || marker < 1)
        return std::nullopt;
    const std::string_view rest = name.substr(marker + Marker.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || rest.size() - dash - 1 != RandomDigits)
        return std::nullopt;
    for (const char c : rest.substr(dash + 1))
        if (!IsLowerHex(c))
            return std::nullopt;
    pid_t pid = 0;
    const char* end = rest.data() + dash;
    const auto [stop, error] = std::from_chars(rest.data(), end, pid);
    if (error != std::errc() || stop != end || pid <= 0)
        return std::nullopt;
    return pid;
}

void RemoveStrayTemporaryFiles(int folder) {
    const FolderListing listing(folder);
    if (listing.get() == nullptr)
        return;
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::optional<pid_t> writer = TemporaryFileWriter(entry->d_name);
        if (!writer || Running(*writer))
            continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != self)
            continue;
        ::unlinkat(folder, entry->d_name, 0);
    }
}

} // namespace zandrel
