/*
 * Fixes what StartLevel does to the record, the board and the presentation. The StartLevel tests
 * put a game at a chosen record, start a level and then read the state or the recorder's log.
 * StartLevel raises the level by one and sets the seed from the new number, so a new game repeats
 * its first board and an exact board can be expected. A separate test covers the filling of a
 * single cell, which must not complete a run.
 */
#include "tests/rules/BoardText.h"
#include "tests/rules/Position.h"
#include "tests/rules/RecordingPresentation.h"
#include "rules/Runs.h"

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

// 10100 is the seed of level 1, from 1 * 100 + 10000. A bound of 0 is allowed and gives 0.
TEST(GameRandom, FirstDrawOfLevelOneSeed) {
    GameRandom random;
    random.Reseed(10100);
    EXPECT_EQ(random.RandomBelow(5), 4u);
    EXPECT_EQ(random.RandomBelow(0), 0u);
}

TEST(StartLevel, NewGameMakesTheKnownFirstBoard) {
    RecordedGame game;
    StartFirstLevel(game.Live);
    const GameState& s = game.Live.State();
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(s.Seed, 10100);
    EXPECT_EQ(s.ItemKinds, 5);
    EXPECT_EQ(s.TrickyCount, 0);
    EXPECT_EQ(s.HintsLeft, 3);
    EXPECT_EQ(s.Disposed, 0);
    EXPECT_TRUE(game.Live.Playing());
    EXPECT_FALSE(game.Live.CanUndo());
    // One string per row, one digit per item kind. A change in the generator, in the number of
    // draws or in the order of filling can show up here as a different board.
    const std::array<std::string, 8> expected = {"54243441", "31553131", "44221432",
                                                 "52453143", "22122455", "24341544",
                                                 "42355242", "52141332"};
    EXPECT_EQ(RowsOf(s.Board), expected);
    EXPECT_EQ(game.View.Only("message"), std::vector<std::string>{"message Prepare for Level I."});
}

TEST(StartLevel, TwoNewGamesInARowGiveTheSameBoard) {
    RecordedGame first;
    StartFirstLevel(first.Live);
    RecordedGame second;
    StartFirstLevel(second.Live);
    EXPECT_EQ(first.Live.State().Board, second.Live.State().Board);
}

TEST(StartLevel, OrderOfEffects) {
    RecordedGame game;
    StartFirstLevel(game.Live);
    const auto& log = game.View.Log;
    // Stops the test when the log is too short, because the fixed indexes below would read past
    // its end.
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], SoundEvent(Sound::LevelStart));
    EXPECT_EQ(log[1], "message Prepare for Level I.");
    EXPECT_EQ(log[2], "gauge 0");
    EXPECT_EQ(log[3], "controls");
    EXPECT_EQ(log[4], "board on");
    EXPECT_TRUE(log[5].starts_with("cell ")) << "then the board is drawn";
    // The closing events are counted from the end, so the number of cell events before them does
    // not matter.
    EXPECT_EQ(log[log.size() - 3], "controls") << "the new board's moves are counted";
    EXPECT_EQ(log[log.size() - 2], "background");
    EXPECT_EQ(log.back(), "music");
}

TEST(StartLevel, OptionsOffSilenceSoundMusicAndBackground) {
    RecordedGame game;
    game.View.SoundOn = game.View.MusicOn = game.View.BackgroundOn = false;
    StartFirstLevel(game.Live);
    EXPECT_TRUE(game.View.Only("sound").empty());
    EXPECT_TRUE(game.View.Only("music").empty());
    EXPECT_TRUE(game.View.Only("background").empty());
}

// The record before StartLevel and what the next level must have: a levelBefore of 2 tests the
// start of level 3.
struct ScheduleCase {
    std::uint16_t levelBefore;
    std::uint8_t kindsBefore;
    std::uint8_t trickyBefore;
    std::uint8_t kindsAfter;
    std::uint8_t trickyAfter;
    const char* announcement;
};

