/*
 * Gives a fuzz process paths of its own in the temporary folder and one way to stop with a
 * message. A scratch write that the stream reports as failed ends in the same abort as a failed
 * check.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zandrel::fuzz {

ScratchFile::ScratchFile(const std::string& name)
    : path_((std::filesystem::temp_directory_path() /
             ("zandrel-fuzz-" + std::to_string(::getpid()) + "-" + name))
                .string()) {}

ScratchFile::~ScratchFile() {
    std::error_code ignored;
    // Also removes a whole folder, should a target have made one at this path.
    std::filesystem::remove_all(path_, ignored);
}

void ScratchFile::Write(const std::uint8_t* data, std::size_t size) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        Broken("cannot write the scratch file " + path_);
}

void Broken(const std::string& what) {
    std::fprintf(stderr, "broken promise: %s\n", what.c_str());
    std::abort();
}

} // namespace zandrel::fuzz
