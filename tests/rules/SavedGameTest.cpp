#include "tests/rules/BoardText.h"
#include "rules/FileIO.h"
#include "tests/rules/RecordingPresentation.h"
#include "rules/SavedGame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;

class SavedGameFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("zandrel-saved-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    static std::vector<unsigned char> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // The first level-1 board of a new game: no run, moves open.
    static GameState PlayableRecord() {
        RecordedGame game;
        game.Live.SetNewGameValues();
        game.Live.StartLevel();
        return game.Live.State;
    }

    fs::path dir_;
};

TEST_F(SavedGameFile, BytesAfterFirstSwapOfLevelOne) {
    RecordedGame game;
    game.Live.State = PlayableRecord();
    game.Live.State.Score = 30;
    game.Live.State.Seed = 10200;
    game.Live.State.Disposed = 3;
    game.Live.GaugeProgress = 1;
    const std::string path = PathOf("first.zdl");
    WriteSavedGame(path, game.Live.RecordForSave());

    const auto bytes = Bytes(path);
    ASSERT_EQ(bytes.size(), 88u);
    const std::vector<unsigned char> tail(bytes.begin() + 64, bytes.begin() + 86);
    const std::vector<unsigned char> expected = {0x01, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00,
                                                 0x05, 0x03, 0x00, 0x00, 0xD8, 0x27, 0x00, 0x00,
                                                 0x03, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(std::vector<unsigned char>(tail.begin(), tail.begin() + 21), expected);
    EXPECT_EQ(std::memcmp(bytes.data(), game.Live.State.Board.data(), 64), 0);
}

TEST_F(SavedGameFile, SaveReplacesALongerFileAndKeepsPaddingAsRead) {
    const std::string path = PathOf("game.zdl");
    WriteBytes(path, std::vector<unsigned char>(500, 0x41));
    GameState record = PlayableRecord();
    record.Padding66[0] = 0xAB;
    record.Padding85[2] = 0xCD;
    WriteSavedGame(path, record);
    EXPECT_EQ(fs::file_size(path), 88u);

    const GameState back = ReadSavedGame(path);
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0);
    EXPECT_EQ(back.Padding66[0], 0xAB);
    EXPECT_EQ(back.Padding85[2], 0xCD);
}

TEST_F(SavedGameFile, LongerFileReadsItsFirst88Bytes) {
    const GameState record = PlayableRecord();
    std::vector<unsigned char> bytes(100, 0xEE);
    std::memcpy(bytes.data(), &record, sizeof record);
    const std::string path = PathOf("long.zdl");
    WriteBytes(path, bytes);
    const GameState back = ReadSavedGame(path);
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0);
}

TEST_F(SavedGameFile, FileErrors) {
    const std::string shortPath = PathOf("short.zdl");
    WriteBytes(shortPath, std::vector<unsigned char>(87, 1));
    fs::create_directories(PathOf("folder.zdl"));

    const std::vector<std::pair<std::string, std::string>> cases = {
        {PathOf("missing.zdl"), "File not found"},
        {shortPath, "Read beyond end of file"},
        {PathOf("folder.zdl"), "File access denied (it is a folder)"},
    };
    for (const auto& [path, message] : cases) {
        try {
            ReadSavedGame(path);
            ADD_FAILURE() << path << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), message) << path;
        }
    }
}

TEST_F(SavedGameFile, FailedWriteLeavesThePreviousFile) {
    // Writing over a folder fails; writing into a missing folder fails; the
    // old saved game next to them is untouched and no temporary file stays.
    const std::string kept = PathOf("kept.zdl");
    const GameState record = PlayableRecord();
    WriteSavedGame(kept, record);
    const auto before = Bytes(kept);
    fs::create_directories(PathOf("folder.zdl"));
    EXPECT_THROW(WriteSavedGame(PathOf("folder.zdl"), record), FileError);
    EXPECT_THROW(WriteSavedGame(PathOf("no/such/folder.zdl"), record), FileError);
    EXPECT_EQ(Bytes(kept), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_))
        ++files;
    EXPECT_EQ(files, 2u) << "only kept.zdl and folder.zdl";
}

TEST(FileErrorText, PlatformMessages) {
    EXPECT_EQ(FileErrorText(ENOENT), "File not found");
    EXPECT_EQ(FileErrorText(EACCES), "File access denied");
    EXPECT_EQ(FileErrorText(ENOSPC), "Disk full");
}

TEST_F(SavedGameFile, RefusesRecordsNoNormalGameHolds) {
    const std::vector<std::pair<std::string, std::function<void(GameState&)>>> faults = {
        {"level 0", [](GameState& s) { s.Level = 0; }},
        {"level 256", [](GameState& s) { s.Level = 256; }},
        {"4 kinds", [](GameState& s) { s.ItemKinds = 4; }},
        {"9 kinds", [](GameState& s) { s.ItemKinds = 9; }},
        // Level 3 would add a ninth kind that has no picture.
        {"8 kinds on level 1", [](GameState& s) { s.ItemKinds = 8; }},
        {"6 kinds on level 2", [](GameState& s) { s.Level = 2; s.ItemKinds = 6; }},
        {"5 kinds on level 9", [](GameState& s) { s.Level = 9; }},
        {"4 hints", [](GameState& s) { s.HintsLeft = 4; }},
        {"tricky 33", [](GameState& s) { s.TrickyCount = 33; }},
        {"progress 20", [](GameState& s) { s.Progress = 20; }},
        {"empty cell", [](GameState& s) { At(s.Board, 4, 4) = 0; }},
        {"kind above ItemKinds", [](GameState& s) { At(s.Board, 4, 4) = 6; }},
        {"marked cell", [](GameState& s) { At(s.Board, 4, 4) = 17; }},
        {"a run", [](GameState& s) { At(s.Board, 1, 1) = At(s.Board, 1, 2) = At(s.Board, 1, 3) = 2; }},
        {"no move", [](GameState& s) {
             s.Board = BoardFrom({"12341234", "23412341", "34123412", "41234123", "12341234",
                                  "23412341", "34123412", "41234123"});
         }},
    };
    for (const auto& [name, fault] : faults) {
        GameState record = PlayableRecord();
        fault(record);
        const std::string path = PathOf("bad.zdl");
        std::vector<unsigned char> bytes(sizeof record);
        std::memcpy(bytes.data(), &record, sizeof record);
        WriteBytes(path, bytes);
        try {
            ReadSavedGame(path);
            ADD_FAILURE() << name << " was accepted";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), "\"" + path + "\" is not a saved game.") << name;
        }
    }
    // The untouched record is accepted, with Progress up to 19.
    GameState good = PlayableRecord();
    good.Progress = 19;
    WriteSavedGame(PathOf("good.zdl"), good);
    EXPECT_NO_THROW(ReadSavedGame(PathOf("good.zdl")));
    // Each level's own kinds and every hint count up to 3 are accepted.
    const std::pair<std::uint16_t, std::uint8_t> kindsOfLevel[] = {
        {2, 5}, {3, 6}, {5, 6}, {6, 7}, {8, 7}, {9, 8}, {255, 8}};
    for (const auto& [level, kinds] : kindsOfLevel)
        for (std::uint8_t hints = 0; hints <= 3; ++hints) {
            GameState record = good;
            record.Level = level;
            record.ItemKinds = kinds;
            record.HintsLeft = hints;
            EXPECT_TRUE(IsPlayableRecord(record)) << "level " << level << ", hints " << int(hints);
        }
}

} // namespace
} // namespace zandrel::test
