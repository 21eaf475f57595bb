/*
 * Gives each test a directory named after the process, suite and test, so tests run in parallel
 * processes don't meet, and moves raw bytes in and out of files there.
 */
#pragma once
// A fresh folder per test for the files the game writes, removed afterwards.

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace zandrel::test {

class TempFolder {
public:
    TempFolder() {
        // The running test supplies the name, so an object can only be made while a test runs, for
        // instance as a fixture member.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("zandrel-dialogs-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                 "-" + info->name());
        // Clears what an aborted run with the same process number may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }
    QString QPathOf(const std::string& name) const { return QString::fromStdString(PathOf(name)); }

    static std::string Read(const std::string& path) {
        // Binary mode keeps CR and LF as they are, which the byte comparisons need. A missing file
        // reads as empty.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

private:
    std::filesystem::path path_;
};

} // namespace zandrel::test
