/*
 * Checks the atomic write, the whole and the prefix read and the error texts against real files on
 * disk. Each fixture test works in a folder made before it and removed with its contents after it.
 * Write goes through the code under test while Bytes reads with a plain stream, so what was
 * written is judged without relying on the project's own readers.
 */
#include "fileio/FileIO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;

class FileIO : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run in parallel processes out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("zandrel-fileio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    static std::vector<unsigned char> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& path, const std::vector<unsigned char>& bytes) {
        WriteFileAtomically(path, bytes.data(), bytes.size());
    }

    fs::path dir_;
};

TEST_F(FileIO, WriteReplacesALongerFileAndReadsGiveItBack) {
    const std::string path = PathOf("game.zdl");
    // The second write has 5 bytes against these 500, so writing in place without truncating would
    // leave 495 old bytes for the comparisons to find.
    Write(path, std::vector<unsigned char>(500, 0x41));
    const std::vector<unsigned char> bytes = {1, 0, 2, 0xFF, 3};
    Write(path, bytes);
    EXPECT_EQ(Bytes(path), bytes);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_EQ(ReadFilePrefix(path, 3), std::vector<unsigned char>(bytes.begin(), bytes.begin() + 3));
}

TEST_F(FileIO, ReadErrors) {
    const std::string shortPath = PathOf("short.zdl");
    // One byte short of the 88 asked for below, the longest file that must still fail.
    Write(shortPath, std::vector<unsigned char>(87, 1));
    fs::create_directories(PathOf("folder.zdl"));

    const std::vector<std::pair<std::string, std::string>> cases = {
        {PathOf("missing.zdl"), "File not found"},
        {shortPath, "Read beyond end of file"},
        {PathOf("folder.zdl"), "File access denied (it is a folder)"},
    };
    for (const auto& [path, message] : cases) {
        try {
            ReadFilePrefix(path, 88);
            ADD_FAILURE() << path << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), message) << path;
        }
    }
}

TEST_F(FileIO, FailedWriteLeavesThePreviousFile) {
    // Writing over a folder fails; writing into a missing folder fails; the
    // old file next to them is untouched and no temporary file stays.
    const std::string kept = PathOf("kept.zdl");
    const std::vector<unsigned char> bytes(88, 7);
    Write(kept, bytes);
    fs::create_directories(PathOf("folder.zdl"));
    EXPECT_THROW(Write(PathOf("folder.zdl"), bytes), FileError);
    EXPECT_THROW(Write(PathOf("no/such/folder.zdl"), bytes), FileError);
    EXPECT_EQ(Bytes(kept), bytes);
    // The iterator does not descend into folders, so one temporary file left beside the two
    // targets would make the count 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2) << "only kept.zdl and folder.zdl";
}

TEST(FileErrorText, PlatformMessages) {
    EXPECT_EQ(FileErrorText(ENOENT), "File not found");
    EXPECT_EQ(FileErrorText(EACCES), "File access denied");
    EXPECT_EQ(FileErrorText(ENOSPC), "Disk full");
}

} // namespace
} // namespace zandrel::test
