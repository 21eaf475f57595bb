// Saving a game, the high scores and the settings when the disk fails them:
// a full file system, a read-only folder, a folder where the file should be.
// Each reports the error and leaves what was there byte for byte. And a saved
// game loaded while another copy of the game saves over it gives one whole
// game.

#include "dialogs/HighScoreTable.h"
#include "dialogs/Settings.h"
#include "fileio/FileIO.h"
#include "rules/SavedGame.h"
#include "tests/faults/MountedFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <unistd.h>

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

GameState PlayableRecord() {
    GameState record;
    // Kinds 1..5 in a pattern with no run and a move at its top left.
    const std::uint8_t rows[2][8] = {{1, 2, 1, 3, 4, 5, 3, 4}, {2, 1, 3, 4, 5, 3, 4, 5}};
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column)
            At(record.Board, row, column) = static_cast<std::uint8_t>(
                (rows[(row - 1) % 2][column - 1] + (row - 1) / 2) % 5 + 1);
    record.Level = 4;
    record.Score = 2345;
    record.ItemKinds = 6;
    record.HintsLeft = 2;
    record.Seed = 10500;
    record.Progress = 7;
    return record;
}

// One of the game's own files: what a previous run left, and how the game writes it.
struct GameFile {
    const char* name;
    std::string previous;
    std::function<void(const fs::path&)> save;
};

std::vector<GameFile> GameFiles() {
    GameState record = PlayableRecord();
    std::string savedBefore(reinterpret_cast<const char*>(&record), sizeof record);
    record.Score += 1000;
    HighScoreTable table{};
    table[0] = MakeHighScoreEntry("Ada", 12, 99000, 45000.5);
    SettingsValues settings;
    settings.Left = 300;
    settings.FaceIndex = 2;
    return {
        {"SavedGame", savedBefore,
         [record](const fs::path& path) {
             const SavedGameBytes bytes = BytesOfSavedGame(record);
             WriteFileAtomically(path.string(), bytes.data(), bytes.size());
         }},
        {"HighScores", std::string(320, '\x55'),
         [table](const fs::path& path) {
             SaveHighScores(QString::fromStdString(path.string()), table);
         }},
        {"Settings", "[Other Program]\r\nKey=1\r\n\r\n[Zandrel Options]\r\nSound=0\r\n",
         [settings](const fs::path& path) {
             WriteSettings(QString::fromStdString(path.string()), "Zandrel 2.0", settings);
         }},
    };
}

enum class Fault { FullDisk, ReadOnly, FolderInTheWay };

struct FaultCase {
    Fault fault;
    const char* name;
    const char* message;
};

const FaultCase Faults[] = {
    {Fault::FullDisk, "FullDisk", "Disk full"},
    {Fault::ReadOnly, "ReadOnly", "File access denied"},
    {Fault::FolderInTheWay, "FolderInTheWay", "File access denied (it is a folder)"},
};

class WriteFault : public testing::TestWithParam<std::tuple<FaultCase, GameFile>> {};

TEST_P(WriteFault, ReportsTheErrorAndKeepsThePreviousFile) {
    const auto& [fault, file] = GetParam();
    const MountedFolder folder(256);
    if (!folder.Refused().empty())
        GTEST_SKIP() << folder.Refused();
    const fs::path target = fs::path(folder.Path()) / "target";
    if (fault.fault == Fault::FolderInTheWay) {
        fs::create_directory(target);
        Put(target / "inside", file.previous);
    } else {
        Put(target, file.previous);
    }
    ASSERT_TRUE(fault.fault != Fault::FullDisk || folder.FillUp());
    ASSERT_TRUE(fault.fault != Fault::ReadOnly || folder.MakeReadOnly());
    const auto before = std::distance(fs::directory_iterator(folder.Path()), {});

    try {
        file.save(target);
        FAIL() << "the write was reported as done";
    } catch (const FileError& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with(fault.message)) << error.what();
    }

    if (fault.fault == Fault::FolderInTheWay) {
        EXPECT_TRUE(fs::is_directory(target));
        EXPECT_EQ(Contents(target / "inside"), file.previous);
    } else {
        EXPECT_EQ(Contents(target), file.previous);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), before)
        << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Disk, WriteFault, testing::Combine(testing::ValuesIn(Faults), testing::ValuesIn(GameFiles())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// Another copy of the game saves over the saved game while this one loads
// it: each load gives exactly the game before or the game after, never a
// mix and never a refusal. (A program that cuts the file short in place can
// make the kernel hand a concurrent read zeroed bytes, which no reader can
// tell from a game; the game's own saves replace the file whole instead.)
TEST(SavedGameRead, SavedOverWhileReadGivesOneWholeGame) {
    const fs::path path = fs::temp_directory_path() / ("zandrel-race-" + std::to_string(::getpid()));
    const GameState before = PlayableRecord();
    GameState after = before;
    after.Score = 987654;
    after.Seed = 777;
    after.HintsLeft = 1;
    const SavedGameBytes beforeBytes = BytesOfSavedGame(before);
    const SavedGameBytes afterBytes = BytesOfSavedGame(after);
    WriteFileAtomically(path.string(), beforeBytes.data(), beforeBytes.size());

    int readBefore = 0;
    int readAfter = 0;
    int refused = 0;
    int mixed = 0;
    {
        std::jthread saver([&](const std::stop_token& stop) {
            for (bool second = true; !stop.stop_requested(); second = !second) {
                const SavedGameBytes& bytes = second ? afterBytes : beforeBytes;
                WriteFileAtomically(path.string(), bytes.data(), bytes.size());
            }
        });
        for (int read = 0; read < 3000 || readBefore == 0 || readAfter == 0; ++read) {
            std::optional<GameState> got;
            try {
                got = SavedGameFromBytes(ReadFilePrefix(path.string(), GameStateSize));
            } catch (const FileError&) {
                // counted as refused below
            }
            if (!got)
                ++refused;
            else if (std::memcmp(&*got, &before, sizeof before) == 0)
                ++readBefore;
            else if (std::memcmp(&*got, &after, sizeof after) == 0)
                ++readAfter;
            else
                ++mixed;
            if (read > 200000)
                break;
        }
    }
    fs::remove(path);
    EXPECT_EQ(refused, 0) << "a whole saved game was refused";
    EXPECT_EQ(mixed, 0) << "a mix of two games was read";
    EXPECT_GT(readBefore, 0);
    EXPECT_GT(readAfter, 0) << "the save never met a load; the test proved nothing";
}

} // namespace
} // namespace zandrel::test
