#pragma once
// Whole-file reads and crash-safe writes for the game's own files (saved
// games, high scores, settings). A read takes regular files only, never
// waits on one (a pipe, a device) and stops at a bound. A write goes to a
// temporary file that only this write can have made, beside the target, and
// is renamed over it, so a failed write leaves the old file whole and nobody
// else's link can redirect it. Failures are FileError exceptions whose text a
// player can read.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandrel {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest file ReadWholeFile takes unless told otherwise.
inline constexpr std::size_t LargestFileRead = std::size_t{64} << 20;

// Reads the whole file; "File not found", "File access denied" and the like,
// "File too large" when it holds more than `largest` bytes.
std::vector<unsigned char> ReadWholeFile(const std::string& path,
                                         std::size_t largest = LargestFileRead);

// Reads the file's first `count` bytes at most: all of a shorter file.
std::vector<unsigned char> ReadFileUpTo(const std::string& path, std::size_t count);

// Reads exactly `count` bytes from the start of the file, or fails with
// "Read beyond end of file" when the file is shorter.
std::vector<unsigned char> ReadFilePrefix(const std::string& path, std::size_t count);

// Replaces the file with `bytes`, atomically; "Disk full" when space runs out.
// A link is followed to the file it names; the file keeps its mode. The
// temporary files of earlier writes in the same folder whose writer has gone
// (a game killed while it wrote) are removed first.
void WriteFileAtomically(const std::string& path, const void* bytes, std::size_t size);

// Fails as WriteFileAtomically would before it writes anything: the file is a
// folder or may not be written, or its folder takes no new file.
void CheckWritable(const std::string& path);

// The message for a failed system call on a file.
std::string FileErrorText(int error);

} // namespace zandrel
