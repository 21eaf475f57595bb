#pragma once
// Things at a file's name that a reader must refuse at once, as a download
// unpacked from an archive or another program can leave them: a pipe
// (reading it would wait for ever), a device, a socket, a link to an endless
// device. Each is made at a path the test gives; a reader of a pipe that
// waits is set free after a while, so a fault fails the test instead of
// hanging it.

#include <gtest/gtest.h>

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace zandrel::test {

struct HostileKind {
    const char* Name;
    // Makes it at the path; false when this user cannot (a device needs root).
    std::function<bool(const std::string& path)> Make;
};

inline std::vector<HostileKind> HostileKinds() {
    return {
        {"a pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"a device",
         [](const std::string& path) {
             return ::mknod(path.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0; // as /dev/null
         }},
        {"a socket",
         [](const std::string& path) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (path.size() >= sizeof address.sun_path)
                 return false;
             path.copy(address.sun_path, path.size());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound =
                 fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             if (fd >= 0)
                 ::close(fd); // the socket's name stays
             return bound;
         }},
        {"a link to an endless device",
         [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
    };
}

// Runs `read` on the thing at `path`; a read that waits on a pipe is freed
// after two seconds by a writer that opens and closes it. Returns whether the
// read had to be freed.
inline bool ReadWaitedOnPipe(const std::string& path, const std::function<void()>& read) {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::atomic<bool> freed = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> held(lock);
        if (done.wait_for(held, std::chrono::seconds(2), [&] { return finished; }))
            return;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                freed = true;
                ::close(fd);
            }
        }
    });
    std::exception_ptr failure;
    try {
        read();
    } catch (...) {
        failure = std::current_exception(); // given on once the watchdog has ended
    }
    {
        const std::lock_guard<std::mutex> held(lock);
        finished = true;
    }
    done.notify_one();
    watchdog.join();
    if (failure)
        std::rethrow_exception(failure);
    return freed;
}

} // namespace zandrel::test
