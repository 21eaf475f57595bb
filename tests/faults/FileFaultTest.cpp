// Saving a game, the high scores and the settings when the disk fails them:
// a full file system, a read-only folder, a folder where the file should be.
// Each reports the error and leaves what was there byte for byte. And a saved
// game cut short while it is being read gives the game or an error, never
// half a game.

#include "dialogs/HighScoreTable.h"
#include "dialogs/Settings.h"
#include "fileio/FileIO.h"
#include "rules/SavedGame.h"
#include "tests/faults/MountedFolder.h"

#include <gtest/gtest.h>

#include <atomic>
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

// Another program cuts the saved game short and writes it again while the
// game reads it: each read gives the whole record or refuses the file.
TEST(SavedGameRead, CutShortWhileReadGivesTheGameOrAnError) {
    const fs::path path = fs::temp_directory_path() / ("zandrel-cut-" + std::to_string(::getpid()));
    const GameState record = PlayableRecord();
    const std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
    Put(path, bytes);

    std::atomic<bool> stop = false;
    std::thread cutter([&] {
        for (std::size_t keep = 0; !stop; keep = (keep + 29) % bytes.size()) {
            fs::resize_file(path, keep);
            std::ofstream(path, std::ios::binary | std::ios::in) << bytes;
        }
    });
    int whole = 0;
    int refused = 0;
    for (int read = 0; read < 3000 || whole == 0 || refused == 0; ++read) {
        try {
            const std::optional<GameState> got =
                SavedGameFromBytes(ReadFilePrefix(path.string(), GameStateSize));
            if (got) {
                ASSERT_EQ(std::memcmp(&*got, &record, sizeof record), 0) << "half a game was read";
            }
            ++(got ? whole : refused);
        } catch (const FileError&) {
            ++refused;
        }
        if (read > 200000)
            break;
    }
    stop = true;
    cutter.join();
    fs::remove(path);
    EXPECT_GT(whole, 0);
    EXPECT_GT(refused, 0) << "the cut never met a read; the test proved nothing";
}

} // namespace
} // namespace zandrel::test
