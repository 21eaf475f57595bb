#include "fileio/TemporaryFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandrel {

namespace {

constexpr std::string_view Marker = "~zandrel-";
constexpr std::size_t RandomDigits = 16;
// The parts are cut so the whole name stays within a file name's 255 bytes.
constexpr std::size_t LongestTargetPart = 140;
constexpr std::size_t LongestHost = 64;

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

std::string TemporaryNameHost() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "localhost";
    std::string host(name, std::min<std::size_t>(std::strlen(name), LongestHost));
    for (char& c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            c = '_';
    return host;
}

std::string NewTemporaryName(std::string_view targetName) {
    char digits[RandomDigits + 1];
    const std::uint64_t bits = RandomBits();
    for (std::size_t i = 0; i < RandomDigits; ++i)
        digits[i] = "0123456789abcdef"[(bits >> (4 * (RandomDigits - 1 - i))) & 0xF];
    digits[RandomDigits] = '\0';
    return "." + std::string(targetName.substr(0, LongestTargetPart)) + std::string(Marker) +
           TemporaryNameHost() + "-" + std::to_string(::getpid()) + "-" + digits;
}

std::optional<TemporaryFileWriter> WriterOfTemporaryFile(std::string_view name) {
    if (!name.starts_with('.'))
        return std::nullopt;
    const std::size_t marker = name.rfind(Marker);
    if (marker == std::string_view::npos || marker < 1)
        return std::nullopt;
    // Read from the end: the random digits, the process id, and the host
    // name, which may hold '-' itself.
    std::string_view rest = name.substr(marker + Marker.size());
    if (rest.size() < RandomDigits + 1 || rest[rest.size() - RandomDigits - 1] != '-')
        return std::nullopt;
    for (const char c : rest.substr(rest.size() - RandomDigits))
        if (!IsLowerHex(c))
            return std::nullopt;
    rest.remove_suffix(RandomDigits + 1);
    const std::size_t dash = rest.rfind('-');
    if (dash == std::string_view::npos || dash == 0)
        return std::nullopt;
    TemporaryFileWriter writer{std::string(rest.substr(0, dash))};
    const std::string_view process = rest.substr(dash + 1);
    const char* end = process.data() + process.size();
    const auto [stop, error] = std::from_chars(process.data(), end, writer.Process);
    if (process.empty() || error != std::errc() || stop != end || writer.Process <= 0)
        return std::nullopt;
    return writer;
}

void RemoveStrayTemporaryFiles(int folder) {
    const FolderListing listing(folder);
    if (listing.get() == nullptr)
        return;
    const uid_t self = ::geteuid();
    const std::string host = TemporaryNameHost();
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::optional<TemporaryFileWriter> writer = WriterOfTemporaryFile(entry->d_name);
        if (!writer || writer->Host != host || Running(writer->Process))
            continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != self)
            continue;
        ::unlinkat(folder, entry->d_name, 0);
    }
}

} // namespace zandrel
