// The high-score file and the settings file as hostile input: whatever
// stands at their names, the game reads at once, reads no more than it
// needs, and never writes over what is not its own.

#include "dialogs/HighScoreTable.h"
#include "fileio/FileIO.h"
#include "platform/IniFile.h"
#include "tests/dialogs/TempFolder.h"
#include "tests/fileio/HostileFiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;

const std::string NotAFile = "File access denied (it is not an ordinary file)";

// Makes a file of `size` bytes without writing them (holes read as zeros).
void MakeSparseFile(const std::string& path, off_t size, const std::string& start = {}) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, start.data(), start.size()), static_cast<ssize_t>(start.size()));
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

struct FileIdentity {
    dev_t Device;
    ino_t Inode;
    off_t Size;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return {info.st_dev, info.st_ino, info.st_size};
}

TEST(HostileFilesTest, WhatIsNoFileIsRefusedAtOnceAndLeftAlone) {
    for (const HostileKind& kind : HostileKinds()) {
        const TempFolder folder;
        const std::string scores = folder.PathOf("Zandrel.zsc");
        const std::string settings = folder.PathOf("Kestrum.ini");
        if (!kind.Make(scores) || !kind.Make(settings))
            continue; // a device takes root (and a system that lets it make one)
        const FileIdentity before = IdentityOf(settings);

        HighScoreTable table{};
        table[0] = MakeHighScoreEntry("Ann", 3, 900, 46000.0);
        std::string scoresError;
        const bool scoresWaited = ReadWaitedOnPipe(scores, [&] {
            try {
                LoadHighScores(QFile::decodeName(scores.c_str()), table);
            } catch (const FileError& error) {
                scoresError = error.what();
            }
        });
        EXPECT_FALSE(scoresWaited) << kind.Name << ": the high scores waited on it";
        EXPECT_EQ(scoresError, NotAFile) << kind.Name;
        EXPECT_EQ(table[0].Name(), "Ann") << kind.Name << ": the table in memory stays";

        std::string settingsError;
        const bool settingsWaited = ReadWaitedOnPipe(settings, [&] {
            platform::IniFile file(settings);
            EXPECT_EQ(file.ReadString("Zandrel Options", "Sound"), std::nullopt) << kind.Name;
            file.WriteString("Zandrel Options", "Sound", "1");
            try {
                file.Save();
            } catch (const FileError& error) {
                settingsError = error.what();
            }
        });
        EXPECT_FALSE(settingsWaited) << kind.Name << ": the settings waited on it";
        EXPECT_EQ(settingsError, NotAFile) << kind.Name;
        EXPECT_EQ(IdentityOf(settings), before) << kind.Name << ": it stays as it was";
    }
}

// A high-score file that goes on far past its ten places is read no further
// than them: the table loads, however large the rest.
TEST(HostileFilesTest, AnOverlongHighScoreFileGivesItsTable) {
    const TempFolder folder;
    const QString path = folder.QPathOf("Zandrel.zsc");
    HighScoreTable stored{};
    stored[0] = MakeHighScoreEntry("Ann", 3, 900, 46000.0);
    SaveHighScores(path, stored);
    std::string first = TempFolder::Read(path.toStdString());
    MakeSparseFile(path.toStdString(), off_t{64} << 30, first); // 64 GiB, nearly all holes
    HighScoreTable table{};
    LoadHighScores(path, table);
    EXPECT_EQ(table[0].Name(), "Ann");
    EXPECT_EQ(table[0].Score, 900);
}

// A settings file above 16 MiB is no settings file of ours: nothing is read
// from it, and saving reports it and leaves it as it is.
TEST(HostileFilesTest, AnOverlargeSettingsFileIsReportedAndKept) {
    const TempFolder folder;
    const std::string path = folder.PathOf("Kestrum.ini");
    MakeSparseFile(path, (off_t{16} << 20) + 1, "[Zandrel Options]\nSound=0\n");
    const FileIdentity before = IdentityOf(path);
    platform::IniFile file(path);
    EXPECT_EQ(file.ReadString("Zandrel Options", "Sound"), std::nullopt);
    file.WriteString("Zandrel Options", "Sound", "1");
    try {
        file.Save();
        ADD_FAILURE() << "the file was written over";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "File too large");
    }
    EXPECT_EQ(IdentityOf(path), before);

    // One byte less is still a settings file.
    MakeSparseFile(path, off_t{16} << 20, "[Zandrel Options]\nSound=0\n");
    EXPECT_EQ(platform::IniFile(path).ReadString("Zandrel Options", "Sound"), "0");
}

// 100,000 copies of the game's section (another program's section between
// them) are erased as one: the file keeps the other program's lines and one
// section of the game's. How long it takes is measured in the benchmarks.
TEST(HostileFilesTest, ManyDuplicateSectionsAreErasedTogether) {
    const TempFolder folder;
    const std::string path = folder.PathOf("Kestrum.ini");
    std::string text;
    for (int copy = 0; copy < 100000; ++copy) {
        text += "[Zandrel Options]\nSound=0\n";
        if (copy == 50000)
            text += "[Other Program]\nkey=kept\n";
    }
    TempFolder::Write(path, text);
    platform::IniFile file(path);
    file.EraseSection("zandrel options");
    file.WriteString("Zandrel Options", "Sound", "1");
    file.Save();
    EXPECT_EQ(TempFolder::Read(path), "[Other Program]\nkey=kept\n\n[Zandrel Options]\nSound=1\n");
}

} // namespace
} // namespace zandrel::test
