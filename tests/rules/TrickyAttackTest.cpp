/*
 * Runs the tricky attacks on a level-15 board from chosen generator states and reads their effect
 * from the board and from View.Log, where the recording presentation keeps its events as strings
 * in call order. TrickyAttack makes a draw below 3: 0 does nothing, 1 leads to TrickyChange and 2
 * to TrickySwap, and both of these are also called directly. TrickyCount sets how many cells are
 * picked or how many swaps are made. Either attack is expected to leave a board without a run that
 * still offers a move.
 */
#include "tests/rules/BoardText.h"
#include "tests/rules/Position.h"
#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

#include <set>

namespace zandrel::test {
namespace {

// A game on the first board of level 15 (eight kinds), tags in step.
struct TrickyGame {
    RecordedGame game;
    // StartLevel moves on to the next level, so the record is set to 14 to reach 15. The tricky
    // count is written after it, so that the attack runs with the test's own value, and the log is
    // emptied last, so that its first entry comes from the attack.
    explicit TrickyGame(std::uint8_t trickyCount) {
        ChangeRecord(game.Live, [](GameState& record) {
            SetNewGameValues(record);
            record.Level = 14;
            record.ItemKinds = 8;
        });
        game.Live.StartLevel();
        ChangeRecord(game.Live, [&](GameState& record) { record.TrickyCount = trickyCount; });
        game.View.Log.clear();
    }
    // Seeds the generator so that its next draw below `n` is `wanted`.
    void SeedForFirstDraw(std::uint32_t n, std::uint32_t wanted) {
        // Tries seeds from 0 upward on a separate generator and gives the game the first one that
        // fits, so the game's own state is not used up by the search. Call it right before the
        // attack with the same `n` the attack draws with: a draw in between would shift the
        // sequence.
        for (std::uint32_t seed = 0;; ++seed) {
            GameRandom probe;
            probe.RandomState = seed;
            if (probe.RandomBelow(n) == wanted) {
                SetRandomState(game.Live, seed);
                return;
            }
        }
    }
};

TEST(TrickyAttack, ADrawOfZeroDoesNothing) {
    TrickyGame t(3);
    const TBoard before = t.game.Live.State().Board;
    t.SeedForFirstDraw(3, 0);
    t.game.Live.TrickyAttack();
    // Not even a sound or a status line may appear when the attack is skipped.
    EXPECT_TRUE(t.game.View.Log.empty());
    EXPECT_EQ(t.game.Live.State().Board, before);
}

TEST(TrickyAttack, DrawsOneAndTwoChooseChangeAndSwap) {
    TrickyGame change(1);
    change.SeedForFirstDraw(3, 1);
    change.game.Live.TrickyAttack();
    // The two attacks are told apart by their first event: a change opens with its sound, a swap
    // with its status line.
    EXPECT_EQ(change.game.View.Log.front(), SoundEvent(Sound::TrickyChange));
    TrickyGame swap(1);
    swap.SeedForFirstDraw(3, 2);
    swap.game.Live.TrickyAttack();
    EXPECT_EQ(swap.game.View.Log.front(), "status Tricky Swap");
}

TEST(TrickyChange, OnePickHighlightsPausesAndReplacesByAnotherKind) {
    // The factor spreads the 30 starting states far apart, and each one gets a new game.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        TrickyGame t(1);
        SetRandomState(t.game.Live, seed * 7919);
        const TBoard before = t.game.Live.State().Board;
        t.game.Live.TrickyChange();
        const auto& log = t.game.View.Log;
        ASSERT_GE(log.size(), 7u);
        EXPECT_EQ(log[0], SoundEvent(Sound::TrickyChange));
        EXPECT_EQ(log[1], "status Tricky Change");
        ASSERT_TRUE(log[2].starts_with("cell "));
        // "cell " takes five characters, so the row digit is at index 5 and the column digit at 6;
        // both run from 1 to 8 and need one digit each. "cell 34=13" would be row 3, column 4
        // showing kind 5 highlighted, as 5 + 8 = 13.
        const int row = log[2][5] - '0';
        const int column = log[2][6] - '0';
        const int oldKind = At(before, row, column);
        EXPECT_EQ(log[2], "cell " + std::to_string(row * 10 + column) + "=" +
                              std::to_string(oldKind + 8));
        EXPECT_EQ(log[3], "pause 1500");
        ASSERT_TRUE(log[4].starts_with("cell " + std::to_string(row * 10 + column) + "="));
        EXPECT_NE(At(t.game.Live.State().Board, row, column), oldKind) << "seed " << seed;
        EXPECT_EQ(log[5], "pause 1500");
        EXPECT_EQ(log.back(), "status Gotcha!");
        EXPECT_FALSE(BoardHasRun(t.game.Live.State().Board));
        EXPECT_FALSE(t.game.Live.Possibilities().empty());
        EXPECT_EQ(t.game.View.Only("sound").size(), 1u);
    }
}

TEST(TrickyChange, ACellPickedTwiceShowsTheMarkedPicture) {
    // Find a generator state whose first two picks are the same cell.
    TrickyGame t(2);
    // The initializers run from left to right, so the draws are row, column, row, column, the
    // order in which the attack must make its picks for the cell to repeat. About one state in 64
    // fits.
    for (std::uint32_t seed = 0;; ++seed) {
        GameRandom probe;
        probe.RandomState = seed;
        const auto r1 = probe.RandomBelow(8), c1 = probe.RandomBelow(8);
        const auto r2 = probe.RandomBelow(8), c2 = probe.RandomBelow(8);
        if (r1 == r2 && c1 == c2) {
            SetRandomState(t.game.Live, seed);
            break;
        }
    }
    const TBoard before = t.game.Live.State().Board;
    t.game.Live.TrickyChange();
    const auto cells = t.game.View.Only("cell");
    // Two highlights and at least one replacement are needed before the entries are read by index.
    ASSERT_GE(cells.size(), 3u);
    const std::string cell = cells[0].substr(5, 2);
    const int kind = At(before, cell[0] - '0', cell[1] - '0');
    // The second pick of a cell adds 8 again: kind 5 shows as 13 first and then as 21, the marked
    // picture.
    EXPECT_EQ(cells[0], "cell " + cell + "=" + std::to_string(kind + 8));
    EXPECT_EQ(cells[1], "cell " + cell + "=" + std::to_string(kind + 16));
    EXPECT_EQ(t.game.View.Only("sound").size(), 1u);
    EXPECT_FALSE(BoardHasRun(t.game.Live.State().Board));
}

TEST(TrickySwap, NeverMakesARunNorRepeatsADirectedPair) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        TrickyGame t(32);
        SetRandomState(t.game.Live, seed * 104729);
        const std::int32_t score = t.game.Live.State().Score;
        t.game.Live.TrickySwap();
        // Each swap flashes its two cells (code + 16) in order: cell 1, cell 2.
        std::vector<std::string> flashes;
        // In "cell 34=21" the code starts at index 8. Flashes are the codes above 16; the plain
        // codes drawn after a swap are skipped.
        for (const std::string& event : t.game.View.Only("cell"))
            if (std::stoi(event.substr(8)) > 16)
                flashes.push_back(event.substr(5, 2));
        // 32 swaps flash two cells each. Stopping here on another count also keeps the reading in
        // pairs below within the list.
        ASSERT_EQ(flashes.size(), 64u);
        std::set<std::string> keys;
        // The key keeps the order of the two cells, so "3435" and "3534" are different swaps and
        // may both occur, while the same key twice is a repeat.
        for (std::size_t i = 0; i < flashes.size(); i += 2)
            EXPECT_TRUE(keys.insert(flashes[i] + flashes[i + 1]).second)
                << "repeated swap " << flashes[i] << flashes[i + 1];
        EXPECT_EQ(t.game.View.Only("sound").size(), 32u);
        EXPECT_EQ(t.game.View.Only("pause").size(), 32u);
        EXPECT_EQ(t.game.View.Only("pause").front(), "pause 300");
        EXPECT_FALSE(BoardHasRun(t.game.Live.State().Board));
        EXPECT_FALSE(t.game.Live.Possibilities().empty());
        EXPECT_EQ(t.game.Live.State().Score, score);
        EXPECT_EQ(t.game.View.Log.back(), "status Ha ha ha!");
        // The marks of the flashes belong to the pictures; the stored board must hold plain kinds.
        for (std::uint8_t code : t.game.Live.State().Board)
            EXPECT_TRUE(code >= 1 && code <= 8);
    }
}

// With nothing to pick or swap, both attacks still enable the board and show their closing line.
// The change also plays its sound and waits twice, but leaves out its "status Tricky Change" line.
TEST(TrickyAttacks, ACountOfZero) {
    TrickyGame swap(0);
    swap.game.Live.TrickySwap();
    EXPECT_EQ(swap.game.View.Log,
              (std::vector<std::string>{"board on", "status Ha ha ha!"}));
    TrickyGame change(0);
    change.game.Live.TrickyChange();
    EXPECT_EQ(change.game.View.Log,
              (std::vector<std::string>{SoundEvent(Sound::TrickyChange), "pause 1500",
                                        "pause 1500", "board on", "status Gotcha!"}));
}

} // namespace
} // namespace zandrel::test
