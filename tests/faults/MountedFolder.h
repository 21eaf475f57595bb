#pragma once
// A small tmpfs mounted for one test, so a full disk or a read-only folder is
// real and not imitated. Needs the right to mount (root, as the tests run).

#include <string>

namespace zandrel::test {

class MountedFolder {
public:
    // Mounts a tmpfs of `kibibytes` at a new temporary folder.
    explicit MountedFolder(int kibibytes);
    ~MountedFolder();
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;

    // Empty when mounted, else why not.
    const std::string& Refused() const { return refused_; }
    const std::string& Path() const { return path_; }

    // Fills every byte left with a file of its own; returns false if it could not.
    bool FillUp() const;
    // Makes the file system read-only; returns false if it could not.
    bool MakeReadOnly() const;

private:
    std::string path_;
    std::string refused_;
};

} // namespace zandrel::test
