#pragma once
// Runs a check as another user, as the game would run for an ordinary
// player: a child process gives up root for that user and reports what it
// found wrong. Without root only the current user is at hand.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zandrel::test {

// Two ordinary users: the player, and someone else sharing a folder with them.
inline constexpr uid_t kPlayer = 65534;
inline constexpr uid_t kOtherUser = 65533;

// Runs `check` in a child process as `user` and returns what it found wrong
// (empty: nothing), or nothing when the process could not become that user.
inline std::optional<std::string> RunAsUser(uid_t user, const std::function<std::string()>& check) {
    constexpr int kCannotBecomeUser = 77;
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(kCannotBecomeUser);
        const std::string found = check();
        const ssize_t written = ::write(channel[1], found.data(), found.size());
        ::_exit(written == static_cast<ssize_t>(found.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string found;
    char chunk[512];
    for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        found.append(chunk, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotBecomeUser)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return found + " (the check ended abnormally)";
    return found;
}

// Runs `check` as an ordinary user: the player when this is root, else the
// current user in this process.
inline std::optional<std::string> AsOrdinaryUser(const std::function<std::string()>& check) {
    if (::geteuid() != 0)
        return check();
    return RunAsUser(kPlayer, check);
}

} // namespace zandrel::test
