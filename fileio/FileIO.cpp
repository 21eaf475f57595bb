#include "fileio/FileIO.h"

#include "textmark/TextMark.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandrel {

namespace {

// Closes a file descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error a delayed write may have left.
    int CloseChecked() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

[[noreturn]] void Fail(int error) { throw FileError(FileErrorText(error)); }

FileDescriptor OpenForReading(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        Fail(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) == 0 && S_ISDIR(info.st_mode))
        Fail(EISDIR);
    return file;
}

// Reads up to `count` bytes; fewer only at the end of the file.
std::size_t ReadUpTo(int fd, unsigned char* into, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, into + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(errno);
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// Removes the temporary file unless the write reached its rename.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }
    void Kept() { path_.clear(); }

private:
    std::string path_;
};

// The file a path names, following symbolic links (also one to a file not
// there yet), so a write replaces the file and the link stays a link.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            Fail(errno);
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        path = target.starts_with('/') || slash == std::string::npos
                   ? target
                   : path.substr(0, slash + 1) + target;
    }
    Fail(ELOOP);
}

} // namespace

std::string FileErrorText(int error) {
    switch (error) {
    case ENOENT:
        return ZANDREL_MARK("FileError", "File not found");
    case EACCES:
    case EPERM:
    case EROFS:
        return ZANDREL_MARK("FileError", "File access denied");
    case ENOSPC:
    case EDQUOT:
        return ZANDREL_MARK("FileError", "Disk full");
    case EISDIR:
        return ZANDREL_MARK("FileError", "File access denied (it is a folder)");
    default:
        return std::strerror(error);
    }
}

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
    FileDescriptor file = OpenForReading(path);
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    for (;;) {
        const std::size_t got = ReadUpTo(file.get(), chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk)
            return bytes;
    }
}

std::vector<unsigned char> ReadFilePrefix(const std::string& path, std::size_t count) {
    FileDescriptor file = OpenForReading(path);
    std::vector<unsigned char> bytes(count);
    if (ReadUpTo(file.get(), bytes.data(), count) < count)
        throw FileError(ZANDREL_MARK("FileError", "Read beyond end of file"));
    return bytes;
}

void WriteFileAtomically(const std::string& named, const void* bytes, std::size_t size) {
    const std::string path = FollowLinks(named);
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode))
        Fail(EISDIR);
    // A file the user may not write is not replaced behind its back, even
    // where the folder would allow the rename.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(errno);
    const mode_t mode = exists ? (target.st_mode & 07777) : 0666;

    // A name of our own beside the target, so the rename stays on one file system.
    TemporaryFile temporary(path + ".tmp-" + std::to_string(::getpid()));
    FileDescriptor file(
        ::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (file.get() < 0) {
        const int error = errno;
        temporary.Kept(); // nothing was created
        Fail(error);
    }
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::write(file.get(), data + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            Fail(errno);
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(file.get()) != 0 && errno != EINVAL)
        Fail(errno);
    if (file.CloseChecked() != 0)
        Fail(errno);
    if (::rename(temporary.path().c_str(), path.c_str()) != 0)
        Fail(errno);
    temporary.Kept();
}

} // namespace zandrel
