/*
 * Plays turns through cell clicks and checks what they do to the game and in which order the
 * presentation hears of it. A first click selects a cell; a second one deselects it, is refused,
 * or swaps the two cells. An accepted swap keeps a snapshot for undo, moves the gauge on by one
 * and may end the level at 20 or the game when no move is left. While a turn or a command runs the
 * game is busy and drops further clicks.
 */
#include "tests/rules/BoardText.h"
#include "tests/rules/Position.h"
#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace zandrel::test {
namespace {

// The first board of level 1 as the player sees it.
struct Turn {
    // The log is emptied after the level start, so a test sees just the events of its own clicks.
    RecordedGame game;
    Turn() {
        StartFirstLevel(game.Live);
        game.View.Log.clear();
    }
    // Takes the row first, whereas a TPoint holds the column in X and the row in Y; callers with a
    // point pass Y and then X.
    void Click(int row, int column) { game.Live.GameItemClick(row, column); }
    int Tag(int row, int column) const { return game.Live.ShownCode(row, column); }
    // The first listed move as two cells.
    std::pair<TPoint, TPoint> FirstMove() const {
        // Needs a board with at least one move, as front() on an empty list is undefined.
        const Move move = ParseMove(game.Live.Possibilities().front());
        return {{move.Column, move.Row}, move.Target()};
    }
};

TEST(Turn, SelectAndDeselect) {
    Turn t;
    t.Click(3, 3);
    // Selection adds 8 to the shown code alone; the board in the record keeps the plain kind.
    EXPECT_EQ(t.Tag(3, 3), At(t.game.Live.State().Board, 3, 3) + 8);
    EXPECT_EQ(t.game.Live.SelCount(), 1);
    EXPECT_EQ(t.game.View.Log, (std::vector<std::string>{
                                   "cell 33=" + std::to_string(t.Tag(3, 3)),
                                   SoundEvent(Sound::Select), "controls"}));
    t.game.View.Log.clear();
    t.Click(3, 3);
    EXPECT_EQ(t.Tag(3, 3), At(t.game.Live.State().Board, 3, 3));
    EXPECT_EQ(t.game.Live.SelCount(), 0);
    EXPECT_EQ(t.game.View.Log.back(), SoundEvent(Sound::Deselect));
    // Deselecting redraws the cell and plays a sound but sends no update of the controls, unlike
    // selecting.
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
    const TBoard& board = probe.game.Live.State().Board;
    // Columns count from 1, so an X of 0 still means that no fitting neighbour was found.
    TPoint noRun{};
    // The neighbour is searched for instead of written down, so the case does not depend on the
    // kinds around (4,4). If several fit, the last one is taken.
    for (const TPoint p : {TPoint{5, 4}, TPoint{3, 4}, TPoint{4, 5}, TPoint{4, 3}})
        if (!SwapMakesRun(board, {4, 4}, p))
            noRun = p;
    ASSERT_NE(noRun.X, 0) << "every neighbour of (4,4) makes a run";
    const std::vector<RefusalCase> cases = {
        {{6, 4}, Sound::NotAdjacent, "grade 1"},
        {{5, 5}, Sound::NotAdjacent, "grade 1"},
        {noRun, Sound::NoRow, "grade 2"},
    };
    // Each case starts a new game. The neighbour found on the probe's board is valid here because
    // the first level starts with the same board each time.
    for (const auto& c : cases) {
        Turn t;
        const TBoard before = t.game.Live.State().Board;
        t.Click(4, 4);
        t.Click(c.second.Y, c.second.X);
        EXPECT_EQ(t.game.View.Only("sound").back(), SoundEvent(c.sound));
        EXPECT_EQ(t.game.View.Only("grade"), std::vector<std::string>{c.grade});
        EXPECT_EQ(t.Tag(c.second.Y, c.second.X), At(before, c.second.Y, c.second.X));
        EXPECT_EQ(t.Tag(4, 4), At(before, 4, 4) + 8) << "the first cell stays selected";
        EXPECT_EQ(t.game.Live.SelCount(), 1);
        EXPECT_EQ(t.game.Live.State().Board, before);
        // A refused swap is no step towards the end of the level.
        EXPECT_EQ(t.game.Live.GaugeProgress(), 0);
    }
}

TEST(Turn, AcceptedSwapTakesSnapshotReseedsAndCountsOneStep) {
    Turn t;
    // A copy is needed, since State() refers to the live record, which the swap changes.
    const GameState before = t.game.Live.State();
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    t.Click(to.Y, to.X);
    EXPECT_EQ(t.game.Live.SelCount(), 0);
    EXPECT_EQ(t.game.Live.GaugeProgress(), 1);
    EXPECT_TRUE(t.game.Live.CanUndo());
    // The snapshot must equal the record from before the first click in all its bytes, including
    // the old seed; the live seed has moved on by 100.
    EXPECT_EQ(std::memcmp(&t.game.Live.UndoState(), &before, sizeof before), 0);
    EXPECT_EQ(t.game.Live.State().Seed, before.Seed + 100);
    // The shortest run clears three cells; longer runs and further ones after the fall clear more.
    EXPECT_GE(t.game.Live.State().Disposed, 3);
    EXPECT_FALSE(t.game.Live.Busy());
    EXPECT_EQ(t.game.View.Only("gauge"), std::vector<std::string>{"gauge 1"});
}

TEST(Turn, UndoThenTheSameSwapGivesTheSameResult) {
    Turn t;
    // Tricky attacks follow the swap too.
    ChangeRecord(t.game.Live, [](GameState& record) { record.TrickyCount = 3; });
    // The two points are copies, so the same swap can be clicked again after the undo even though
    // the list of moves has been rebuilt.
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    t.Click(to.Y, to.X);
    // Both copies are taken before the undo. The moves are compared separately because they are
    // not part of the record.
    const GameState first = t.game.Live.State();
    const MoveList firstMoves = t.game.Live.Possibilities();
    t.game.Live.Undo();
    EXPECT_EQ(t.game.Live.GaugeProgress(), 0);
    EXPECT_FALSE(t.game.Live.CanUndo());
    t.Click(from.Y, from.X);
    t.Click(to.Y, to.X);
    // Equal bytes after the second go mean that undo brought back everything the new items and the
    // attacks are drawn from; a generator left where the first go ended would give another board.
    EXPECT_EQ(std::memcmp(&t.game.Live.State(), &first, sizeof first), 0);
    EXPECT_EQ(t.game.Live.Possibilities(), firstMoves);
}

TEST(Turn, UndoGivesBackAHintTakenAfterTheSwap) {
    Turn t;
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    t.Click(to.Y, to.X);
    // The snapshot dates from the swap and holds the count from before the hint, so undoing the
    // swap gives the hint back as well.
    const std::uint8_t hints = t.game.Live.State().HintsLeft;
    t.game.Live.ShowHint();
    EXPECT_EQ(t.game.Live.State().HintsLeft, hints - 1);
    t.game.Live.Undo();
    EXPECT_EQ(t.game.Live.State().HintsLeft, hints);
}

// The level's end as one flow: report, the board emptied, the next level
// announced and started with the keyboard on its board.
TEST(Turn, TwentiethSwapCompletesTheLevelWithoutSearchingMoves) {
    Turn t;
    // The next accepted swap is the 20th and ends the level. The tricky count of 2 would allow an
    // attack, so its absence below comes from the end of the level.
    t.game.Live.SetGauge(19);
    ChangeRecord(t.game.Live, [](GameState& record) { record.TrickyCount = 2; });
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    // Emptied between the two clicks, so the log starts with the swap itself.
    t.game.View.Log.clear();
    t.Click(to.Y, to.X);
    const auto& log = t.game.View.Log;
    const auto done = std::find(log.begin(), log.end(), SoundEvent(Sound::LevelDone));
    ASSERT_NE(done, log.end());
    // What comes before the LevelDone sound belongs to the turn. A search for moves would show
    // there as a "board" event and an attack as a "status" event.
    const std::vector<std::string> turn(log.begin(), done);
    EXPECT_TRUE(std::none_of(turn.begin(), turn.end(),
                             [](const std::string& e) { return e.starts_with("board"); }))
        << "no search for moves";
    EXPECT_TRUE(std::none_of(turn.begin(), turn.end(),
                             [](const std::string& e) { return e.starts_with("status"); }))
        << "no tricky attack";
    // The cells are emptied first, then the gauge and what surrounds the board.
    const auto clear = std::find(done, log.end(), "clear");
    ASSERT_NE(clear, log.end());
    // Between the sound and "clear" there are exactly 65 events: 64 cells drawn as 0 in some
    // order, then "gauge 0".
    const std::vector<std::string> emptying(done + 1, clear);
    EXPECT_EQ(std::count_if(emptying.begin(), emptying.end(),
                            [](const std::string& e) { return e.starts_with("cell") && e.ends_with("=0"); }),
              CellCount);
    EXPECT_EQ(emptying.back(), "gauge 0");
    EXPECT_EQ(emptying.size(), std::size_t{CellCount + 1});
    const auto reports = t.game.View.Only("report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("report Level I is completed.\r\rItem disposed: "));
    EXPECT_EQ(t.game.View.Only("message"),
              std::vector<std::string>{"message Prepare for Level II."});
    EXPECT_EQ(log.back(), "level started");
    EXPECT_EQ(t.game.Live.State().Level, 2);
    EXPECT_EQ(t.game.Live.GaugeProgress(), 0);
    EXPECT_FALSE(t.game.Live.CanUndo());
}

TEST(Turn, ASwapThatLeavesNoMoveEndsTheGameEvenOnTheNineteenth) {
    // The replayed game (first listed move every turn) runs out of moves with
    // the 7th swap of level 14; here that swap is the level's 19th.
    RecordedGame game;
    StartFirstLevel(game.Live);
    auto playFirstMove = [&] {
        const Move move = ParseMove(game.Live.Possibilities().front());
        game.Live.GameItemClick(move.Row, move.Column);
        game.Live.GameItemClick(move.Target().Y, move.Target().X);
    };
    // Relies on the same start, the same draws and the same choice of move each time. A change to
    // any of these sends the game another way, and the swap counted below would no longer be the
    // last.
    while (game.Live.State().Level < 14)
        playFirstMove();
    for (int swap = 1; swap <= 6; ++swap)
        playFirstMove();
    ASSERT_TRUE(game.Live.Playing());
    // Puts the gauge one short of 19, so the swap is counted but does not complete the level, and
    // the missing move decides.
    game.Live.SetGauge(18);
    game.View.Log.clear();
    playFirstMove();
    EXPECT_EQ(game.Live.Ended(), GameEnd::NoMove);
    EXPECT_FALSE(game.Live.Playing());
    EXPECT_TRUE(game.Live.Possibilities().empty());
    EXPECT_TRUE(game.View.Only("status Tricky").empty()) << "no tricky attack";
    const auto& log = game.View.Log;
    const auto over = std::find(log.begin(), log.end(), "game over");
    ASSERT_NE(over, log.end());
    // These four events must follow each other without another one between them.
    EXPECT_EQ(std::vector<std::string>(over, over + 4),
              (std::vector<std::string>{"game over", SoundEvent(Sound::GameOver), "stop music",
                                        "message Game Over\r\rNo more possible move."}));
    EXPECT_EQ(game.View.Only("high scores"), std::vector<std::string>{"high scores offered"});
    EXPECT_EQ(game.View.Only("gauge"), (std::vector<std::string>{"gauge 19", "gauge 0"}))
        << "the swap counted, then the board was cleared";
    EXPECT_EQ(game.Live.ShownCode(4, 4), 0);
}

TEST(Turn, ClicksWhileBusyAreDropped) {
    Turn t;
    // The click comes from inside a running command, when the game is busy. It is dropped and not
    // kept for later, so nothing is drawn or selected.
    t.game.Live.RunCommand([&] {
        t.Click(2, 2);
        EXPECT_TRUE(t.game.View.Log.empty());
        EXPECT_EQ(t.game.Live.SelCount(), 0);
    });
    EXPECT_FALSE(t.game.Live.Busy());
}

TEST(Turn, BusyIsClearedWhenTheTurnFails) {
    Turn t;
    // The report is shown in the middle of the turn that ends a level, hence the gauge at 19. The
    // exception has to pass through the click, and the busy state must be cleared on the way out,
    // or the game would drop all later clicks.
    t.game.View.OnLevelReport = [] { throw std::runtime_error("disk gone"); };
    t.game.Live.SetGauge(19);
    const auto [from, to] = t.FirstMove();
    t.Click(from.Y, from.X);
    EXPECT_THROW(t.Click(to.Y, to.X), std::runtime_error);
    EXPECT_FALSE(t.game.Live.Busy());
}

} // namespace
} // namespace zandrel::test
