#include "fileio/FileIO.h"

#include "fileio/TemporaryFiles.h"
#include "textmark/TextMark.h"

#include <algorithm>
#include <optional>
#include <utility>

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

[[noreturn]] void FailNotRegular() {
    throw FileError(ZANDREL_MARK("FileError", "File access denied (it is not an ordinary file)"));
}

void RequireRegular(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        Fail(EISDIR);
    if (!S_ISREG(info.st_mode))
        FailNotRegular();
}

// Opens a regular file for reading and nothing else: a pipe, a device or a
// socket is refused before it is opened, so the game never waits on one,
// and the open itself never waits (a pipe put in its place meanwhile).
FileDescriptor OpenForReading(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        Fail(errno);
    RequireRegular(info);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0)
        Fail(errno);
    if (::fstat(file.get(), &info) != 0)
        Fail(errno);
    RequireRegular(info);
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
    TemporaryFile(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
    ~TemporaryFile() {
        if (!name_.empty())
            ::unlinkat(folder_, name_.c_str(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& name() const { return name_; }
    void Kept() { name_.clear(); }

private:
    int folder_;
    std::string name_;
};

// The folder part and the name part of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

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
    case EFBIG:
        return ZANDREL_MARK("FileError", "File too large");
    default:
        return std::strerror(error);
    }
}

std::vector<unsigned char> ReadFileUpTo(const std::string& path, std::size_t count) {
    FileDescriptor file = OpenForReading(path);
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    while (bytes.size() < count) {
        const std::size_t wanted = std::min(sizeof chunk, count - bytes.size());
        const std::size_t got = ReadUpTo(file.get(), chunk, wanted);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < wanted)
            break;
    }
    return bytes;
}

std::vector<unsigned char> ReadWholeFile(const std::string& path, std::size_t largest) {
    std::vector<unsigned char> bytes = ReadFileUpTo(path, largest + 1);
    if (bytes.size() > largest)
        Fail(EFBIG);
    return bytes;
}

std::vector<unsigned char> ReadFilePrefix(const std::string& path, std::size_t count) {
    std::vector<unsigned char> bytes = ReadFileUpTo(path, count);
    if (bytes.size() < count)
        throw FileError(ZANDREL_MARK("FileError", "Read beyond end of file"));
    return bytes;
}

namespace {

// The file a write replaces, after the checks that refuse it: links are
// followed; anything but a regular file, or a file the user may not write, is
// refused even where the folder would allow the rename.
std::string WritableTarget(const std::string& named, struct stat& target, bool& exists) {
    std::string path = FollowLinks(named);
    exists = ::stat(path.c_str(), &target) == 0;
    if (exists)
        RequireRegular(target); // a pipe or a device is not the game's to replace
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(errno);
    return path;
}

void WriteAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::write(fd, data + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            Fail(errno);
        done += static_cast<std::size_t>(written);
    }
}

} // namespace

void CheckWritable(const std::string& named) {
    struct stat target {};
    bool exists = false;
    const std::string path = WritableTarget(named, target, exists);
    const std::string folder = SplitPath(path).first;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        Fail(errno);
}

void WriteFileAtomically(const std::string& named, const void* bytes, std::size_t size) {
    struct stat target {};
    bool exists = false;
    const std::string path = WritableTarget(named, target, exists);
    const auto [folderPath, name] = SplitPath(path);
    FileDescriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        Fail(errno);
    RemoveStrayTemporaryFiles(folder.get());

    // A name nobody can have made beforehand, created here and now, never
    // through a link; beside the target, so the rename stays on one file system.
    std::optional<TemporaryFile> temporary;
    std::optional<FileDescriptor> file;
    for (int attempt = 0; attempt < 8 && !file; ++attempt) {
        std::string candidate = NewTemporaryName(name);
        const int fd = ::openat(folder.get(), candidate.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary.emplace(folder.get(), std::move(candidate));
            file.emplace(fd);
        } else if (errno != EEXIST) {
            Fail(errno);
        }
    }
    if (!file)
        Fail(EEXIST);
    // The file keeps its mode; a new one gets what the user's umask gives.
    if (exists && ::fchmod(file->get(), target.st_mode & 07777) != 0)
        Fail(errno);
    WriteAll(file->get(), static_cast<const unsigned char*>(bytes), size);
    if (::fsync(file->get()) != 0 && errno != EINVAL)
        Fail(errno);
    if (file->CloseChecked() != 0)
        Fail(errno);
    if (::renameat(folder.get(), temporary->name().c_str(), folder.get(), name.c_str()) != 0)
        Fail(errno);
    temporary->Kept();
    // The new name itself outlasts a power cut only once the folder is on disk.
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        Fail(errno);
}

} // namespace zandrel
