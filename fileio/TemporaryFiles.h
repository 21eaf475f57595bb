#pragma once
// The names of the temporary files a write goes through. A name is hidden,
// carries the writer's process id and 64 random bits, so nobody can guess
// it beforehand, yet the game can tell its own stray files (left by a write
// that was killed) and whether their writer still runs:
//
//     .<target name>~zandrel-<process id>-<16 hex digits>

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace zandrel {

// A fresh name for a temporary file beside `targetName` (the file's name
// alone, no folder), written by this process.
std::string NewTemporaryName(std::string_view targetName);

// The process that wrote a temporary file of that name, or nothing when the
// name is not one of the game's.
std::optional<pid_t> TemporaryFileWriter(std::string_view name);

// Removes from the open folder the game's temporary files that are regular
// files of this user whose writer is no longer running. Nothing else is
// touched; a file that cannot be removed stays.
void RemoveStrayTemporaryFiles(int folder);

} // namespace zandrel
