#pragma once
// An exclusive lock that two running copies of the game take before they
// read, change and write a file they share. It lives in a file of its own
// beside the guarded one: the guarded file is replaced by rename, so a lock
// on it would not outlast the first write.

#include <QString>

namespace zandrel::platform {

class FileLock {
public:
    // Waits until no other holder has it. Where no lock file can be made (a
    // read-only folder, something other than a regular file at its name)
    // nothing is locked, and writing will fail there anyway. The guarded
    // file's folder must exist: two first writers would otherwise each go
    // unlocked.
    explicit FileLock(const QString& guardedPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace zandrel::platform
