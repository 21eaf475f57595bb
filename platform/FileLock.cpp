/*
 * Holds an exclusive flock on the ".lock" file from construction to destruction; a failure leaves
 * fd_ at -1 and is not reported.
 */
#include "platform/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zandrel::platform {

FileLock::FileLock(const QString& guardedPath) {
    const QByteArray path = QFile::encodeName(guardedPath + ".lock");
    // O_CLOEXEC keeps programs started meanwhile from inheriting the descriptor, which would hold
    // the lock after this object closes it.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_); // closing lets the lock go
}

} // namespace zandrel::platform
