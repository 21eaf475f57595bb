#include "tests/rules/BoardText.h"
#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zandrel::test {
namespace {

// The first board of level 1, with the tags as the window would show them.
struct Turn {
    RecordedGame game;
    Turn() {
        game.Live.SetNewGameValues();
        game.Live.StartLevel();
        game.View.Log.clear();
    }
    void Click(int row, int column) { game.Live.GameItemClick(row, column); }
    int Tag(int row, int column) const { return game.View.Tags[CellIndex(row, column)]; }
    // The first listed move as two cells.
    std::pair<TPoint, TPoint> FirstMove() const {
        const Move move = ParseMove(game.Live.Possibilities.front());
        return {{move.Column, move.Row}, move.Target()};
    }
};

TEST(Turn, SelectAndDeselect) {
    Turn t;
    t.Click(3, 3);
    EXPECT_EQ(t.Tag(3, 3), At(t.game.Live.State.Board, 3, 3) + 8);
    EXPECT_EQ(t.game.Live.SelCount, 1);
    EXPECT_EQ(t.game.View.Log, (std::vector<std::string>{
                                   "cell 33=" + std::to_string(t.Tag(3, 3)),
                                   SoundEvent(Sound::Select), "controls"}));
    t.game.View.Log.clear();
    t.Click(3, 3);
    EXPECT_EQ(t.Tag(3, 3), At(t.game.Live.State.Board, 3, 3));
    EXPECT_EQ(t.game.Live.SelCount, 0);
    EXPECT_EQ(t.game.View.Log.back(), SoundEvent(Sound::Deselect));
    EXPECT_TRUE(t.game.View.Only("controls").empty());
}

TEST(Turn, RefusedSecondClicks) {
    struct RefusalCase {
        TPoint second;
        Sound sound;
        const char* grade;
    };
    // From (4,4): two columns away, diagonal, and a neighbour that makes no run.
    Turn probe;
    const TBoard& board = probe.game.Live.State.Board;
    TPoint noRun{};
    for (const TPoint p : {TPoint{5, 4}, TPoint{3, 4}, TPoint{4, 5}, TPoint{4, 3}})
        if (!SwapMakesRun(board, {4, 4}, p))
            noRun = p;
    ASSERT_NE(noRun.X, 0) << "every neighbour of (4,4) makes a run";
    const std::vector<RefusalCase> cases = {
        {{6, 4}, Sound::NotAdjacent, "grade 1"},
        {{5, 5}, Sound::NotAdjacent, "grade 1"},
        {noRun, Sound::NoRow, "grade 2"},
    };
    for (const auto& c : cases) {
        Turn t;
        const TBoard before = t.game.Live.State.Board;
        t.Click(4, 4);
        t.Click(c.second.Y, c.second.X);
        EXPECT_EQ(t.game.View.Only("sound").back(), SoundEvent(c.sound));
        EXPECT_EQ(t.game.View.Only("grade"), std::vector<std::string>{c.grade});
        EXPECT_EQ(t.Tag(c.second.Y, c.second.X), At(before, c.second.Y, c.second.X));
        EXPECT_EQ(t.Tag(4, 4), At(before, 4, 4) + 8) << "the first cell stays selected";
        EXPECT_EQ(t.game.Live.SelCount, 1);
        EXPECT_EQ(t.game.Live.State.Board, before);
        EXPECT_EQ(t.game.Live.GaugeProgress, 0);
    }
}

TEST(Turn, AcceptedSwapTakesSnapshotReseedsAndCountsOneStep) {
    Turn t;
    const GameState before = t.game.Live.State;
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    t.Click(to.Y, to.X);
    EXPECT_EQ(t.game.Live.SelCount, 0);
    EXPECT_EQ(t.game.Live.GaugeProgress, 1);
    EXPECT_TRUE(t.game.Live.CanUndo);
    EXPECT_EQ(std::memcmp(&t.game.Live.UndoState, &before, sizeof before), 0);
    EXPECT_EQ(t.game.Live.State.Seed, before.Seed + 100);
    EXPECT_GE(t.game.Live.State.Disposed, 3);
    EXPECT_FALSE(t.game.Live.Busy);
    EXPECT_EQ(t.game.View.Only("gauge"), std::vector<std::string>{"gauge 1"});
}

TEST(Turn, UndoThenTheSameSwapGivesTheSameResult) {
    Turn t;
    t.game.Live.State.TrickyCount = 3; // tricky attacks follow the swap too
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    t.Click(to.Y, to.X);
    const GameState first = t.game.Live.State;
    const MoveList firstMoves = t.game.Live.Possibilities;
    t.game.Live.Undo();
    EXPECT_EQ(t.game.Live.GaugeProgress, 0);
    EXPECT_FALSE(t.game.Live.CanUndo);
    t.Click(from.Y, from.X);
    t.Click(to.Y, to.X);
    EXPECT_EQ(std::memcmp(&t.game.Live.State, &first, sizeof first), 0);
    EXPECT_EQ(t.game.Live.Possibilities, firstMoves);
}

TEST(Turn, UndoGivesBackAHintTakenAfterTheSwap) {
    Turn t;
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    t.Click(to.Y, to.X);
    const std::uint8_t hints = t.game.Live.State.HintsLeft;
    t.game.Live.ShowHint();
    EXPECT_EQ(t.game.Live.State.HintsLeft, hints - 1);
    t.game.Live.Undo();
    EXPECT_EQ(t.game.Live.State.HintsLeft, hints);
}

TEST(Turn, TwentiethSwapCompletesTheLevelWithoutSearchingMoves) {
    Turn t;
    t.game.Live.SetGauge(19);
    t.game.Live.State.TrickyCount = 2;
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    t.game.View.Log.clear();
    t.Click(to.Y, to.X);
    EXPECT_EQ(t.game.View.Log.back(), "complete level");
    EXPECT_TRUE(t.game.View.Only("board").empty()) << "no search for moves";
    EXPECT_TRUE(t.game.View.Only("status").empty()) << "no tricky attack";
    EXPECT_FALSE(t.game.Live.CanUndo);
}

TEST(Turn, ASwapThatLeavesNoMoveEndsTheGameEvenOnTheNineteenth) {
    // The replayed game (first listed move every turn) runs out of moves with
    // the 7th swap of level 14; here that swap is the level's 19th.
    RecordedGame game;
    game.View.OnCompleteLevel = [&] {
        game.View.ClearBoardView();
        game.Live.StartLevel();
    };
    game.Live.SetNewGameValues();
    game.Live.StartLevel();
    auto playFirstMove = [&] {
        const Move move = ParseMove(game.Live.Possibilities.front());
        game.Live.GameItemClick(move.Row, move.Column);
        game.Live.GameItemClick(move.Target().Y, move.Target().X);
    };
    while (game.Live.State.Level < 14)
        playFirstMove();
    for (int swap = 1; swap <= 6; ++swap)
        playFirstMove();
    ASSERT_TRUE(game.View.Only("end game").empty());
    game.Live.SetGauge(18);
    game.View.Log.clear();
    playFirstMove();
    EXPECT_EQ(game.View.Log.back(), "end game");
    EXPECT_EQ(game.Live.GaugeProgress, 19);
    EXPECT_TRUE(game.Live.Possibilities.empty());
    EXPECT_TRUE(game.View.Only("status Tricky").empty()) << "no tricky attack";
}

TEST(Turn, ClicksWhileBusyAreDropped) {
    Turn t;
    t.game.Live.Busy = true;
    t.Click(2, 2);
    EXPECT_TRUE(t.game.View.Log.empty());
    EXPECT_EQ(t.game.Live.SelCount, 0);
}

TEST(Turn, BusyIsClearedWhenTheTurnFails) {
    Turn t;
    t.game.View.OnCompleteLevel = [] { throw std::runtime_error("disk gone"); };
    t.game.Live.SetGauge(19);
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    EXPECT_THROW(t.Click(to.Y, to.X), std::runtime_error);
    EXPECT_FALSE(t.game.Live.Busy);
}

} // namespace
} // namespace zandrel::test
