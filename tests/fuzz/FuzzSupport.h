#pragma once
// What the fuzz targets share: a scratch file of the process's own that the
// readers under test open by path, and the way a target reports a broken
// promise (a crash libFuzzer records with the input that caused it).

#include <cstddef>
#include <cstdint>
#include <string>

namespace zandrel::fuzz {

// A file in the temporary folder, named after the process, removed at exit.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Path() const { return path_; }
    // Replaces the file's content with the bytes.
    void Write(const std::uint8_t* data, std::size_t size) const;

private:
    std::string path_;
};

// Prints what broke and aborts, so the input is kept as a crash.
[[noreturn]] void Broken(const std::string& what);

} // namespace zandrel::fuzz
