#pragma once
// Whole-file reads and crash-safe writes for the game's own files (saved
// games, high scores, settings). A write goes to a temporary file beside the
// target and is renamed over it, so a failed write leaves the old file whole.
// Failures are FileError exceptions whose text a player can read.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandrel {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the whole file; "File not found", "File access denied" and the like.
std::vector<unsigned char> ReadWholeFile(const std::string& path);

// Reads exactly `count` bytes from the start of the file, or fails with
// "Read beyond end of file" when the file is shorter.
std::vector<unsigned char> ReadFilePrefix(const std::string& path, std::size_t count);

// Replaces the file with `bytes`, atomically; "Disk full" when space runs out.
void WriteFileAtomically(const std::string& path, const void* bytes, std::size_t size);

// The message for a failed system call on a file.
std::string FileErrorText(int error);

} // namespace zandrel
