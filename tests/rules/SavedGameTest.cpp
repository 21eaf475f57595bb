/*
 * Checks how a game record becomes the 88 bytes of a saved game and is read back, and which
 * records are refused. The tests start from PlayableRecord, a real level 1 position, and alter a
 * few fields. BytesOf turns a record into bytes, and SavedGameFromBytes gives a record back or an
 * empty optional. Reading has three outcomes: a sound record returns byte for byte, a hint count
 * above three is replaced by zero, and other values out of range refuse the whole game.
 */
#include "rules/SavedGame.h"
#include "tests/rules/BoardText.h"
#include "tests/rules/Position.h"
#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <optional>

namespace zandrel::test {
namespace {

// The first level-1 board of a new game: no run, moves open.
GameState PlayableRecord() {
    // The new game gives level 1 with 5 kinds, and the fault table below relies on that: a 6 in a
    // cell is out of range, and raising the level alone to 9 makes the kinds wrong.
    RecordedGame game;
    StartFirstLevel(game.Live);
    return game.Live.State();
}

// Copies the fixed-size result into a vector, the form in which the tests compare bytes or cut
// them short.
std::vector<unsigned char> BytesOf(const GameState& record) {
    const SavedGameBytes bytes = BytesOfSavedGame(record);
    return {bytes.begin(), bytes.end()};
}

TEST(SavedGameBytes, AfterFirstSwapOfLevelOne) {
    RecordedGame game;
    GameState record = PlayableRecord();
    record.Score = 30;
    record.Seed = 10200;
    record.Disposed = 3;
    game.Live.SetPosition(record);
    // Progress comes from the gauge here, not from a field set above, and must arrive as the last
    // byte compared, at offset 84.
    game.Live.SetGauge(1);
    const std::vector<unsigned char> bytes = BytesOf(game.Live.RecordForSave());

    ASSERT_EQ(bytes.size(), 88u);
    const std::vector<unsigned char> tail(bytes.begin() + 64, bytes.begin() + 85);
    // Numbers are stored low byte first: the score 30 is 1E 00 00 00 at offset 68, and the seed
    // 10200 = 0x27D8 is D8 27 00 00 at offset 76. The two zeros after the level are padding.
    const std::vector<unsigned char> expected = {0x01, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00,
                                                 0x05, 0x03, 0x00, 0x00, 0xD8, 0x27, 0x00, 0x00,
                                                 0x03, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(std::memcmp(bytes.data(), game.Live.State().Board.data(), 64), 0);
}

TEST(SavedGameBytes, RoundTripKeepsPaddingAsRead) {
    GameState record = PlayableRecord();
    // Padding is a named part of the record, so values put there must survive and the memcmp over
    // the whole record covers them.
    record.Padding66[0] = 0xAB;
    record.Padding85[2] = 0xCD;
    const std::optional<GameState> back = SavedGameFromBytes(BytesOf(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::memcmp(&*back, &record, sizeof record), 0);
    EXPECT_EQ(back->Padding66[0], 0xAB);
    EXPECT_EQ(back->Padding85[2], 0xCD);
}

TEST(SavedGameBytes, LongerInputGivesItsFirst88BytesShorterNone) {
    const GameState record = PlayableRecord();
    // The 12 bytes after the record hold 0xEE and must have no effect.
    std::vector<unsigned char> bytes(100, 0xEE);
    std::memcpy(bytes.data(), &record, sizeof record);
    const std::optional<GameState> back = SavedGameFromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::memcmp(&*back, &record, sizeof record), 0);

    // One byte short of a record is already refused.
    bytes.resize(87);
    EXPECT_FALSE(SavedGameFromBytes(bytes));
}

TEST(SavedGameBytes, RefusesRecordsNoNormalGameHolds) {
    // Each entry spoils a sound record in one respect, so a refusal can be put down to that.
    // Several sit just past a limit accepted further down: level 256 against 255, progress 20
    // against 19.
    const std::vector<std::pair<std::string, std::function<void(GameState&)>>> faults = {
        {"level 0", [](GameState& s) { s.Level = 0; }},
        {"level 256", [](GameState& s) { s.Level = 256; }},
        {"4 kinds", [](GameState& s) { s.ItemKinds = 4; }},
        {"9 kinds", [](GameState& s) { s.ItemKinds = 9; }},
        // Level 3 would add a ninth kind that has no picture.
        {"8 kinds on level 1", [](GameState& s) { s.ItemKinds = 8; }},
        {"6 kinds on level 2", [](GameState& s) { s.Level = 2; s.ItemKinds = 6; }},
        {"5 kinds on level 9", [](GameState& s) { s.Level = 9; }},
        {"tricky 33", [](GameState& s) { s.TrickyCount = 33; }},
        {"progress 20", [](GameState& s) { s.Progress = 20; }},
        {"negative score", [](GameState& s) { s.Score = -1; }},
        {"score wrapped", [](GameState& s) { s.Score = std::numeric_limits<std::int32_t>::min(); }},
        {"negative items taken", [](GameState& s) { s.Disposed = -5; }},
        {"empty cell", [](GameState& s) { At(s.Board, 4, 4) = 0; }},
        {"kind above ItemKinds", [](GameState& s) { At(s.Board, 4, 4) = 6; }},
        {"marked cell", [](GameState& s) { At(s.Board, 4, 4) = 17; }},
        {"a run", [](GameState& s) { At(s.Board, 1, 1) = At(s.Board, 1, 2) = At(s.Board, 1, 3) = 2; }},
        {"no move", [](GameState& s) {
             // Kinds 1 to 4 are in range and there is no run, so what is left to refuse is that no
             // swap makes one.
             s.Board = BoardFrom({"12341234", "23412341", "34123412", "41234123", "12341234",
                                  "23412341", "34123412", "41234123"});
         }},
    };
    for (const auto& [name, fault] : faults) {
        // A fresh record each time, so that faults don't add up.
        GameState record = PlayableRecord();
        fault(record);
        EXPECT_FALSE(SavedGameFromBytes(BytesOf(record))) << name << " was accepted";
    }
    // The untouched record is accepted, with Progress up to 19.
    GameState good = PlayableRecord();
    good.Progress = 19;
    EXPECT_TRUE(SavedGameFromBytes(BytesOf(good)));
    // Each level's own kinds and every hint count up to 3 are accepted.
    const std::pair<std::uint16_t, std::uint8_t> kindsOfLevel[] = {
        {2, 5}, {3, 6}, {5, 6}, {6, 7}, {8, 7}, {9, 8}, {255, 8}};
    // The accepted pairs fit 5 kinds plus one for every three full levels, up to 8: level 8 gives
    // 5 + 2 = 7. The board keeps its kinds of 1 to 5, which stay in range as ItemKinds grows.
    for (const auto& [level, kinds] : kindsOfLevel)
        for (std::uint8_t hints = 0; hints <= 3; ++hints) {
            GameState record = good;
            record.Level = level;
            record.ItemKinds = kinds;
            record.HintsLeft = hints;
            EXPECT_TRUE(IsPlayableRecord(record)) << "level " << level << ", hints " << int(hints);
        }
}

// A hint counter that counted below zero wraps to 255 in the byte: such a
// game loads with no hints left; the rest of its record stays as stored.
TEST(SavedGameBytes, HintsAboveThreeLoadAsNone) {
    // Stored count first, then the count after loading; 3 and 4 lie on either side of the limit.
    const std::pair<std::uint8_t, std::uint8_t> hints[] = {
        {0, 0}, {3, 3}, {4, 0}, {200, 0}, {254, 0}, {255, 0}};
    for (const auto& [stored, loaded] : hints) {
        GameState record = PlayableRecord();
        record.HintsLeft = stored;
        const std::optional<GameState> back = SavedGameFromBytes(BytesOf(record));
        ASSERT_TRUE(back) << int(stored) << " hints refused";
        EXPECT_EQ(back->HintsLeft, loaded) << int(stored);
        // With the expected hint count put into the original, equal bytes prove that loading
        // changed nothing else.
        record.HintsLeft = loaded;
        EXPECT_EQ(std::memcmp(&*back, &record, sizeof record), 0) << int(stored);
    }
}

} // namespace
} // namespace zandrel::test
