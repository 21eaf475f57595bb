#pragma once
// The names of the temporary files a write goes through. A name is hidden,
// carries the writer's machine and process id and 64 random bits, so nobody
// can guess it beforehand, yet the game can tell its own stray files (left
// by a write that was killed) and whether their writer still runs: a
// process of this machine, looked up; one of another machine sharing the
// folder (a home on a network file system) always counts as running.
//
//     .<target name>~zandrel-<host name>-<process id>-<16 hex digits>

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace zandrel {

// A fresh name for a temporary file beside `targetName` (the file's name
// alone, no folder), written by this process.
std::string NewTemporaryName(std::string_view targetName);

// Who wrote a temporary file of that name.
struct TemporaryFileWriter {
    std::string Host;
    pid_t Process = 0;
};

// The writer a name tells, or nothing when the name is not one of the game's.
std::optional<TemporaryFileWriter> WriterOfTemporaryFile(std::string_view name);

// This machine's name as temporary names carry it: letters, digits, '.' and
// '-' (anything else as '_'), at most 64 of them.
std::string TemporaryNameHost();

// Removes from the open folder the game's temporary files that are regular
// files of this user whose writer is no longer running. Nothing else is
// touched; a file that cannot be removed stays.
void RemoveStrayTemporaryFiles(int folder);

} // namespace zandrel