TEST(StartLevel, ScheduleAndAnnouncements) {
    // Changes fall on levels divisible by 3. Levels 3, 6 and 9 each add a kind until there are 8;
    // from level 12 on a tricky attack is added instead, up to 32, so level 105 goes from 31 to 32
    // and level 108 stays there. The new item is announced once, but the tricky warning returns on
    // levels without a change, as level 14 shows.
    const std::vector<ScheduleCase> cases = {
        {2, 5, 0, 6, 0, "Prepare for Level III.\r\rWarning: New item has arrived!"},
        {3, 6, 0, 6, 0, "Prepare for Level IV."},
        {5, 6, 0, 7, 0, "Prepare for Level VI.\r\rWarning: New item has arrived!"},
        {8, 7, 0, 8, 0, "Prepare for Level IX.\r\rWarning: New item has arrived!"},
        {9, 8, 0, 8, 0, "Prepare for Level X."},
        {11, 8, 0, 8, 1, "Prepare for Level XII.\r\rWarning: 1 tricky attacks."},
        {13, 8, 1, 8, 1, "Prepare for Level XIV.\r\rWarning: 1 tricky attacks."},
        {14, 8, 1, 8, 2, "Prepare for Level XV.\r\rWarning: 2 tricky attacks."},
        {104, 8, 31, 8, 32, "Prepare for Level CV.\r\rWarning: 32 tricky attacks."},
        {107, 8, 32, 8, 32, "Prepare for Level CVIII.\r\rWarning: 32 tricky attacks."},
    };
    for (const auto& c : cases) {
        RecordedGame game;
        ChangeRecord(game.Live, [&](GameState& record) {
            record.Level = c.levelBefore;
            record.ItemKinds = c.kindsBefore;
            record.TrickyCount = c.trickyBefore;
        });
        game.Live.StartLevel();
        const GameState& s = game.Live.State();
        EXPECT_EQ(s.ItemKinds, c.kindsAfter) << "level " << c.levelBefore + 1;
        EXPECT_EQ(s.TrickyCount, c.trickyAfter) << "level " << c.levelBefore + 1;
        EXPECT_EQ(s.Seed, (c.levelBefore + 1) * 100 + 10000);
        EXPECT_EQ(game.View.Only("message"),
                  std::vector<std::string>{std::string("message ") + c.announcement});
    }
}

TEST(StartLevel, EveryLevelOfANormalGameIsPlayable) {
    RecordedGame game;
    ChangeRecord(game.Live, [](GameState& record) { SetNewGameValues(record); });
    // One game runs through all the levels, so kinds and tricky attacks build up by the schedule
    // instead of being set for each level.
    for (int level = 1; level <= 255; ++level) {
        game.Live.ClearBoard();
        game.Live.StartLevel();
        const GameState& s = game.Live.State();
        ASSERT_EQ(s.Level, level);
        ASSERT_FALSE(BoardHasRun(s.Board)) << "level " << level;
        ASSERT_GT(CountMoves(s.Board, nullptr), 0) << "level " << level;
        ASSERT_FALSE(game.Live.Possibilities().empty());
        for (std::uint8_t code : s.Board)
            ASSERT_TRUE(code >= 1 && code <= s.ItemKinds) << "level " << level;
    }
    EXPECT_EQ(game.Live.State().ItemKinds, 8);
    EXPECT_EQ(game.Live.State().TrickyCount, 32);
}

TEST(FillCell, NeverMakesARunAgainstItsNeighbours) {
    RecordedGame game;
    GameState record;
    record.ItemKinds = 5;
    // Cell (1,3) is the gap under test: a 1 would join the pair on its left, a 2 the pair on its
    // right and a 3 the two cells below. Of the five kinds only 4 and 5 remain.
    record.Board = BoardFrom({"11022000", "00000000", "00000000", "00000000", "00000000",
                              "00000000", "00000000", "00000000"});
    At(record.Board, 2, 3) = 3;
    At(record.Board, 3, 3) = 3;
    GameRandom random;
    random.Reseed(1234);
    game.Live.SetPosition(record, random);
    // A draw that ignored the neighbours would give 1, 2 or 3 about three times in five, so 200
    // repeats would hardly miss it.
    for (int i = 0; i < 200; ++i) {
        game.Live.FillCell(1, 3);
        const auto code = At(game.Live.State().Board, 1, 3);
        ASSERT_NE(code, 1);
        ASSERT_NE(code, 2);
        ASSERT_NE(code, 3);
    }
}

} // namespace
} // namespace zandrel::test
